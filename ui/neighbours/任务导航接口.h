#pragma once

// The "go" of a task: the task manager sends the player to where a task of
// that condition type is advanced. Filled by the progression layer
// (progression/: 任务管理器, installed by progression层::安装()).
//
// Nothing installed: nothing happens.
class 任务导航接口 {
 public:
  virtual ~任务导航接口() = default;
  // 任务管理器.执行任务.
  virtual void 执行任务(int 任务类型, bool 主线任务) { (void)任务类型, (void)主线任务; }
};
