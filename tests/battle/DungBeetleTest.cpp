/*
 * Runs the dung-beetle mode frame by frame on a real 战场管理 and checks where beetles spawn, how
 * tough their riders are and what a destroyed one leaves behind. Start has to come before SpawnAt
 * and OnLane, which work on the battle it stores in b. SpawnAt replaces the beetles present with
 * one at a chosen position, and CarriageOf then steps frames until its carriage exists. Results
 * are read from the battle's fields, the pool's counts and the log lines gathered in events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/misc_tables/推粪大作战配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"

namespace {

class DungBeetleTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    hudReg = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
    战斗日志::监听([this](const std::string& l) { events.push_back(l); });
    row = 推粪大作战配置::Instance()->根据Id获取数据(1);
    ASSERT_NE(row, nullptr);
  }
  void TearDown() override {
    // The listener captures this and writes to events, so it is stopped while the fixture is still
    // whole.
    战斗日志::停止();
    BattleTest::TearDown();
  }

  // The dung-beetle mode started as its challenge starts it; the first
  // frame spawns the first beetle.
  战场管理* Start() {
    b = Battle();
    b->副本Id = 40000;
    b->开始战场(40000).Forget();
    Frames(1);
    return b;
  }
  // The live beetle of a lane (null when none).
  龙头* OnLane(int lane) const {
    for (const auto& e : b->屎壳郎列表)
      if (e.t1 == lane) return e.t2.Get();
    return nullptr;
  }
  // Every beetle cleared, then one spawned at position p.
  龙头* SpawnAt(int p) {
    b->屎壳郎清除();
    // With a single entry in the list the draw has only one possible result. The full list goes
    // back right after the spawn, so later spawns draw from all eight again.
    b->位置列表 = {p};
    b->生成屎壳郎龙头();
    b->位置列表 = {1, 2, 3, 4, 5, 6, 7, 8};
    // No other beetle meanwhile.
    b->初始刷新时间 = 1000;
    // Positions p and p + 4 share a lane: 3 and 7 both give 3, 4 and 8 both give 0.
    return OnLane(p % 4);
  }
  // Frames until the beetle has built its carriage (at most n).
  static 车厢* CarriageOf(龙头* head, int n = 600) {
    for (int k = 0; k < n && head->龙龙车厢.empty(); ++k) Frames(1);
    return head->龙龙车厢.empty() ? nullptr : head->龙龙车厢.front();
  }
  int Count(const std::string& part) const {
    int n = 0;
    // A line counts once, however often it contains the part.
    for (const auto& e : events) n += e.find(part) != std::string::npos;
    return n;
  }

  eng::Seam<战场Ui接口>::Registration hudReg;
  战场管理* b = nullptr;
  推粪大作战配置Data* row = nullptr;
  std::vector<std::string> events;
};

TEST_F(DungBeetleTest, EachPositionHasItsPathLaneAndFacingAndTheBeetleStaysOutOfTheDragons) {
  Start();
  struct Case {
    int position, lane, facing;
  };
  const Case cases[] = {{1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 0, 1}, {5, 1, -1}, {6, 2, -1}, {7, 3, -1}, {8, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    龙头* head = SpawnAt(c.position);
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(b->屎壳郎列表.size(), 1u);
    EXPECT_EQ(head->路径详情, "path/Skl" + std::to_string(c.position));
    EXPECT_EQ(head->龙头方向, c.facing);
    EXPECT_EQ(head->transform().localScale().x, static_cast<float>(c.facing));
    EXPECT_FALSE(head->不是屎壳郎);
    EXPECT_EQ(head->龙Id, 100);
    EXPECT_EQ(head->gameObject()->parent(), b->屎壳郎节点.Get(b));
    EXPECT_EQ(b->cur车厢数据index[100], 0);
    // Targeting, markers and the win see only the level's dragons.
    ASSERT_EQ(b->all龙头.size(), 1u);
    EXPECT_NE(b->all龙头.front(), head);
  }
}

TEST_F(DungBeetleTest, WithOnlyLaneZeroFreeEitherFourOrEightIsDrawn) {
  Start();
  b->屎壳郎清除();
  std::set<std::string> drawn;
  // Forty rounds make it all but certain that both positions turn up, provided the draw gives each
  // a fair chance.
  for (int k = 0; k < 40; ++k) {
    // Lanes 1, 2 and 3 are held.
    b->屎壳郎列表 = {{1, eng::Ref<龙头>()}, {2, eng::Ref<龙头>()}, {3, eng::Ref<龙头>()}};
    b->生成屎壳郎龙头();
    ASSERT_EQ(b->屎壳郎列表.size(), 4u);
    EXPECT_EQ(b->可随机位置, (std::vector<int>{4, 8}));
    龙头* head = OnLane(0);
    ASSERT_NE(head, nullptr);
    drawn.insert(head->路径详情);
    // This drops the placeholders and the beetle's own entry. The head is then on no list, so the
    // test recycles it by hand before the next round.
    b->屎壳郎列表.clear();
    head->回收();
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"path/Skl4", "path/Skl8"}));
}

TEST_F(DungBeetleTest, WithEveryLaneTakenNoBeetleComesButTheTimerStartsAgain) {
  Start();
  ASSERT_EQ(b->屎壳郎列表.size(), 1u) << "the first beetle comes in the first frame";
  const int lane = b->屎壳郎列表.front().t1;
  for (int l = 0; l < 4; ++l)
    if (l != lane) b->屎壳郎列表.push_back({l, eng::Ref<龙头>()});
  // Less than one frame at 60 frames a second (about 0.017 s), so the single frame below runs the
  // timer out.
  b->初始刷新时间 = 0.01f;
  const int spawned = Count("\"what\":\"beetle\"");
  Frames(1);
  EXPECT_EQ(b->屎壳郎列表.size(), 4u);
  EXPECT_EQ(Count("\"what\":\"beetle\""), spawned);
  EXPECT_FLOAT_EQ(b->初始刷新时间, row->间隔刷新时间);
  // One lane frees: the next beetle takes it when the timer runs out.
  const int freed = (lane + 1) % 4;
  std::erase_if(b->屎壳郎列表, [freed](const auto& e) { return e.t1 == freed; });
  Frames(static_cast<int>(row->间隔刷新时间 * 60) + 2);
  EXPECT_EQ(Count("\"what\":\"beetle\""), spawned + 1);
  EXPECT_NE(OnLane(freed), nullptr);
}

TEST_F(DungBeetleTest, EachDestroyedBeetleMakesTheNextRiderTougher) {
  Start();
  for (int destroyed : {0, 3}) {
    SCOPED_TRACE(destroyed);
    龙头* head = SpawnAt(2);
    // Set after the spawn but before CarriageOf steps the frames that build the carriage, because
    // its health is worked out from this count. With 3 destroyed it is 初始刷新血量 plus three times
    // 递增血量.
    b->屎壳郎打爆数量 = destroyed;
    车厢* car = CarriageOf(head);
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->cur生命, row->初始刷新血量 + destroyed * row->递增血量);
    // It carries an affix of the mode's pool.
    ASSERT_NE(car->车厢词条, nullptr);
    EXPECT_NE(std::find(row->Buff池.begin(), row->Buff池.end(), car->车厢词条->Id), row->Buff池.end());
  }
}

TEST_F(DungBeetleTest, ADestroyedBeetleTeachesItsAffixFreesItsLaneAndRunsOffToItsEnd) {
  Start();
  龙头* head = SpawnAt(3);
  车厢* car = CarriageOf(head);
  ASSERT_NE(car, nullptr);
  // Read before the blow, while the carriage still has its affix.
  const int affix = car->车厢词条->Id;
  const int lane = 3;
  car->受伤(nullptr, car->cur生命, false, true, false, 0);
  for (int k = 0; k < 300 && b->屎壳郎打爆数量 == 0; ++k) Frames(1);
  EXPECT_EQ(b->屎壳郎打爆数量, 1);
  EXPECT_EQ(OnLane(lane), nullptr) << "the lane is free at once";
  EXPECT_EQ(b->学习词条次数[affix], 1);
  EXPECT_EQ(Count("\"what\":\"beetle\",\"destroyed\":1,\"affix\":" + std::to_string(affix)), 1);
  EXPECT_EQ(Count("\"type\":\"win\""), 0) << "a beetle never wins the level";
  // It runs on (faster) to the end of its path and goes back to its own pool.
  const float at = head->龙头Index;
  Frames(5);
  EXPECT_GT(head->龙头Index, at);
  eng::Ref<龙头> keep(head);
  for (int k = 0; k < 2000 && head->gameObject()->activeSelf(); ++k) Frames(1);
  EXPECT_FALSE(head->gameObject()->activeSelf());
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("屎壳郎"), 0);
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("龙头"), 1) << "the level's dragon only";
}

TEST_F(DungBeetleTest, ARestartClearsTheBeetlesAndTheCountAndTheFirstComesAtOnce) {
  Start();
  SpawnAt(1);
  b->屎壳郎打爆数量 = 2;
  b->初始刷新时间 = 5;
  // The 5 s left on the timer would mean about 300 frames of waiting, so a beetle one frame later
  // shows that the restart reset the timer too.
  b->开始游戏();
  EXPECT_TRUE(b->屎壳郎列表.empty());
  EXPECT_EQ(b->屎壳郎打爆数量, 0);
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("屎壳郎"), 0);
  Frames(1);
  EXPECT_EQ(b->屎壳郎列表.size(), 1u);
}

TEST_F(DungBeetleTest, OutsideTheModeNoBeetleComes) {
  b = Battle();
  b->开始战场(1010).Forget();
  Frames(10);
  EXPECT_TRUE(b->屎壳郎列表.empty());
  EXPECT_EQ(Count("\"what\":\"beetle\""), 0);
}

}  // namespace
