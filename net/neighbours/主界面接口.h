#pragma once

struct 关卡Data;

// The main screen of the main-screen layer, as the sync-wait window drives
// it. Filled by the main screen window itself (lobby/: 主界面, which installs
// itself when it is created and holds the registration, so it answers while
// it exists; not built yet).
//
// Nothing installed: there is no main screen; it does not show and the
// calls do nothing.
class 主界面接口 {
 public:
  virtual ~主界面接口() = default;
  // The window is active in its scene.
  virtual bool 显示中() const { return false; }
  // Chapter = the player's current chapter, difficulty normal, view refreshed.
  virtual void 最新章节() {}
  // Chapter and difficulty of the row, view refreshed.
  virtual void 跳转章节(const 关卡Data& data) { (void)data; }
  // The difficulty shown (0 普通, 1 困难, 2 噩梦); -1 without a screen.
  virtual int 当前难度() const { return -1; }
  // Shows difficulty d: its chapter, its stage rewards, the figure and the
  // difficulty buttons (the task "go" of the hard and nightmare tasks).
  virtual void 切换难度(int d) { (void)d; }

  // ---- tutorial overlay ----
  // The window exists in its scene (it may be hidden behind another screen).
  virtual bool 存在() const { return 显示中(); }
  // Starts the level shown, as its start button does.
  virtual void 开始游戏() {}
  // Hides the main-line task's guide finger.
  virtual void 关闭主线任务引导() {}
  // Opens the main screen window.
  virtual void 打开() {}
  // Refreshes the open weapon-deployment window of the lobby.
  virtual void 更新上阵武器界面() {}
};
