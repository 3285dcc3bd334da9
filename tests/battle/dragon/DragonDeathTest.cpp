/*
 * Checks how a dragon ends: what starts its death, the closing up and fade that follow, and the
 * single recycling and win at the end. The head dies when no carriage is left, but not while rows
 * are still to come. It leaves the battlefield's list at once, while its pieces stay out until the
 * fade is over. Further tests cover an entering train that loses its back, strikes that were
 * absorbed and are repeated, skill rolls driven by lost hit points, and the state a recycled head
 * starts with.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/neighbours/战场Ui接口.h"
#include "battle/战斗日志.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/TrainBuild.h"

namespace {

using test::CarRow;

class DragonDeathTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
    auto s = std::make_unique<test::SettlementStandIn>();
    settle = s.get();
    reg = eng::Seam<结算界面接口>::Install(std::move(s));
  }
  战场管理* battle = nullptr;
  test::SettlementStandIn* settle = nullptr;
  eng::Seam<结算界面接口>::Registration reg;
};

// However the death sequence goes, it ends exactly once: one recycling.
TEST_F(DragonDeathTest, TheDeathSequenceEndsExactlyOnceOnEveryPath) {
  struct Case {
    const char* what;
    bool segments;
    bool nearEnd;
    bool animated;
  };
  const Case cases[] = {
      {"train closing up", true, false, true},
      {"no animated view", true, false, false},
      {"no segment at all", false, false, true},
      {"head within one spacing of the end", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10)}, 2, 2, Line(3000));
    if (!c.segments) {
      // Recycling the segments does not touch this list, so it is cleared by hand and the death
      // sequence finds no segment to wait for.
      for (小怪列车* s : head->all列车s) s->回收();
      head->all列车s.clear();
    }
    if (c.nearEnd) {
      // Everything bunched at the end: no room to close up.
      const float n = static_cast<float>(head->丧心病狂所有坐标.size());
      // The head stands 3 samples before the end and the segments 5, less than the spacing of 10,
      // so closing up has nowhere to go.
      head->龙头Index = head->cur龙头Index = n - 3;
      for (小怪列车* s : head->all列车s) s->curIndex = n - 5;
    }
    // With the view switched off no animation can report its end, and the sequence must still
    // finish.
    if (!c.animated)
      if (auto* view = head->龙头动作2d.Get(head)) view->gameObject()->SetActive(false);
    int ended = 0;
    // The callback is this test's own. It counts how often the sequence reports its end, which
    // shows both a missing and a doubled one.
    head->Play动画死亡([&ended] { ++ended; });
    Frames(3);
    EXPECT_EQ(ended, 0) << "not before the fade";
    Frames(150);
    EXPECT_EQ(ended, 1);
    // The callback did not take the head off the battlefield, so the list is cleared before the
    // next case lays out its train.
    battle->all龙头.clear();
  }
}

TEST_F(DragonDeathTest, TheLastCarriageDiesTheDragonFadesIsRecycledAndTheLevelIsWon) {
  std::vector<std::string> lines;
  战斗日志::监听([&lines](const std::string& l) { lines.push_back(l); });
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10)}, 2, 2, Line(3000));
  // The fade works on the group of the head's parent. That object stays when the head is recycled,
  // so its alpha can be read again afterwards.
  auto* group = head->gameObject()->parent()->GetComponent<eng::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  head->龙龙车厢[1]->受伤(nullptr, 10, false, true, false, 0);
  EXPECT_EQ(battle->all龙头.size(), 1u) << "one carriage left";
  head->龙龙车厢[0]->受伤(nullptr, 10, false, true, false, 0);
  // The head is off the list as soon as the last carriage dies, long before the fade has run.
  EXPECT_TRUE(battle->all龙头.empty());
  EXPECT_FALSE(head->开始移动);
  Frames(95);  // closing up, the wait, and into the fade
  EXPECT_LT(group->alpha(), 1.f);
  Frames(60);
  // Recycled: the pieces back in the pool, the slot's anchor visible again.
  for (const char* key : {"龙头", "车厢", "小怪列车", "小怪携带", "龙尾", "透明龙尾"})
    EXPECT_EQ(ResourceHelp::Instance()->在外数量(key), 0) << key;
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  // The win: the settlement after 延迟结算.
  EXPECT_EQ(settle->normal, (std::vector<bool>{true}));
  int wins = 0, recycles = 0;
  for (const auto& l : lines) {
    wins += l.find("\"type\":\"win\"") != std::string::npos;
    recycles += l.find("\"type\":\"recycle\"") != std::string::npos;
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(recycles, 1);
  战斗日志::停止();
}

TEST_F(DragonDeathTest, TheLastCarriageBeforeTheRowsAreOutDoesNotKillTheDragon) {
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10)}, 2, 2, Line(3000));
  head->全部生成 = false;  // rows still to come
  // The loop runs over a copy, because each death removes a carriage from the list being walked.
  for (车厢* c : std::vector<车厢*>(head->龙龙车厢)) c->受伤(nullptr, 10, false, true, false, 0);
  EXPECT_EQ(battle->all龙头.size(), 1u);
  // Setting the flag through this call also looks for remaining carriages. Without that look the
  // dragon would live on with none, since no further death could start its end.
  head->Set全部生成();
  EXPECT_TRUE(battle->all龙头.empty()) << "dies once every row is out and no carriage segment is left";
}

TEST_F(DragonDeathTest, TheBackOfAnEnteringTrainPullsItBackToTheStart) {
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10)}, 2, 2, Line(3000));
  // Take off the tail: the second carriage is the back end of the train.
  head->all列车s.pop_back();
  // The new last segment must not point at the removed tail, as an empty link is what makes it the
  // back end.
  head->all列车s.back()->下辆车 = nullptr;
  head->全部生成 = false;
  head->龙龙车厢[1]->受伤(nullptr, 10, false, true, false, 0);
  // 2 leading + 2 of the first carriage remain; they are pulled back so
  // that the back end sits at the start of the path.
  ASSERT_EQ(head->all列车s.size(), 4u);
  // Four segments 10 apart with the last at 0 put the first at 30 and the head one spacing
  // further, at 40.
  EXPECT_FLOAT_EQ(head->all列车s.front()->Index, 30);
  EXPECT_FLOAT_EQ(head->龙头Index, 40);
  head->全部生成 = true;  // no new segment in this step
  head->列车移动();
  EXPECT_NEAR(head->all列车s.back()->Index, 0, 1.01f) << "the next step lines the back up at the start";
}

TEST_F(DragonDeathTest, AbsorbedStrikesWaitAndStrikeAgain) {
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10)}, 2, 2, Line(3000));
  head->miss攻击等待();
  EXPECT_TRUE(head->到达地点miss攻击待在原地);
  EXPECT_TRUE(head->开始移动);
  const float at = head->龙头Index;
  EXPECT_LT(at, static_cast<float>(head->all列车s.size() * 10 + 100)) << "pushed back by the shield distance";
  // The front segment is put at the end of the path, within striking reach, so that the check
  // below strikes again.
  head->all列车s.front()->Index = static_cast<float>(head->丧心病狂所有坐标.size());
  std::vector<std::string> lines;
  战斗日志::监听([&lines](const std::string& l) { lines.push_back(l); });
  head->检查并再次攻击();
  EXPECT_FALSE(head->开始移动);
  // The strike comes first; what it does to the hero follows.
  ASSERT_GE(lines.size(), 1u);
  EXPECT_NE(lines[0].find("head_strike"), std::string::npos);
  战斗日志::停止();
}

TEST_F(DragonDeathTest, TheTotalDrivesTheSkillRollsUnlessAfraid) {
  龙头* head = test::LaidOutHead(battle, {CarRow(500), CarRow(500)}, 2, 2, Line(3000));
  std::vector<std::string> lines;
  战斗日志::监听([&lines](const std::string& l) { lines.push_back(l); });
  auto row = std::make_shared<龙技能Data>();
  row->武器名 = 武器枚举::龙直线;
  // The window runs from 24 to 25 percent lost. A loss of 250 from 1000 lies exactly on its upper
  // edge, which must still count.
  row->触发血量min = 24;
  row->触发血量 = 25;  // 1000 after losing 250: exactly 25 %
  row->触发概率 = 10000;
  龙技能随机参数 t;
  t.触发概率 = 10000;
  t.Set武器(row);
  head->技能参数 = {t};
  head->恐惧 = true;
  head->实际扣血(250, nullptr);
  EXPECT_EQ(head->Cur血量, 750) << "damage counts while afraid";
  EXPECT_TRUE(lines.empty()) << "but no skill rolls";
  head->恐惧 = false;
  // The total is restored so that the second loss is again 25 %. From 750 it would reach 50 %,
  // outside the window, and prove nothing about the fear.
  head->Cur血量 = 1000;
  head->实际扣血(250, nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"type\":\"skill\""), std::string::npos);
  战斗日志::停止();
}

TEST_F(DragonDeathTest, ARecycledHeadStartsUnafraidUnbannedAndUnprotected) {
  龙头* head = test::LaidOutHead(battle, {CarRow(10)}, 2, 2, Line(3000));
  // Each field is set to the opposite of what a new dragon should have, so a value the recycling
  // forgets to reset is noticed.
  head->恐惧 = true;
  head->发射子弹 = false;
  head->禁止狂暴 = true;
  head->冻结保护 = head->冻结击退保护 = true;
  head->cur保护时间 = 0.5f;
  head->正在被回退 = true;
  // The head goes back to the pool here. The same object is read afterwards, as the next dragon
  // may be given it.
  battle->龙头清除();
  EXPECT_FALSE(head->恐惧);
  EXPECT_TRUE(head->发射子弹);
  EXPECT_FALSE(head->禁止狂暴);
  EXPECT_FALSE(head->冻结保护 || head->冻结击退保护);
  EXPECT_FLOAT_EQ(head->cur保护时间, 0);
  EXPECT_FALSE(head->正在被回退);
}

}  // namespace
