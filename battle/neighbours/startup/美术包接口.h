#pragma once

#include <string>

#include "engine/async/Task.h"

// The art-bundle manager AssetBundle管理器 of the launch layer as the battle
// asks it for a whole bundle ahead of use: load the bundle
// (加载Bundle(name, "")), then preload and record its assets
// (预加载并记录). Filled by startup/ (startup层::安装).
//
// Nothing installed: the built-in art needs no bundle; the wait ends at once.
class 美术包接口 {
 public:
  virtual ~美术包接口() = default;
  virtual eng::Task<> 加载并预加载(std::string bundleName) {
    (void)bundleName;
    co_return;
  }
};
