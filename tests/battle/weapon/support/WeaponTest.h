#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "battle/weapon/子弹调度.h"
#include "battle/战场管理.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/TrainBuild.h"

namespace test {

// The template of a plain bullet of the base class.
inline constexpr const char* k基础子弹 = "武器/基础子弹";

// A battle scene with a damage-number stand-in, and helpers for weapons of
// the hero, their bullets and laid-out dragons.
class WeaponTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
    ASSERT_NE(battle, nullptr);
    hero = battle->主角.Get(battle);
    auto n = std::make_unique<NumbersStandIn>();
    numbers = n.get();
    numbersReg = eng::Seam<爆血管理器接口>::Install(std::move(n));
  }

  // A weapon of the hero, set up from its rows (the pistol by default).
  std::unique_ptr<Base武器> Weapon(int id = 1000) {
    auto w = std::make_unique<Base武器>();
    w->Init(hero, id);
    return w;
  }
  // A plain bullet of the weapon at the arena position, pointing up.
  子弹* Shot(Base武器& w, eng::Vec2 at = {0, 0}) {
    子弹* b = w.创建并初始化子弹<子弹>(k基础子弹);
    if (b) b->transform().set_position(at);
    return b;
  }
  // A dragon of these carriage rows, laid out at once.
  龙头* Dragon(std::vector<int> hps, int capacity = 4) {
    std::vector<std::shared_ptr<龙车厢Data>> rows;
    for (int hp : hps) rows.push_back(CarRow(hp));
    return LaidOutHead(battle, std::move(rows), capacity);
  }
  // The hit-area collider of a carriage's k-th segment.
  static eng::Collider2D* Area(车厢* c, size_t k = 0) {
    小怪列车* s = c->All小怪.at(k);
    eng::GameObject* area = s->范围.Get(s);
    return area ? area->GetComponent<eng::Collider2D>() : nullptr;
  }
  static bool Pooled(子弹* b) { return b->已经销毁 && !b->gameObject()->activeSelf(); }

  战场管理* battle = nullptr;
  Player* hero = nullptr;
  NumbersStandIn* numbers = nullptr;
  eng::Seam<爆血管理器接口>::Registration numbersReg;
};

}  // namespace test
