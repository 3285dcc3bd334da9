#pragma once

// The weapon-collection window of the battle screens, as its cards reach
// it: after an activation the window reloads its task rows and rebuilds
// its list. Filled by the window itself (battle_ui/: 收集武器界面, while it
// exists; not built yet).
//
// Nothing installed: there is no window; nothing is rebuilt.
class 收集武器界面接口 {
 public:
  virtual ~收集武器界面接口() = default;
  // 收集武器界面.更新数据和界面.
  virtual void 更新数据和界面() {}
};
