#pragma once

#include <string>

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
  // ---- settlement exits ----
  // 新功能解锁界面's announcements (功能列表).
  static constexpr int 解锁角色系统 = 0;
  static constexpr int 解锁小师妹系统 = 1;
  // Opens 新功能解锁界面 with 设置功能解锁数据(功能); false when none opened.
  virtual bool 打开新功能解锁界面(int 功能) {
    (void)功能;
    return false;
  }
  // 主界面.挑战失败归来: back from a lost level (b false counts a failed attempt).
  virtual void 挑战失败归来(const 关卡Data& data, bool b) { (void)data, (void)b; }
  // The tutorial overlay's simple finger of that step ("Kavo武器升级1",
  // "Kavo提示困难", "Kavo提示噩梦"), opened on the main screen.
  virtual void 显示简单手指(const std::string& 步骤) { (void)步骤; }
  // Opens the weapon upgrade window on that weapon (武器升级.SetUp(row, -1)).
  virtual void 打开武器升级(int 武器ID) { (void)武器ID; }
  // --- level select and difficulty windows ---
  // What the level-select window, the difficulty window and the chapter's
  // dragon head ask of the main screen. Nothing installed: no chapter (0),
  // and the calls do nothing.
  // The chapter on show (1-based); 0 without a screen.
  virtual int 当前章节号() const { return 0; }
  // Redraws the whole chapter view.
  virtual void 当前章节() {}
  // Picks the chapter to show for a newly chosen difficulty (no redraw).
  virtual void 切换难度切换章节(int 难度) { (void)难度; }
  // Selects the difficulty and redraws its stage rewards and start button.
  virtual void 更新阶段奖励OnClick(int 难度) { (void)难度; }
  // Redraws the three dragon-head slots, then the chapter view.
  virtual void 延迟更新主界面形象() {}
  // Sets the radio button of every difficulty card to index.
  virtual void 单选按钮还原(int index) { (void)index; }
  // Shakes the main screen (the chapter dragon's attack).
  virtual void 震动主界面场景() {}
  // --- offline reward ---
  // Reads the offline stamp again and redraws the offline bar (after a claim).
  virtual void 更新离线记录时间() {}
  // --- sidebar reward ---
  // The sidebar entry's red dot: shown while 已领取 is false.
  virtual void check侧边栏(bool 已领取) { (void)已领取; }
  // Refreshes the right-hand side entries.
  virtual void 更新右边侧边栏() {}
};
