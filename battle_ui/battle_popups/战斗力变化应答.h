#pragma once

#include "progression/neighbours/战斗力变化接口.h"

// The screens' door to the combat-power popup 战斗力提示: opened before a
// change to note the power, asked to compare after it.
class 战斗力变化应答 : public 战斗力变化接口 {
 public:
  void 记下战斗力() override;
  void 比较战斗力() override;
};
