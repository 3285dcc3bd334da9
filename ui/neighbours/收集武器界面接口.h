#pragma once

// The weapon-collection window of the battle screens, as its cards and the
// screens below it reach it: open it, or (after an activation) have it
// reload its task rows and rebuild its list. Filled by the window's layer
// (battle_ui/: 收集武器界面, installed by battle_ui层::安装()).
//
// Nothing installed: there is no window; nothing opens or is rebuilt.
class 收集武器界面接口 {
 public:
  virtual ~收集武器界面接口() = default;
  // 收集武器界面.更新数据和界面, while the window exists.
  virtual void 更新数据和界面() {}
  // Opens the window; false when there is none to open.
  virtual bool 打开() { return false; }
};
