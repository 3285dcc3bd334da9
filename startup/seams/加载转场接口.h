#pragma once

#include <string>

// Loading transition 1 as the window manager drives it around a window
// with bundle-backed parts. Called through eng::Seam<加载转场接口>; the
// loading controller installs itself (启动::加载管理). While nothing is
// installed no cover is shown, the id stays empty and nothing is given up
// or aborted, so windows open as soon as their parts are in.
struct 加载转场接口 {
  virtual ~加载转场接口() = default;
  // true opens transition 1 (and draws a new id), false closes it.
  virtual void 转场1(bool 开始) { (void)开始; }
  // Id of the transition now shown.
  virtual std::string 唯一ID() { return ""; }
  // The player gave up the current loading.
  virtual bool 放弃加载() { return false; }
  // The current transition was aborted.
  virtual bool 强行中断加载() { return false; }
};
