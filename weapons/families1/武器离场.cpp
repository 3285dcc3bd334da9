#include "weapons/families1/武器离场.h"

#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "battle/战场管理.h"

bool 武器离场::已离场(const 子弹& b) {
  Base武器* w = b.我的武器;
  if (!w || !w->武器状态) return true;
  战场管理* field = 战场管理::GetInstance();
  if (!field) return false;
  auto it = field->封印武器.find(w);
  if (it == field->封印武器.end()) return false;
  // Above 0: sealed for that long; −1 or below: for the rest of the battle.
  return it->second > 0 || it->second <= -1;
}
