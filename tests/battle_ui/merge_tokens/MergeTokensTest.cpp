/*
 * Plays dungeon 20000 through real frames and checks how its HUD fills, merges and spends tokens.
 * The fixture starts the battle and keeps the battle and HUD pointers that the tests share. A test
 * then waits for the first wave, overwrites slot levels or HUD fields, calls a HUD method or drags
 * with the pointer, and reads the levels and the wave list back. Anything that touches a wave
 * token must follow FirstWave(), because the list fills only some frames after the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "battle_ui/battle_popups/妖兽来袭动画.h"
#include "battle_ui/battle_ui层.h"
#include "battle_ui/hud/战场Ui.h"
#include "battle_ui/merge_tokens/合成子弹.h"
#include "core/boot/Boot.h"
#include "core/window_manager/Window管理器.h"
#include "engine/ui/UiQuery.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"
#include "ui/ui层.h"

namespace {

class MergeTokensTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    // The dungeon id is set before the start, and the start's result is dropped with Forget(), so
    // two frames run before the HUD window is looked up.
    b = Battle(战场类型::副本2);
    ASSERT_NE(b, nullptr);
    b->副本Id = 20000;
    b->开始战场(20000).Forget();
    Frames(2);
    hud = M1::Window管理器::Instance()->getWindow<战场Ui>("战场Ui");
    ASSERT_NE(hud, nullptr);
  }
  合成子弹* Slot(int i) { return hud->all副本子弹[static_cast<size_t>(i)].Get(hud); }
  // Writes only the first v.size() slots; the later ones keep their level, so {2} changes slot 0
  // alone.
  void Levels(const std::vector<int>& v) {
    for (size_t i = 0; i < v.size(); ++i) {
      Slot(static_cast<int>(i))->Level = v[i];
      Slot(static_cast<int>(i))->修改形象();
    }
  }
  // Waits for the heads' opening steps, which bring the first wave.
  void FirstWave() {
    // The cap of 600 frames keeps a wave that never comes from hanging the run.
    for (int k = 0; k < 600 && hud->一波补充子弹.empty(); ++k) Frames(1);
  }
  战场管理* b = nullptr;
  战场Ui* hud = nullptr;
};

TEST_F(MergeTokensTest, TheSecondDungeonStartsWithoutTheIntroUnderItsCoverWithEmptySlots) {
  EXPECT_FALSE(hud->妖兽来袭.Get(hud)->播放中());
  EXPECT_TRUE(hud->副本2Obj.Get(hud)->activeSelf());
  ASSERT_EQ(hud->all副本子弹.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(i)->Level, 0);
  FirstWave();
  EXPECT_FALSE(hud->副本2掩码.Get(hud)->activeSelf());
  EXPECT_EQ(hud->一波补充子弹.size(), 3u);
  for (合成子弹* t : hud->一波补充子弹) EXPECT_TRUE(t->Level == 1 || t->Level == 2);
}

TEST_F(MergeTokensTest, WheelWeightsFollowTheEmptyChanceWithIntegerDivision) {
  hud->轮空概率 = 30;
  Levels({2, 4, 0, 0, 0});
  // With 30 for the empty chance, two filled slots share 70 as 35 each and three empty ones share
  // 30 as 10 each. Levels 2 and 4 weigh the same. Below, 70 / 3 gives 23 and 30 / 2 gives 15, a
  // total of 99.
  EXPECT_EQ(hud->轮盘权重(), (std::vector<int>{35, 35, 10, 10, 10}));
  Levels({1, 1, 1, 0, 0});
  EXPECT_EQ(hud->轮盘权重(), (std::vector<int>{23, 23, 23, 15, 15})) << "the total may stay below 100";
  Levels({1, 2, 4, 8, 16});
  EXPECT_TRUE(hud->轮盘权重().empty()) << "every slot filled: every sector alike";
  Levels({0, 0, 0, 0, 0});
  // With no filled slot the other 70 goes to nobody: 30 / 5 is 6 each.
  EXPECT_EQ(hud->轮盘权重(), (std::vector<int>{6, 6, 6, 6, 6}));
}

TEST_F(MergeTokensTest, MergesDoubleEqualLevelsFillEmptySlotsAndRefuseTheRest) {
  FirstWave();
  合成子弹* src = hud->一波补充子弹[0];
  struct Case {
    int target, source, after;
    bool merged;
  };
  // Equal levels double (2 and 2 give 4), unequal ones are refused, and an empty slot takes the
  // source's level. 128 on 128 is refused although equal, so 128 is not doubled.
  for (const Case& c : {Case{2, 2, 4, true}, Case{4, 2, 4, false}, Case{0, 2, 2, true}, Case{128, 128, 128, false}}) {
    Levels({c.target});
    // One source token serves every case, and a merge deactivates it, so it is switched on again
    // each time.
    src->gameObject()->SetActive(true);
    src->Level = c.source;
    // Starts as the opposite of the expected answer, so a callback that never runs fails the case.
    bool outcome = !c.merged;
    Slot(0)->合成(src, [&](bool ok) { outcome = ok; });
    EXPECT_EQ(Slot(0)->Level, c.after) << c.target << "<-" << c.source;
    EXPECT_EQ(outcome, c.merged);
    EXPECT_EQ(src->gameObject()->activeSelf(), !c.merged) << "a merged wave token goes back to the pool";
  }
}

TEST_F(MergeTokensTest, TheAdWaveHandsOutTheNextHighLevelAndRepeatsTheLastAndAnEmptyListGivesOrdinaryTokens) {
  FirstWave();
  hud->高级子弹 = {8, 16};
  // Counting from 0, the three calls give 8, then 16, then 16 again once the list is used up.
  hud->高级子弹次数 = 0;
  auto highest = [&] {
    int m = 0;
    for (合成子弹* t : hud->一波补充子弹) m = std::max(m, t->Level);
    return m;
  };
  hud->更新子弹(true);
  EXPECT_EQ(highest(), 8);
  hud->更新子弹(true);
  EXPECT_EQ(highest(), 16);
  hud->更新子弹(true);
  EXPECT_EQ(highest(), 16);
  hud->高级子弹.clear();
  hud->更新子弹(true);
  EXPECT_LE(highest(), 2);
  // An empty wave would also pass the highest-level check, since highest() starts from 0; the
  // count rules that out.
  EXPECT_EQ(hud->一波补充子弹.size(), 3u);
}

TEST_F(MergeTokensTest, WithoutTheDungeonPistolTheVolleyIsSkippedAndTheTurnMovesOn) {
  FirstWave();
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  hero->装备的武器.clear();
  Levels({4, 4, 4, 4, 4});
  const size_t before = hud->一波补充子弹.size();
  // Emptied by hand so that a filled list can only mean a new wave; its size was kept first for
  // the comparison.
  hud->一波补充子弹.clear();
  hud->轮盘结果(0);
  // The heads strike, move their steps and the next wave comes.
  for (int k = 0; k < 600 && hud->一波补充子弹.empty(); ++k) Frames(1);
  EXPECT_EQ(hud->一波补充子弹.size(), before);
}

TEST_F(MergeTokensTest, ThePlayerDragsATokenOntoASlotWithThePointerAndFires) {
  FirstWave();
  合成子弹* t = hud->一波补充子弹[0];
  // Read before the drag, since the level may be 1 or 2 and the empty slot 3 must end up with
  // exactly that.
  const int level = t->Level;
  const eng::Vec2 from = eng::UiQuery::ScreenCenterOf(t->gameObject());
  const eng::Vec2 to = eng::UiQuery::ScreenCenterOf(Slot(3)->gameObject());
  test::UiDriver::DragScreen(from, to, 5);
  EXPECT_EQ(Slot(3)->Level, level);
  EXPECT_FALSE(t->gameObject()->activeSelf());
  // Dropped on nothing, a token goes back where it started.
  合成子弹* u = hud->一波补充子弹[1];
  const eng::Vec2 start = eng::UiQuery::ScreenCenterOf(u->gameObject());
  // The same token is measured before and after the drop, with one unit of tolerance on each axis.
  test::UiDriver::DragScreen(start, start + eng::Vec2{0, 300}, 5);
  EXPECT_TRUE(u->gameObject()->activeSelf());
  const eng::Vec2 back = eng::UiQuery::ScreenCenterOf(u->gameObject());
  EXPECT_NEAR(back.x, start.x, 1);
  EXPECT_NEAR(back.y, start.y, 1);
  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(hud->开枪按钮.Get(hud)));
  EXPECT_TRUE(hud->副本2掩码.Get(hud)->activeSelf()) << "the cover holds through the spin";
}

}  // namespace
