#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "battle/战场管理.h"
#include "config/weapon_tables/武器词条配置.h"
#include "tests/battle/support/BattleTest.h"

namespace test {

// A battle with the hero firing at once (no attack-animation wait), the
// weapons of a family added through the factory.
class FamilyTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    b = Battle(Kind());
    ASSERT_NE(b, nullptr);
    hero = b->主角.Get(b);
    ASSERT_NE(hero, nullptr);
    hero->延迟开枪 = 0;
    hero->动画延迟 = 0;
  }
  virtual 战场类型 Kind() const { return 战场类型::以下克上; }

  template <class W>
  W* Weapon(int id) {
    Base武器* w = hero->加武器(id, nullptr);
    hero->发射子弹 = true;
    return dynamic_cast<W*>(w);
  }
  static 武器词条Data Affix(int id, int weapon, int p1, int p2 = 0, int p3 = 0, const std::string& name = "",
                            const std::string& category = "专属") {
    武器词条Data d;
    d.Id = id;
    d.专属武器ID = weapon;
    d.词条类型 = category;
    d.参数1 = p1;
    d.参数2 = p2;
    d.参数3 = p3;
    d.词条名字 = name;
    return d;
  }
  static std::shared_ptr<武器词条Data> Row(int id) { return 武器词条配置::Instance()->Get词条行(id); }
  // Live bullets of the weapon of class T.
  template <class T>
  static std::vector<T*> Live(Base武器* w) {
    std::vector<T*> out;
    for (const auto& r : w->基类流落在外)
      if (auto* t = dynamic_cast<T*>(r.Get()); t && !t->已经销毁) out.push_back(t);
    return out;
  }

  战场管理* b = nullptr;
  Player* hero = nullptr;
};

}  // namespace test
