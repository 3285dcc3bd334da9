#pragma once

// The weapon deployment screen of the lobby, as the weapon upgrade window
// drives it: the window deploys through the screen's card of the weapon and
// has the screen rebuild after a change. Filled by the deployment screen
// while it exists.
//
// Nothing installed: there is no screen; deploying does nothing.
class 上阵武器界面接口 {
 public:
  virtual ~上阵武器界面接口() = default;
  // The screen has a card of that weapon (GetComp).
  virtual bool 有卡片(int 武器ID) {
    (void)武器ID;
    return false;
  }
  // The card's deploy (装备武器OnClick): -1 without a card or level row, 1
  // when all slots were full and replace mode started, 0 when placed.
  virtual int 装备武器(int 武器ID) {
    (void)武器ID;
    return -1;
  }
  // Rebuilds the screen's groups.
  virtual void 更新界面() {}
  // Forgets the pressed cards (the window closed).
  virtual void Clear清理上阵() {}
};
