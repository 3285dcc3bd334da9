#pragma once

#include <string>

// The loading transition, as the window manager and the windows use it
// while a window's bundle parts load. Filled by the loading controller
// (startup/: 加载管理, installed by startup层::安装).
//
// Nothing installed: no transition is shown, every transition has the id ""
// and loading is never given up.
class 转场接口 {
 public:
  virtual ~转场接口() = default;

  // 加载管理.转场1: true starts a transition (new id, give-up cleared), false ends it.
  virtual void 转场1(bool 开始) { (void)开始; }
  // 加载管理.唯一ID: the id of the transition now shown.
  virtual std::string 唯一ID() { return ""; }
  // 加载管理.放弃加载: the player gave up the loading.
  virtual bool 放弃加载() { return false; }
};
