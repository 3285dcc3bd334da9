/*
 * Opens bundles from the StreamingAssets folder, keeps them by name and hands out the raw bytes of
 * their assets. LoadBundle has to finish before LoadAsset can find anything, and UnloadBundle
 * drops the entry again. Test works apart from that map: it opens one bundle itself, shows a
 * sprite from it and unloads it.
 */
#include "startup/art_bundles/AssetBundleManager.h"

#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprites.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(AssetBundleManager)

namespace {
std::filesystem::path Streaming() { return eng::Resources::DataDir() / "StreamingAssets"; }
}  // namespace

eng::Task<> AssetBundleManager::LoadBundle(std::string bundleName) {
  co_await eng::BindOwner{this};
  co_await eng::NextFrame();
  // Checked after the frame's wait, so a bundle that another request loaded meanwhile is not
  // opened twice.
  if (loadedBundles.count(bundleName)) co_return;
  // Names of this loader are paths inside the folder; none may leave it.
  if (bundleName.find("..") != std::string::npos) co_return;
  // A failed load leaves no entry, so a later call tries again.
  if (eng::BundlePtr b = eng::Bundle::LoadFromFile(Streaming() / bundleName)) loadedBundles.emplace(bundleName, b);
}

std::optional<std::vector<uint8_t>> AssetBundleManager::LoadAsset(const std::string& bundleName,
                                                                  const std::string& assetName) {
  auto it = loadedBundles.find(bundleName);
  // A bundle not loaded and an asset not in it give the same empty result.
  if (it == loadedBundles.end() || !it->second->Has(assetName)) return std::nullopt;
  return it->second->LoadAsset(assetName);
}

void AssetBundleManager::UnloadBundle(const std::string& bundleName, bool unloadAllObjects) {
  (void)unloadAllObjects;
  auto it = loadedBundles.find(bundleName);
  if (it == loadedBundles.end()) return;
  // Unloaded while the entry still holds it, then erased, so the name can be loaded afresh.
  it->second->Unload();
  loadedBundles.erase(it);
}

void AssetBundleManager::Test() {
  eng::BundlePtr b = eng::Bundle::LoadFromFile(Streaming() / "Test包" / "big");
  if (!b) {
    eng::Log::Info("Failed to load AssetBundle!");
    return;
  }
  const eng::Sprite* sprite = nullptr;
  if (b->Type("js_frame_1") == eng::AssetType::Sprite)
    if (eng::SurfacePtr s = b->LoadSurface("js_frame_1")) {
      // The sprite is made from the registered texture's id rather than from the bundle, which is
      // unloaded below.
      eng::TextureId id = eng::Context::Current().Service<eng::RenderSystem>().RegisterTexture(s.get());
      sprite = eng::Sprites::Register("StreamingAssets/big/js_frame_1", id);
    }
  if (sprite) {
    if (eng::Image* img = image.Get(this)) img->set_sprite(sprite);
  } else {
    eng::Log::Info(std::string("Failed to load asset: ") + "js_frame_1");
  }
  b->Unload();
}

}  // namespace 启动
