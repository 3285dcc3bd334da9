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

#include "core/config_registry/资源解码.h"
#include "engine/async/Task.h"
#include "engine/bundle/Bundle.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace kAB {

// The data-bundle library: which bundle versions the server offers and the
// device holds, and the bundles themselves, from this run's memory, a
// download or the device's copy (engine BundleStore, data bundles). One per
// world, set up by the launch sequence with the server's version list and
// the download source. The tables reach it through 数据包接口, where
// startup层 installs it.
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
    std::shared_ptr<std::string> text = co_await Load文本(bundleName, assetName);
    if (!text) co_return nullptr;
    co_return 资源解码<T>::解码或失败(*text, bundleName, assetName);
  }
  // The asset's text, null when the bundle lacks it; fails as Load does.
  eng::Task<std::shared_ptr<std::string>> Load文本(std::string bundleName, std::string assetName);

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
