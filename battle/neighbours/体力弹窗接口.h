#pragma once

#include <functional>

// The stamina popup 体力弹窗 of the main-screen layer: once the player has
// bought stamina in it, it runs the action once and closes. Until the
// main-screen layer installs it there is no popup and the action never runs.
class 体力弹窗接口 {
 public:
  virtual ~体力弹窗接口() = default;
  // SetUp(消耗体力做什么); false when no popup opened.
  virtual bool SetUp(std::function<void()> 消耗体力做什么) {
    (void)消耗体力做什么;
    return false;
  }
};
