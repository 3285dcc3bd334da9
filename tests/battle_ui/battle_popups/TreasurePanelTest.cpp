/*
 * Checks the bonus lines of a treasure and the panel that introduces one as a level starts. The
 * first test asks the static 加成表 directly, without opening a battle. The second sets the player's
 * worn list, starts level 1010 and reads the panel through the HUD, then runs enough frames for it
 * to hide again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/战场管理.h"
#include "battle_ui/battle_popups/Comp法宝介绍.h"
#include "battle_ui/hud/战场Ui.h"
#include "core/localization/本地化组件txt.h"
#include "engine/core/GameObject.h"
#include "player/User.h"
#include "tests/battle_ui/support/BattleUiTest.h"

namespace {

class TreasurePanelTest : public test::BattleUiTest {};

TEST_F(TreasurePanelTest, AFamilyGrowthMergesIntoItsAttackLineOrAddsOne) {
  const std::string sword = "剑类伤害<color=\"#E7B05A\">+{0}%</color>";
  struct Case {
    int level;
    std::string text;
    float value;
  };
  // Level 0 gives the sword line with 5, level 2 a line of another text with 10.15. Both must stay
  // a single entry, and the fractional value is compared with a tolerance.
  for (const Case& c : {Case{0, sword, 5}, Case{2, "同类武器伤害+{0}%", 10.15f}}) {
    SCOPED_TRACE(c.level);
    const auto lines = Comp法宝介绍::加成表(100, c.level);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].文本, c.text);
    EXPECT_NEAR(lines[0].值, c.value, 1e-4);
    EXPECT_EQ(lines[0].种类, 0);
  }
  EXPECT_TRUE(Comp法宝介绍::加成表(150, 0).empty()) << "no such item";
}

TEST_F(TreasurePanelTest, ALevelStartShowsTheFirstTreasureForItsTwoSecondsOnly) {
  struct Case {
    std::vector<组合类<int, int>> worn;
    bool shown;
  };
  // Item 150 has no bonus lines, so it is passed over: without another treasure nothing shows, and
  // worn before 100 it still leaves 100 as the first.
  for (const Case& c : {Case{{{0, 0}, {150, 3}}, false}, Case{{{150, 3}, {100, 0}, {200, 0}}, true}}) {
    SCOPED_TRACE(c.shown);
    User::Instance().equip1 = c.worn;
    战场管理* b = Battle();
    ASSERT_NE(b, nullptr);
    b->开始战场(1010).Forget();
    Frames(2);
    Comp法宝介绍* panel = Hud()->comp.Get(Hud());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject()->activeSelf(), c.shown);
    EXPECT_EQ(panel->bShow, c.shown);
    if (!c.shown) continue;
    ASSERT_FALSE(panel->法宝介绍.empty());
    auto* line = panel->法宝介绍[0].行.Get(panel);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(panel->法宝介绍[0].文本.Get(panel)->词条ID, "剑类伤害<color=\"#E7B05A\">+{0}%</color>")
        << "the first treasure, 100, not 200";
    EXPECT_FALSE(panel->法宝介绍[1].行.Get(panel)->activeSelf()) << "one bonus, one line";
    Frames(300);  // the intro holds the game still; then two seconds of play
    EXPECT_FALSE(panel->bShow);
    EXPECT_FALSE(panel->内容.Get(panel)->activeSelf());
  }
}

}  // namespace
