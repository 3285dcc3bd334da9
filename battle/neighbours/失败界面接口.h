#pragma once

// The defeat window 失败界面 of the battle screens: it offers the revive
// (战场管理::复活(true)) and shows 3 − deaths so far as "{0}/3". The battle
// screens install it; until then there is no offer and the defeat is
// final (the battle opens the failure settlement).
class 失败界面接口 {
 public:
  virtual ~失败界面接口() = default;
  // Opens the window with 设置剩余次数(当前失败次数); false when none opened.
  virtual bool 打开(int 当前失败次数) {
    (void)当前失败次数;
    return false;
  }
};
