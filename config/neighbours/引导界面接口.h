#pragma once

#include <functional>
#include <string>

namespace eng {
class Image;
}

// The tutorial overlay window 引导界面 of the main-screen layer, as the
// tutorial table drives it; that window implements it.
class 引导界面接口 {
 public:
  virtual ~引导界面接口() = default;
  virtual void SetUp(const std::string& 对话标题, const std::string& 内容, const std::string& 说话的人, int 蒙版状态,
                     int 关闭时间, std::function<void()> 关闭后的事件, std::function<void()> 需要同时执行的事件) = 0;
  virtual void 设置蒙版状态(int 状态) = 0;
  virtual void 播放睁眼(std::function<void()> action) = 0;
  virtual void 设置角色系统弱引导状态(bool 状态) = 0;
  virtual void 设置角色装备弱引导手指状态(bool 状态) = 0;
  virtual void 设置角色穿上装备弱引导手指状态(bool 状态) = 0;
  virtual void 设置武器升级引导手指状态(bool 状态) = 0;
  virtual void 设置主线任务引导手指状态(bool 状态) = 0;
  virtual void 设置角色升级天赋引导手指状态(bool 状态) = 0;
  virtual void 设置战场五行克制弱引导状态(bool 状态) = 0;
  virtual void 设置太难了连续失败弱引导状态(bool 状态, bool 困难) = 0;
  // Whether the character-system finger is showing.
  virtual bool 角色系统弱引导显示中() const = 0;
  // Whether the window's object is active.
  virtual bool 显示中() const = 0;
  // Shows or hides the swipe hint 左右滑动引导动画 (the battle tutorial's
  // fifth step); a window without it does nothing.
  virtual void 设置左右滑动引导(bool 显示) { (void)显示; }
  // Closes the window (CloseWindow); the dialogue's close action does not run.
  virtual void 关闭窗口() {}
  // Starts the focus cut-out shrinking onto the image (Show聚焦); a window
  // without it does nothing.
  virtual void 聚焦(eng::Image* img) { (void)img; }

  // Shows or hides the named finger of the window's simple fingers (the
  // child of 简单Bg named key); a window without it does nothing.
  virtual void 设置简单手指(const std::string& key, bool 状态) { (void)key, (void)状态; }
};

// How the tutorial table reaches that window and the top bar. Filled by the
// main-screen layer (lobby/: the window manager's GetWindow / OpenWindow of
// 引导界面 and Top栏.设置武器升级引导手指状态; not built yet).
//
// Nothing installed: there is no overlay (both give null) and the calls that
// need it do nothing.
class 引导窗口接口 {
 public:
  virtual ~引导窗口接口() = default;
  virtual 引导界面接口* GetWindow() { return nullptr; }
  virtual 引导界面接口* OpenWindow() { return nullptr; }
  virtual void 设置顶栏武器升级引导手指状态(bool 状态) { (void)状态; }
};
