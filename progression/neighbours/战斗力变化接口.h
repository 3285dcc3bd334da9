#pragma once

// The combat-power popup of the battle screens, as the screens that change
// the hero's power use it: 记下战斗力 opens it before a change (it notes the
// power), 比较战斗力 after it shows the difference and counts the power
// tasks. Filled by the battle-screen layer.
//
// Nothing installed: nothing is shown and no task is counted.
class 战斗力变化接口 {
 public:
  virtual ~战斗力变化接口() = default;
  virtual void 记下战斗力() {}
  virtual void 比较战斗力() {}
};
