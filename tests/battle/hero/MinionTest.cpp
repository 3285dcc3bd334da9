#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪直线.h"
#include "battle/enemy/小怪脉冲.h"
#include "battle/enemy/小怪跟踪.h"
#include "battle/hero/小怪.h"
#include "config/misc_tables/小怪配置.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "tests/battle/weapon/support/WeaponTest.h"

namespace {

using test::CarRow;

class MinionTest : public test::WeaponTest {
 protected:
  小怪* Minion() {
    龙头* h = test::LaidOutHead(battle, {CarRow(500)}, 2, 2, Line(3000));
    h->开始移动 = false;
    auto* m = eng::GameObject::Create("小怪", h->gameObject())->AddComponent<小怪>();
    m->所属车厢 = h->龙龙车厢.front();
    return m;
  }
};

TEST_F(MinionTest, TheRowsWeaponNameChoosesTheEnemyWeapon) {
  struct Case {
    std::string name;
    int expected;  // 0: none
  } cases[] = {{"小怪脉冲", 20}, {"小怪直线", 30}, {"小怪跟踪", 10}, {"", 10}, {"不是武器", 10}, {"无", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    小怪* m = Minion();
    小怪Data row;
    row.Id = 2000;
    row.武器名字 = c.name;
    m->SetUp(&row);
    EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_TRUE(m->发射子弹);
    if (c.expected == 0) {
      EXPECT_TRUE(m->装备的武器.empty());
      EXPECT_TRUE(log.ContainsSubstring("没注册武器+无"));
      continue;
    }
    ASSERT_EQ(m->装备的武器.size(), 1u);
    Base武器* w = m->装备的武器.front();
    EXPECT_EQ(static_cast<int>(w->ID), c.expected);
    ASSERT_NE(w->myData, nullptr);
    EXPECT_EQ(w->myData->等级, 0);
    EXPECT_EQ(w->属性, m->所属车厢->Get属性()) << "the carriage's element";
  }
}

TEST_F(MinionTest, ASecondSetUpLeavesOneWeapon) {
  小怪* m = Minion();
  小怪Data row;
  row.Id = 1000;
  row.武器名字 = "小怪跟踪";
  m->SetUp(&row);
  m->SetUp(&row);
  EXPECT_EQ(m->装备的武器.size(), 1u);
  EXPECT_EQ(m->GetData()->Id, 1000);
}

TEST_F(MinionTest, AFiringMinionShootsOnItsOwnAndAFearStopsIt) {
  小怪* m = Minion();
  小怪Data row;
  row.Id = 1000;
  row.武器名字 = "小怪跟踪";
  m->SetUp(&row);
  Base武器* w = m->装备的武器.front();
  Frames(static_cast<int>(w->冷却() * 60) + 2);
  EXPECT_GE(w->Get流落在外(), 1) << "its weapon ticks every frame";
  m->is恐惧 = true;
  const float c = w->cur冷却;
  Frames(30);
  EXPECT_FLOAT_EQ(w->cur冷却, c);
}

}  // namespace
