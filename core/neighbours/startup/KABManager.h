#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/bundle/Bundle.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace kAB {

// How an asset's bytes become a T. Types with a static
// 从Json(const Json&, const std::string& assetName, std::string& error)
// (the tables) are read from the asset's JSON; std::string takes the text.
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

// The data-bundle library: which bundle versions the server offers and the
// device holds, and the bundles themselves, from this run's memory, a
// download or the device's copy (engine BundleStore, data bundles). One per
// world, set up by the launch sequence with the server's version list and
// the download source.
class KABManager {
 public:
  // Fetches the bytes of a bundle at a version; none when the download failed.
  using 下载函数 = std::function<eng::Task<std::optional<std::vector<uint8_t>>>(std::string name, int version)>;

  static KABManager& Instance();

  // (needs download, server version): the flag is set when the server lists
  // the bundle and the device holds none or an older one; (false, -1) when
  // the server does not list it or no list was given yet.
  std::pair<bool, int> CheckVesion(const std::string& bundleName);

  // The asset of that name from that bundle, or null when the bundle lacks
  // it. Fails (the awaiting caller receives the error) when no bundle can be
  // had, or when the asset does not read as a T (logged with the bundle and
  // asset name). The suffix is not used.
  template <class T>
  eng::Task<std::shared_ptr<T>> Load(std::string bundleName, std::string assetName, std::string suffix) {
    (void)suffix;
    eng::BundlePtr bundle = co_await 取得包(bundleName);
    if (!bundle->Has(assetName)) co_return nullptr;
    std::optional<eng::BundleAsset> asset = co_await bundle->LoadAssetAsync(assetName);
    if (!asset) throw std::runtime_error("数据包 " + bundleName + " 已卸载，无法读取 " + assetName);
    std::string why;
    std::shared_ptr<T> value = 资源解码<T>::解码(asset->text(), assetName, why);
    if (!value) {
      const std::string where = bundleName + "/" + assetName;
      eng::Log::Error("资源无法读取 " + where + ": " + why);
      throw std::runtime_error("资源无法读取 " + where + ": " + why);
    }
    co_return value;
  }

  // Set up by the launch sequence.
  void Set服务端版本(std::map<std::string, int> versions) { 服务端版本_ = std::move(versions); }
  void Set设备版本(const std::string& bundleName, int version) { 设备版本_[bundleName] = version; }
  void Set下载(下载函数 fn) { 下载_ = std::move(fn); }
  // Bundles held in memory for this run, by name.
  bool 已加载(const std::string& bundleName) const { return 已加载_.count(bundleName) > 0; }

 private:
  eng::Task<eng::BundlePtr> 取得包(std::string name);
  eng::Task<eng::BundlePtr> 下载(std::string name, int version, int attempts);
  std::optional<int64_t> 设备版本(const std::string& name);

  std::optional<std::map<std::string, int>> 服务端版本_;
  std::map<std::string, int64_t> 设备版本_;
  std::map<std::string, eng::BundlePtr> 已加载_;
  下载函数 下载_;
};

}  // namespace kAB
