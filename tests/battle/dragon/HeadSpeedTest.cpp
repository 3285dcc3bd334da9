#include <gtest/gtest.h>

#include <vector>

#include "battle/dragon/龙头.h"
#include "tests/battle/support/BattleTest.h"

namespace {

using State = 龙头::龙头状态;

// The head's speed-modifier list and its states, on a bare head.
class HeadSpeedTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle(战场类型::测试);
    head = Head(Line(1000), 1);
    // A body of leading segments only: this head has no carriage rows to
    // end its train (which would leave it finished at once).
    head->龙头携带列车 = 100000;
    head->龙头状态改变 = [this](State s, float v) { changes.push_back({s, v}); };
  }
  float Speed() { return head->Get龙头加速().second; }

  战场管理* battle = nullptr;
  龙头* head = nullptr;
  std::vector<std::pair<State, float>> changes;
};

TEST_F(HeadSpeedTest, AnEmptyListRunsOneSamplePerSixtiethOfASecond) {
  EXPECT_NEAR(Speed(), 1, 1e-5f);
  EXPECT_EQ(head->cur状态, State::正常);
  ctx().time().set_fixedFrameStep(1.f / 30.f);
  Frames(1);
  EXPECT_NEAR(Speed(), 2, 1e-5f) << "at 30 frames a second, two samples a frame";
}

TEST_F(HeadSpeedTest, SummedFactorsAndTheirStates) {
  struct Case {
    std::vector<龙头::速度项> list;
    bool afraid;
    float speed;
    State state;
  };
  const Case cases[] = {
      {{{"暴怒", 1, {1, 1}}, {"路径减速", 1, {-1, 0.5f}}}, false, 1.5f, State::加速},
      {{{"暴怒", 1, {1, 1}}, {"路径减速", 1, {-1, 0.5f}}}, true, 0.5f, State::减速},
      {{{"a", 1, {-1, 0.5f}}, {"b", 1, {-1, 0.75f}}}, false, 0, State::减速},  // clamped at 0
      {{{"a", 1, {1, 0.5f}}, {"b", 1, {-1, 0.5f}}}, false, 1, State::正常},
      // An expired entry not yet removed still counts in the sum.
      {{{"a", 0, {1, 1}}}, false, 2, State::加速},
  };
  for (const Case& c : cases) {
    head->龙头速度计算 = c.list;
    head->恐惧 = c.afraid;
    EXPECT_NEAR(Speed(), c.speed, 1e-5f);
    EXPECT_EQ(head->cur状态, c.state);
  }
}

TEST_F(HeadSpeedTest, TheLastLiveOverrideWinsUnscaledByTheFrame) {
  struct Case {
    float value;
    std::string key;
    State state;
  };
  const Case cases[] = {{-2, "k", State::击退}, {3, "k", State::加速}, {0.5f, "k", State::减速},
                        {1, "k", State::正常},  {0, "k", State::眩晕}};
  for (const Case& c : cases) {
    head->Set龙头状态(State::正常, 1);
    head->龙头速度计算 = {{"暴怒", 5, {1, 1}}, {c.key, 5, {0, c.value}}};
    auto [key, speed] = head->Get龙头加速();
    EXPECT_EQ(key, c.key);
    EXPECT_FLOAT_EQ(speed, c.value);
    EXPECT_EQ(head->cur状态, c.state) << c.value;
  }
  // "释放技能" holding the head still leaves the state as it was.
  head->Set龙头状态(State::加速, 2);
  head->龙头速度计算 = {{"释放技能", 5, {0, 0}}};
  EXPECT_FLOAT_EQ(Speed(), 0);
  EXPECT_EQ(head->cur状态, State::加速);
  // An override whose time is up no longer wins.
  head->龙头速度计算 = {{"暴怒", 5, {1, 1}}, {"k", 0, {0, 0}}};
  EXPECT_NEAR(Speed(), 2, 1e-5f);
}

