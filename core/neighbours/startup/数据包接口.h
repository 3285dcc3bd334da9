#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/config_registry/资源解码.h"
#include "engine/async/Task.h"
#include "engine/core/Seam.h"

// The data-bundle library, as the tables bring themselves up to date from
// it. Filled by the launch layer's library (startup/: kAB::KABManager,
// installed by startup层::安装).
//
// Nothing installed: the server lists no bundle, so no table needs an
// update; a read fails (no bundle can be had) rather than yielding nothing.
class 数据包接口 {
 public:
  virtual ~数据包接口() = default;

  // KABManager.CheckVesion: (needs download, server version); (false, -1)
  // when the server does not list the bundle.
  virtual std::pair<bool, int> CheckVesion(const std::string& bundleName) {
    (void)bundleName;
    return {false, -1};
  }
  // The text of the asset in that bundle; null when the bundle lacks it.
  // Fails (the awaiting caller receives the error) when no bundle can be had.
  virtual eng::Task<std::shared_ptr<std::string>> 读取资源文本(std::string bundleName, std::string assetName);

  // KABManager.Load through the installed library: the asset read as a T,
  // null when the bundle lacks it; fails as above, or when it does not read
  // as a T (logged).
  template <class T>
  static eng::Task<std::shared_ptr<T>> Load(std::string bundleName, std::string assetName) {
    std::shared_ptr<std::string> text = co_await eng::Seam<数据包接口>::Get().读取资源文本(bundleName, assetName);
    if (!text) co_return nullptr;
    co_return kAB::资源解码<T>::解码或失败(*text, bundleName, assetName);
  }
};
