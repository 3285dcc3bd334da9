#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/bundle/Bundle.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "startup/data_bundles/IGameAB.h"

namespace 启动::kAB {

// How an asset's bytes become a T: types with a static
// 从Json(const Json&, const std::string& assetName, std::string& error) (the
// tables, the demo's data) are read from the asset's JSON; std::string
// takes the text.
template <class T>
struct 资源解码 {
  static std::shared_ptr<T> 解码(std::string_view text, const std::string& assetName, std::string& error) {
    if constexpr (requires(const eng::Json& j, const std::string& n, std::string& e) { T::从Json(j, n, e); }) {
      auto j = eng::ParseJson(text, &error);
      if (!j) return nullptr;
      return T::从Json(*j, assetName, error);
    } else {
      static_assert(std::is_same_v<T, std::string>, "no decoder for this asset type");
      return std::make_shared<std::string>(text);
    }
  }
};

// The data-bundle library: per bundle name it compares the version the
// server announces with the version of the copy last downloaded to this
// device, downloads a bundle ("{AbPath}/{name}_v{version}") when the
// server's is newer, loads the device's copy otherwise, and keeps every
// loaded bundle for the run. Where bundles and the client version table
// live is the bundle source's business (IGameAB). One per world.
//
// A download counts only once its bytes load as the bundle of that name:
// then the bytes replace the device's copy (atomically) and the client
// table records the version; a failed or broken download leaves the copy
// and its version as they were.
class KABManager {
 public:
  static KABManager& Instance();

  std::optional<std::map<std::string, int>> serverVesion;
  std::map<std::string, int> clientVesion;
  int reTry = 0;
  std::shared_ptr<IGameAB> igame;
  std::map<std::string, eng::BundlePtr> historyLoad;
  // Seconds a download may wait for the server (connection and each read).
  float 请求超时 = 15.f;

  void FromABManager(std::shared_ptr<IGameAB> game, std::optional<std::map<std::string, int>> forhelp);
  // The demo's start: the server table is downloaded from the source's
  // UrlVersion, retried up to t more times a frame apart on failure.
  eng::Task<> aInit(std::shared_ptr<IGameAB> game, int t);
  void LoadClientVesion();
  eng::Task<> LoadServerVesion(std::string urlVesion);
  // (needs download, server version); (false, -1) when the server does not
  // list the bundle.
  std::pair<bool, int> CheckVesion(const std::string& name);
  // The bundle, from this run, the server or the device; null when no way
  // worked. A bundle the server does not list and the device lacks is never
  // downloaded.
  eng::Task<eng::BundlePtr> LoadAssetBundle(std::string bundle);
  eng::Task<eng::BundlePtr> DownLoadAssetBundle(std::string bundle, int v);
  // Stores the bytes through the source with the client table's entry for
  // name set to v; the table changes only when the source stored them.
  bool SaveBundle(const std::string& name, int v, std::span<const uint8_t> bundle);

  // The asset named `asset` of the bundle as a T. Fails (the awaiting caller
  // receives the error, logged with bundle and asset) when no bundle can be
  // had, the asset is missing or does not read as a T. hz is not used.
  template <class T>
  eng::Task<std::shared_ptr<T>> Load(std::string bundle, std::string asset, std::string hz) {
    (void)hz;
    // Awaited as a named task: a temporary kept across the suspension gets a
    // per-file name in the coroutine frame, and link-time optimisation then
    // sees two different frames of one instantiation.
    eng::Task<eng::BundlePtr> loading = LoadAssetBundle(bundle);
    eng::BundlePtr b = co_await loading;
    if (!b) 失败("数据包不可用: " + bundle);
    if (!b->Has(asset)) 失败("数据包 " + bundle + " 中没有 " + asset);
    std::optional<std::vector<uint8_t>> bytes = b->LoadAsset(asset);
    if (!bytes) 失败("数据包 " + bundle + " 已卸载，无法读取 " + asset);
    std::string why;
    std::shared_ptr<T> value =
        资源解码<T>::解码(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), asset, why);
    if (!value) 失败("资源无法读取 " + bundle + "/" + asset + ": " + why);
    co_return value;
  }

 private:
  [[noreturn]] static void 失败(const std::string& why);
};

}  // namespace 启动::kAB
