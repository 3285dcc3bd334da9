#pragma once

#include <map>
#include <string>

#include "core/object_pool/场景引用.h"
#include "core/singleton/BaseSingleMono.h"
#include "engine/async/Task.h"
#include "engine/bundle/Bundle.h"
#include "engine/ui/Image.h"

namespace 启动 {

// The older loader, kept beside the art-bundle manager and used by nothing
// in the game: bundles from the data directory's StreamingAssets folder, by
// name, for the process.
class AssetBundleManager : public M0::BaseSingleMono<AssetBundleManager> {
  ENG_COMPONENT(AssetBundleManager)

 public:
  AssetBundleManager() = default;
  AssetBundleManager(const AssetBundleManager& o) : BaseSingleMono<AssetBundleManager>(o), image(o.image) {}

  场景引用<eng::Image> image;
  std::map<std::string, eng::BundlePtr> loadedBundles;

  // Loads the file of that name unless loaded; resumes a frame later.
  eng::Task<> LoadBundle(std::string bundleName);
  // The asset's bytes of a loaded bundle; none when the bundle is not loaded
  // or lacks it.
  std::optional<std::vector<uint8_t>> LoadAsset(const std::string& bundleName, const std::string& assetName);
  void UnloadBundle(const std::string& bundleName, bool unloadAllObjects);
  // Loads "Test包/big" and shows its sprite "js_frame_1" in the image.
  void Test();
};

}  // namespace 启动