TEST_F(HeadSpeedTest, SameKeyReplacesAndHoldsAreProtected) {
  head->龙头加速("路径加速", 1, 2);
  head->龙头加速("路径加速", 0.5f, 4);
  ASSERT_EQ(head->龙头速度计算.size(), 1u);
  EXPECT_FLOAT_EQ(head->龙头速度计算[0].t2, 4);
  head->set几秒后恢复加速("路径减速", 0.3f, 1);
  EXPECT_EQ(head->龙头速度计算.back().t3, (std::pair<int, float>{-1, 0.3f}));

  head->紧固("熊猫眩晕", 1);
  EXPECT_TRUE(head->冻结保护);
  head->紧固("灵光眩晕", 1);  // another key while protected: ignored
  EXPECT_EQ(head->龙头速度计算.size(), 3u);
  head->龙头击退("灵蝶击退", -3, 0.5f);
  EXPECT_TRUE(head->冻结击退保护);
  EXPECT_EQ(head->龙头速度计算.back().t3, (std::pair<int, float>{0, -3}));
  // The knock-back came later in the list: it wins over the freeze.
  EXPECT_FLOAT_EQ(Speed(), -3);
  EXPECT_EQ(head->cur状态, State::击退);
}

TEST_F(HeadSpeedTest, AHoldStopsTheHeadWhileTheListStillRunsDown) {
  head->紧固("熊猫眩晕", 0.25f);
  head->龙头加速("暴怒", 1, 0.25f);
  battle->all龙头.push_back(head);
  const float before = head->龙头Index;
  int frames = 0;
  while (!head->龙头速度计算.empty() && frames < 30) {
    Frames(1);
    ++frames;
    EXPECT_NE(head->龙头速度计算.size(), 1u) << "both entries of 0.25 s run out in the same frame";
    if (!head->龙头速度计算.empty()) {
      EXPECT_FLOAT_EQ(head->龙头Index, before) << "held: no movement step";
    }
  }
  EXPECT_NEAR(frames, 15, 1);
  Frames(1);
  EXPECT_GT(head->龙头Index, before);
}

TEST_F(HeadSpeedTest, BothProtectionsFillOneAccumulator) {
  battle->all龙头.push_back(head);
  head->紧固("熊猫眩晕", 1.f / 60.f);
  head->龙头击退("灵蝶击退", -1, 1.f / 60.f);
  // Once the overrides have run out both protections count on the shared
  // accumulator, so it fills twice as fast: the first ends after about half
  // of 保护时间, the second about 保护时间 after that.
  int firstOff = -1, secondOff = -1;
  for (int f = 1; f <= 200 && secondOff < 0; ++f) {
    Frames(1);
    const int off = (head->冻结保护 ? 0 : 1) + (head->冻结击退保护 ? 0 : 1);
    if (off >= 1 && firstOff < 0) firstOff = f;
    if (off == 2) secondOff = f;

  }
  EXPECT_NEAR(firstOff, 31, 2);
  EXPECT_NEAR(secondOff - firstOff, 60, 2);
}

TEST_F(HeadSpeedTest, StateChangesAnimateAndAreAnnounced) {
  head->Set龙头状态(State::加速, 2);
  head->Set龙头状态(State::加速, 2);  // the same state: nothing
  head->Set龙头状态(State::眩晕, 0);
  head->Set龙头状态(State::正常, 1);
  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes[0].first, State::加速);
  EXPECT_EQ(changes[1].first, State::眩晕);
  EXPECT_EQ(changes[2], (std::pair<State, float>{State::正常, 1}));
  EXPECT_EQ(head->curState, LoongState::普通);
}

TEST_F(HeadSpeedTest, RageBeforeTheFirstSegmentQueuesNoRecolouring) {
  head->Set龙头状态(State::加速, 2);
  EXPECT_EQ(head->curState, LoongState::生气);
  EXPECT_TRUE(head->变身任务.empty()) << "no segment yet: the first one takes the angry look when it comes";
  // Slowing down from rage keeps the angry look; only 正常 restores it.
  head->Set龙头状态(State::减速, 0.5f);
  EXPECT_EQ(head->curState, LoongState::生气);
  head->Set龙头状态(State::正常, 1);
  EXPECT_EQ(head->curState, LoongState::普通);
}

TEST_F(HeadSpeedTest, KnockBackDrivesTheHeadBackward) {
  battle->all龙头.push_back(head);
  Frames(30);
  const float at = head->龙头Index;
  ASSERT_GT(at, 20);
  head->龙头击退("灵蝶击退", -2, 0.2f);
  Frames(5);
  EXPECT_LT(head->龙头Index, at);
}

}  // namespace
