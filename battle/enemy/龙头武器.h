#pragma once

#include "battle/enemy/小怪跟踪.h"

// The head's own weapon: homing bullets from the head as the minions'
// homing weapon fires them. Every head holds one; nothing fires it yet.
class 龙头武器 : public 小怪跟踪 {
 public:
  int 龙攻击力 = 0;

  void 触发攻击() { 开局2把剑(this, 存活_, 一次发射数量()).Forget(); }
  // The bullet's damage is the weapon row's.
  void 不可继承子子弹词条(子弹* z) const;

 private:
  std::shared_ptr<char> 存活_ = std::make_shared<char>(0);
};
