#include "weapons/families1/场地守护.h"

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"

bool 场地守护::武器在场(const Base武器* w) {
  if (!w || !w->武器状态) return false;
  // A fallen hero leaves the level with its weapons unless it keeps them.
  if (const Player* hero = w->主人; hero && hero->死亡状态 && !hero->死亡保留武器) return false;
  if (战场管理* field = 战场管理::GetInstance(); field && !field->封印武器.empty()) {
    auto it = field->封印武器.find(const_cast<Base武器*>(w));
    // Sealed for a while (time left) or for good (-1 and below).
    if (it != field->封印武器.end() && (it->second > 0 || it->second <= -1)) return false;
  }
  return true;
}
