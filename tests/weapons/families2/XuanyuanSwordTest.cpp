#include <gtest/gtest.h>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "engine/log/Log.h"
#include "tests/battle/support/BattleTest.h"
#include "weapons/families2/轩辕剑.h"

namespace {

class XuanyuanSwordTest : public test::BattleTest {};

// The tutorial's rescue teaches the flying sword and two of its first
// affix: the factory builds the sword for the hero, which takes the affixes.
TEST_F(XuanyuanSwordTest, TheRescueLessonBuildsTheSwordForTheHero) {
  战场管理* b = Battle();
  Player* hero = b->主角.Get(b);
  eng::LogCapture log;
  b->学习轩辕剑(2);
  EXPECT_FALSE(log.ContainsSubstring("没注册武器"));
  轩辕剑* sword = nullptr;
  for (Base武器* w : hero->装备的武器)
    if (auto* s = dynamic_cast<轩辕剑*>(w)) sword = s;
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(static_cast<int>(sword->ID), 2000);
  EXPECT_EQ(sword->主人, hero);
  EXPECT_TRUE(sword->武器状态);
  EXPECT_EQ(b->学习词条次数[200001], 2);
  // It ticks with the hero without firing anything yet.
  hero->发射子弹 = true;
  Frames(120);
  EXPECT_TRUE(sword->基类流落在外.empty());
}

}  // namespace
