#pragma once

struct 关卡Data;

// The main screen of the main-screen layer, as the sync-wait window drives
// it. Filled by the main screen window itself (lobby/: 主界面, which installs
// itself when it is created and holds the registration, so it answers while
// it exists).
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

  // ---- main screen ----
  // The chapter shown (1-based); -1 without a screen.
  virtual int 当前章节号() const { return -1; }
  // Starts the chosen level as the start button does.
  virtual void 开始游戏() {}
  // Every difficulty card's radio button set to index.
  virtual void 单选按钮还原(int index) { (void)index; }
};
