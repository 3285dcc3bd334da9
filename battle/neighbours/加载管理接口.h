#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"

// The loading controller 加载管理 of the launch layer as the battle uses it
// between levels: the level transition (kind 进入关卡), the registration of
// the art bundles a level needs and the download-failure callback. Filled
// by startup/ (startup层::安装).
//
// Nothing installed: no transition shows, waits end at once, nothing is
// registered, no failure is ever reported and loading is never given up.
class 加载管理接口 {
 public:
  virtual ~加载管理接口() = default;
  // 转场2(b, 进入关卡): true opens the transition (and clears 放弃加载), false plays its exit.
  virtual void 转场2(bool b) { (void)b; }
  // Completes when the transition's opening has played.
  virtual eng::Task<bool> 动画2等待完成() { co_return true; }
  // Registers a bundle for download when its stored version is out of date.
  virtual void 检查需要下载ab包(const std::string& bundle) { (void)bundle; }
  virtual void 已更新数量jj() {}
  virtual void 进度更新(int i, int 需要的资源Count) { (void)i, (void)需要的资源Count; }
  // 动态加载失败触发 = call (run when a download fails).
  virtual void Set动态加载失败触发(std::function<void()> call) { (void)call; }
  virtual bool 放弃加载() { return false; }
};
