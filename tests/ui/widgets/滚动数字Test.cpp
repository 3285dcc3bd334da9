/*
 * Exercises rolling numbers from the bottom up: a counter that slides a strip by one slot per
 * step, a single digit strip, composites that line up one strip per character, the number
 * formatter, and a picture strip. Tests set a start value with SetUp, give a target with Run and
 * then advance frames, because a roll progresses only as game time passes. The counter reports
 * what it draws through a callback into the fixture, while digit strips are read back from their
 * three texts, the middle one being the current value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/CompNumberRun.h"
#include "ui/widgets/CompNumberTextRun.h"
#include "ui/widgets/NumberRun.h"
#include "ui/widgets/NumberRunImage.h"
#include "ui/widgets/NumberRunTran.h"
#include "ui/widgets/数字格式.h"

namespace {

// strip_ and slots_ belong to the whole fixture: a further Counter call replaces strip_ but keeps
// appending to slots_, so tests that build several counters clear the record before they read it.
class 滚动数字Test : public test::UiKitTest {
 protected:
  // A counter whose strip is a child; the slots it draws are recorded.
  NumberRunTran* Counter(int min = 0, int max = 999999999) {
    eng::RectTransform* root = Element({0, 0});
    strip_ = test::MakeRect("条", root->gameObject(), {100, 300});
    auto* c = root->gameObject()->AddComponent<NumberRunTran>();
    c->Rect.Set(strip_);
    c->PerMove = 100;
    c->最小值 = min;
    c->最大值 = max;
    c->Call = [this](int slot, int v) { slots_.push_back({slot, v}); };
    return c;
  }
  // The current-value slots drawn so far.
  std::vector<int> Shown() const {
    // A draw reports three slots: 0 for the value before, 1 for the current one and 2 for the
    // value after. Keeping slot 1 alone gives the sequence of values passed.
    std::vector<int> out;
    for (auto [slot, v] : slots_)
      if (slot == 1) out.push_back(v);
    return out;
  }
  // The steps until the counter rests (at most ten seconds).
  static void UntilDone(NumberRunTran* c) {
    // Waits for both the finished flag and the target value, and gives up after 600 frames, so a
    // counter that never rests fails the caller's expectation instead of hanging the run.
    for (int i = 0; i < 600 && (!c->动画完成 || c->cur != c->Target); ++i) Frames(1);
  }

  // A digit strip with three texts under a moving child.
  static NumberRun* Digit(eng::GameObject* parent, const std::string& name = "数字") {
    // The strip is 180 high and holds three texts of 60, so a PerMove of 60 shifts it by exactly
    // one text.
    eng::GameObject* g = test::MakeRect(name, parent, {40, 60})->gameObject();
    auto* n = g->AddComponent<NumberRun>();
    eng::RectTransform* strip = test::MakeRect("条", g, {40, 180});
    n->Rect.Set(strip);
    n->PerMove = 60;
    for (int i = 0; i < 3; ++i)
      n->ListZiText.emplace_back(test::MakeRect("字" + std::to_string(i), strip->gameObject(), {40, 60})
                                     ->gameObject()
                                     ->AddComponent<eng::Text>());
    return n;
  }
  static std::vector<std::string> Texts(NumberRun* n) {
    std::vector<std::string> out;
    for (auto& r : n->ListZiText) out.push_back(r.Get(n)->text());
    return out;
  }

  // A composite number whose strip template is an inactive child.
  template <class Comp>
  Comp* Composite() {
    eng::RectTransform* root = Element({0, 0}, {300, 60});
    auto* c = root->gameObject()->AddComponent<Comp>();
    NumberRun* tpl = Digit(root->gameObject(), "模板");
    tpl->gameObject()->SetActive(false);
    c->baseNum.Set(tpl);
    return c;
  }
  template <class Comp>
  static std::string Reads(Comp* c) {
    std::string out;
    // Joins the middle text of the active strips in list order; hidden strips and empty references
    // add nothing, so the result is what a player would read.
    for (auto& r : c->listNumbers)
      if (r && r->gameObject()->activeSelf()) out += Texts(r.Get())[1];
    return out;
  }

  eng::RectTransform* strip_ = nullptr;
  std::vector<std::pair<int, int>> slots_;
};

TEST_F(滚动数字Test, SlotsWrapAtTheLimits) {
  // With limits 1 to 10 the neighbours wrap: after 10 comes 1, and before 1 comes 10. Once both
  // limit flags are off, the value before 1 is plainly 0.
  NumberRunTran* c = Counter(1, 10);
  c->SetUp(10);
  EXPECT_EQ(slots_, (std::vector<std::pair<int, int>>{{0, 9}, {1, 10}, {2, 1}}));
  slots_.clear();
  c->SetUp(1);
  EXPECT_EQ(slots_, (std::vector<std::pair<int, int>>{{0, 10}, {1, 1}, {2, 2}}));
  c->最小值限制 = c->最大值限制 = false;
  slots_.clear();
  c->SetUp(1);
  EXPECT_EQ(slots_, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
}

TEST_F(滚动数字Test, FarRollsJumpByAShareOfTheDistance) {
  struct Row {
    int n几步, from, to;
    std::vector<int> passes;
  };
  // A step covers the remaining distance divided by n几步, rounded down but at least 1. From 1 to 13
  // in fifths: 12/5 gives 2, so 3; 10/5 gives 2, so 5; 8/5 gives 1, so 6, and from there it goes
  // one by one. A step count of 1 covers the whole distance at once.
  const std::vector<Row> rows = {
      {5, 1, 13, {3, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
      {5, 13, 1, {11, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {5, 4, 6, {5, 6}},
      {0, 0, 7, {7}},  // a step count of 0 is taken as 1
      {-2, 0, 3, {3}},
  };
  for (const Row& r : rows) {
    NumberRunTran* c = Counter();
    c->n几步 = r.n几步;
    c->SetUp(r.from);
    // SetUp has already drawn the start value; clearing here leaves only the values passed by the
    // roll.
    slots_.clear();
    c->Run(r.to);
    UntilDone(c);
    EXPECT_EQ(Shown(), r.passes) << r.from << " to " << r.to << " in steps of 1/" << r.n几步;
    EXPECT_EQ(c->cur, r.to);
  }
}

TEST_F(滚动数字Test, TheSpeedTableChoosesTheStepTimeByDistance) {
  struct Row {
    int distance;
    float time;
  };
  // A table entry applies to distances below its bound: 3 is under 5 and takes 0.05, while 5
  // itself falls to the next entry and takes 0.2. A distance of 30 exceeds both bounds and keeps
  // the last entry's time. Without a table the step takes 0.1.
  for (const Row& r : std::vector<Row>{{3, 0.05f}, {10, 0.2f}, {30, 0.2f}, {5, 0.2f}}) {
    NumberRunTran* c = Counter();
    c->变速Run = {{5, 0.05f}, {20, 0.2f}};
    c->SetUp(0);
    c->Run(r.distance);
    EXPECT_FLOAT_EQ(c->curMoveTime, r.time) << "distance " << r.distance;
  }
  NumberRunTran* plain = Counter();
  plain->SetUp(0);
  plain->Run(3);
  EXPECT_FLOAT_EQ(plain->curMoveTime, 0.1f);
}

TEST_F(滚动数字Test, AStepMovesTheStripOneSlotOnGameTimeAndPutsItBack) {
  NumberRunTran* c = Counter();
  c->SetUp(4);
  c->Run(5);
  EXPECT_FALSE(c->动画完成);
  // A default step of 0.1 s lasts six frames, so after three of them the strip has moved 50 of its
  // 100 units.
  Frames(3);
  EXPECT_NEAR(strip_->anchoredPosition().y, 50.f, 1e-3f) << "half a slot in half the step";
  // A time scale of 0 stops the roll in mid-step without losing its place; the three frames after
  // the pause finish the same step.
  ctx().time().set_timeScale(0.f);
  Frames(10);
  EXPECT_NEAR(strip_->anchoredPosition().y, 50.f, 1e-3f) << "halted in a pause";
  ctx().time().set_timeScale(1.f);
  Frames(3);
  EXPECT_EQ(c->cur, 5);
  EXPECT_TRUE(c->动画完成);
  // The strip returns to 0 once the step ends, because the slots are redrawn around the new value;
  // left displaced, it would drift further with each step.
  EXPECT_FLOAT_EQ(strip_->anchoredPosition().y, 0.f);
}

TEST_F(滚动数字Test, ASidewaysCounterMovesLeftWhenRollingUp) {
  NumberRunTran* c = Counter();
  c->横向 = true;
  c->SetUp(0);
  c->Run(1);
  Frames(3);
  EXPECT_NEAR(strip_->anchoredPosition().x, -50.f, 1e-3f);
  // The new target arrives in mid-step and lies below the counter's minimum of 0. It still comes
  // to rest at -5, so that minimum does not clamp the target.
  c->Run(-5);
  UntilDone(c);
  EXPECT_EQ(c->cur, -5);
}

TEST_F(滚动数字Test, RunOrSetUpShowsAtOnceAfterEachEnabling) {
  NumberRunTran* c = Counter();
  // The first call after an enabling writes the value directly, and later calls roll. Switching
  // the object off and on restores the direct form, so a reopened screen does not roll from an old
  // number.
  c->RunOrSetUp(8);
  EXPECT_EQ(c->cur, 8) << "first time: shown at once";
  c->RunOrSetUp(9);
  EXPECT_EQ(c->cur, 8) << "then it rolls";
  UntilDone(c);
  c->gameObject()->SetActive(false);
  c->gameObject()->SetActive(true);
  c->RunOrSetUp(2);
  EXPECT_EQ(c->cur, 2);
}

TEST_F(滚动数字Test, ANewTargetDuringARollIsWhereItComesToRest) {
  NumberRunTran* c = Counter();
  c->SetUp(0);
  c->Run(6);
  // Eight frames end inside the second step, so the target changes while the strip is moving. The
  // 30 frames after the rest prove that no leftover step carries it on.
  Frames(8);
  c->Run(2);
  UntilDone(c);
  Frames(30);
  EXPECT_EQ(c->cur, 2);
}

TEST_F(滚动数字Test, ADigitRollsThroughEveryDigitAndNeverWraps) {
  NumberRun* d = Digit(canvas_->gameObject());
  d->SetUp(9);
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"8", "9", "0"}));
  std::vector<int> passed;
  // From 9 to 0 the short way would be a single wrapping step, but the digit walks down through 8,
  // 7 and so on. Only the neighbouring texts wrap, which is why 0 is drawn after 9.
  d->Run(0);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    if (passed.empty() || passed.back() != d->cur) passed.push_back(d->cur);
  }
  EXPECT_EQ(passed, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(Texts(d), (std::vector<std::string>{"9", "0", "1"}));
  // A string fills the three texts alike, so a point looks the same wherever the strip stands, and
  // cur reads 0.
  d->SetUp(std::string("."));
  EXPECT_EQ(Texts(d), (std::vector<std::string>{".", ".", "."}));
  EXPECT_EQ(d->cur, 0);
  EXPECT_EQ(NumberRun::calInt(9, true), 0);
  EXPECT_EQ(NumberRun::calInt(0, false), 9);
}

TEST_F(滚动数字Test, CompositeShowsOneStripPerFigureAndHidesTheRest) {
  CompNumberRun* c = Composite<CompNumberRun>();
  c->SetUp(1234);
  EXPECT_EQ(Reads(c), "1234");
  // Going from four figures to two hides the surplus strips but keeps them in the list, so its
  // length stays 4 and only the active ones count for the reading.
  c->SetUp(56);
  EXPECT_EQ(Reads(c), "56");
  EXPECT_EQ(c->listNumbers.size(), 4u) << "strips are kept once taken";
}

TEST_F(滚动数字Test, CompositeRollAfterItsDelayKeepsTheStripsInFront) {
  CompNumberRun* c = Composite<CompNumberRun>();
  c->SetUp(1234);
  // Unlike SetUp, Run hides no strip when the new number is shorter: the two in front roll to 0
  // and the result reads 0056. A longer number takes further strips, so 123456 ends with six.
  c->Run(56);
  Seconds(0.45f);
  EXPECT_EQ(Reads(c), "1234") << "waits 0.5 s first";
  Seconds(3.f);
  EXPECT_EQ(Reads(c), "0056");
  c->Run(123456);
  Seconds(3.f);
  EXPECT_EQ(Reads(c), "123456") << "new strips are taken for longer numbers";
}

TEST_F(滚动数字Test, FormattedCompositeRollsFiguresAndKeepsThePoint) {
  CompNumberTextRun* c = Composite<CompNumberTextRun>();
  c->SetUp(12.5f, "0.0");
  ASSERT_EQ(c->listNumbers.size(), 4u);
  EXPECT_EQ(Reads(c), "12.5");
  // The point occupies a strip of its own at index 2, so "12.5" needs four strips, not three.
  EXPECT_EQ(Texts(c->listNumbers[2].Get()), (std::vector<std::string>{".", ".", "."}));
  // With no delay the two seconds below belong entirely to the roll.
  c->滚动延迟 = 0;
  // "3.7" has three characters for four strips and is lined up from the right: the point stays at
  // index 2, 3 and 7 land on either side of it, and the leading strip rolls to 0.
  c->Run(3.7f, "0.0");
  Seconds(2.f);
  EXPECT_EQ(Reads(c), "03.7");
  EXPECT_EQ(c->listNumbers[0]->cur, 0);
  EXPECT_EQ(c->listNumbers[1]->cur, 3);
  EXPECT_EQ(c->listNumbers[3]->cur, 7);
}

TEST_F(滚动数字Test, NumbersAreWrittenWithTheScreensFormats) {
  struct Row {
    double v;
    std::string format, text;
  };
  // A "0" forces a digit and "#" drops an empty one, so 7 with "00" gives 07 while 2 with "0.##"
  // gives 2. Percent multiplies by 100 before rounding: 0.256 becomes 25.6 and then 26%. Literal
  // characters such as x pass through, and an empty format writes the plain number.
  const std::vector<Row> rows = {
      {12.5, "0.0", "12.5"},   {3.75, "0.0", "3.8"},     {-3.75, "0.0", "-3.8"}, {0.5, "0.##", "0.5"},
      {2, "0.##", "2"},        {1234567, "#,##0", "1,234,567"}, {0.256, "0%", "26%"}, {7, "00", "07"},
      {1234.5, "N1", "1,234.5"}, {2.345, "F2", "2.35"},   {5, "F0", "5"},         {12.5, "", "12.5"},
      {3, "x0", "x3"},
  };
  for (const Row& r : rows) EXPECT_EQ(格式化数字(r.v, r.format), r.text) << r.v << " with " << r.format;
}

TEST_F(滚动数字Test, PictureStripTakesTheValueOfItsKey) {
  eng::RectTransform* root = Element();
  eng::RectTransform* strip = test::MakeRect("条", root->gameObject(), {40, 60}, {0, 30});
  auto* n = root->gameObject()->AddComponent<NumberRunImage>();
  n->Rect.Set(strip);
  // The key 二 appears twice with values 2 and 9; the lookup stops at the first, so 2 wins. A key
  // that is not in the list gives 0 rather than keeping the previous value.
  n->ListZi = {{"一", {}, 1}, {"二", {}, 2}, {"二", {}, 9}};
  n->SetUp("二");
  EXPECT_EQ(n->cur, 2) << "the first entry of the key";
  // The strip was created 30 units off, so a position of 0 proves that SetUp also puts it back to
  // rest.
  EXPECT_EQ(strip->anchoredPosition(), eng::Vec2(0, 0));
  n->SetUp("三");
  EXPECT_EQ(n->cur, 0);
}

}  // namespace
