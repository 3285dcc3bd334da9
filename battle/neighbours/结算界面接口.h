#pragma once

// The settlement window 结算界面 (and its failure variant) of the battle
// screens, as the battle opens it at the end of a level. The battle screens
// install it; until then no window opens and the calls say so.
class 结算界面接口 {
 public:
  virtual ~结算界面接口() = default;
  // Set结算: the settlement of a normal level, won or lost; false when no
  // window opened.
  virtual bool Set结算(bool 胜利) {
    (void)胜利;
    return false;
  }
  // 副本结算: the same for a dungeon level.
  virtual bool 副本结算(bool 胜利, int 副本ID) {
    (void)胜利, (void)副本ID;
    return false;
  }
};
