#pragma once

// The battle screens the tables open. Filled by the battle screens
// (battle_ui/, which install themselves when they start; not built yet).
//
// Nothing installed: nothing opens.
class 战斗界面接口 {
 public:
  virtual ~战斗界面接口() = default;
  // Opens the slot machine 老虎机变化界面 through the window manager, calls
  // its SetUp and then 完成后修改龙属性: the dragons' element is re-rolled.
  virtual void 打开老虎机变化界面() {}
};
