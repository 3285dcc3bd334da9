#include "weapons/families1/场地守护.h"

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"

bool 场地守护::武器在场(const Base武器* w) {
  if (!w || !w->武器状态) return false;
  const Player* hero = w->主人;
  // A fallen hero leaves the level with its weapons unless it keeps them.
  if (hero && hero->死亡状态 && !hero->死亡保留武器) return false;
  // Every field asks each frame: the hero's own hold on the battle's seals
  // spares the search for the battlefield.
  const std::map<Base武器*, float>* seals = hero ? hero->封印武器 : nullptr;
  if (!seals)
    if (战场管理* field = 战场管理::GetInstance()) seals = &field->封印武器;
  if (!seals || seals->empty()) return true;
  auto it = seals->find(const_cast<Base武器*>(w));
  // Sealed for a while (time left) or for good (-1 and below).
  return it == seals->end() || !(it->second > 0 || it->second <= -1);
}
