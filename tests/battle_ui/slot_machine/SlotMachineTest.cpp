/*
 * Opens the slot machine window on a running level and checks its roll, its stop, the change to
 * the dragon heads and the battle speed around it. SetUp brings a level to the point where dragon
 * heads exist; the tests then open the window and move it on with frames, taps or direct calls.
 * The window's 老虎机状态 is 0 while it rolls, 1 once it has stopped on 结果 and 2 once the element has
 * been applied. The roll tests work out the expected element from target, so they hold for
 * whichever element was rolled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/ui/Canvas.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙头像和属性.h"
#include "battle/战场管理.h"
#include "battle_ui/slot_machine/老虎机变化界面.h"
#include "config/dragon_tables/龙配置.h"
#include "config/neighbours/战斗界面接口.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/UiQuery.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"
#include "tests/support/UiDriver.h"

// The slot machine of the chaos affix that re-rolls the dragons' element,
// opened as the affix opens it, on a running level.
namespace {

class SlotMachineTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    b = Battle();
    ASSERT_NE(b, nullptr);
    b->开始战场(1010).Forget();
    // The level start is not awaited, so frames run until the first head appears; the limit is 600
    // frames, 10 s at 60 a second.
    for (int i = 0; i < 600 && b->all龙头.empty(); ++i) Frames(1);
    ASSERT_FALSE(b->all龙头.empty()) << "the level began";
    ASSERT_EQ(Scale(), 1.f);
  }
  float Scale() { return ctx().time().timeScale(); }
  老虎机变化界面* Open() {
    eng::Seam<战斗界面接口>::Get().打开老虎机变化界面();
    return M1::Window管理器::Instance()->getWindow<老虎机变化界面>("老虎机变化界面");
  }
  bool Shown(老虎机变化界面* w) { return w && w->gameObject()->activeSelf(); }
  // Every dragon head's element.
  bool AllHeadsAre(属性 e) {
    // A head without a config counts as a mismatch. An empty list would pass, which the check in
    // SetUp rules out.
    for (龙头* h : b->all龙头)
      if (!h->龙配置 || h->龙配置->属性 != e) return false;
    return true;
  }
  void SetHeads(属性 e) {
    for (龙头* h : b->all龙头) h->龙配置->属性 = e;
  }
  // The element named by the cell that sits nearest the window's centre.
  std::string ElementAtCentre(老虎机变化界面* w) {
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 centre = eng::UiQuery::ScreenCenterOf(w->最近.Get(w));
    float best = 1e9f;
    std::string name;
    for (const auto& r : w->allItem) {
      eng::GameObject* cell = r.Get(w);
      const eng::Vec2 c = eng::UiQuery::ScreenCenterOf(cell);
      // Horizontal and vertical distance are added. On a tie the earlier cell of allItem wins,
      // since the best is replaced by a smaller distance only.
      const float d = std::abs(c.y - centre.y) + std::abs(c.x - centre.x);
      if (d < best) {
        best = d;
        name = eng::UiQuery::TextOf(cell->FindChild("文字"));
      }
    }
    return name;
  }
  // A tap anywhere on the window.
  void Tap(老虎机变化界面* w) { test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(w->主体.Get(w))); }
  static std::string Name(属性 e) { return std::string(cfg::EnumName(e)); }
  战场管理* b = nullptr;
};

TEST_F(SlotMachineTest, TheRollRunsOnRealTimeUnderItsPauseStopsOnTheResultAndAppliesItAfterThreeSeconds) {
  // A speed other than 1, so that the last check can tell a restored battle speed from a plain
  // reset to 1.
  b->游戏倍数 = 2;
  老虎机变化界面* w = Open();
  ASSERT_TRUE(Shown(w));
  EXPECT_EQ(Scale(), 0.f) << "paused under 老虎机";
  ASSERT_EQ(w->老虎机状态, 0);
  EXPECT_GE(w->target, 10);
  EXPECT_LE(w->target, 14);
  // Portraits: one for the level's one dragon.
  int portraits = 0;
  for (const auto& r : w->all龙头) portraits += r.Get(w)->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(portraits, 1);
  const 属性 before = b->all龙头.front()->龙配置->属性;
  // The targets 10 to 14 cover the five element values once each: 10 % 5 + 1 = 1, up to 14 % 5 + 1
  // = 5.
  const 属性 expected = static_cast<属性>(w->target % 5 + 1);
  // The roll moves while the game stands still: a step every 0.2 s.
  Frames(30);
  EXPECT_EQ(w->老虎机状态, 0);
  EXPECT_GT(w->cur, 0);
  // Counts on from the 30 frames already run, so the total covers the whole roll; target 10 at 0.2
  // s a step takes about 120 frames.
  int frames = 30;
  while (w->老虎机状态 == 0 && frames < 600) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(w->老虎机状态, 1);
  EXPECT_NEAR(frames / 60.f, w->target * w->速度, 0.1f) << "one step per 0.2 s of real time";
  EXPECT_EQ(w->结果, expected);
  EXPECT_EQ(ElementAtCentre(w), Name(expected)) << "the strip stops on the rolled element";
  EXPECT_TRUE(w->确认光效.Get(w)->activeSelf());
  // Full size at the centre, smaller towards the far edge.
  float smallest = 1, largest = 0;
  for (const auto& r : w->allItem) {
    const float sc = r.Get(w)->transform().localScale().x;
    smallest = std::min(smallest, sc);
    largest = std::max(largest, sc);
  }
  EXPECT_NEAR(largest, 1.f, 0.02f);
  EXPECT_NEAR(smallest, w->最小big, 0.02f);
  EXPECT_EQ(w->描述字.Get(w)->显示文本(), "点击关闭界面");
  EXPECT_EQ(Scale(), 0.f);
  // If the roll lands on the element the dragon already has, the heads match before anything is
  // applied, and the check would mean nothing.
  if (before != expected) {
    EXPECT_FALSE(AllHeadsAre(expected)) << "nothing applied before the close";
  }
  // 170 frames are about 2.83 s, and the next 15 bring the total to 3.08 s, so the two checks
  // bracket the 3 s wait.
  Frames(170);
  EXPECT_TRUE(Shown(w)) << "3 s of real time not over yet";
  Frames(15);
  EXPECT_FALSE(Shown(w));
  EXPECT_EQ(w->老虎机状态, 2);
  EXPECT_TRUE(AllHeadsAre(expected));
  EXPECT_EQ(Scale(), 2.f) << "the battle's speed comes back";
}

TEST_F(SlotMachineTest, ATapDuringTheRollStopsOnTheSameElementAndASecondTapAppliesItOnce) {
  老虎机变化界面* w = Open();
  ASSERT_TRUE(Shown(w));
  const 属性 expected = static_cast<属性>(w->target % 5 + 1);
  Frames(20);
  ASSERT_EQ(w->老虎机状态, 0);
  Tap(w);
  ASSERT_EQ(w->老虎机状态, 1) << "stopped at once";
  EXPECT_EQ(w->cur, w->target);
  EXPECT_EQ(w->结果, expected);
  EXPECT_EQ(ElementAtCentre(w), Name(expected));
  EXPECT_TRUE(Shown(w));
  Frames(30);
  EXPECT_EQ(ElementAtCentre(w), Name(expected)) << "the strip stays at its stop";
  Tap(w);
  EXPECT_FALSE(Shown(w));
  EXPECT_EQ(w->老虎机状态, 2);
  EXPECT_TRUE(AllHeadsAre(expected));
  EXPECT_EQ(Scale(), 1.f);
  // The closing wait then finds the element applied and does nothing.
  const 属性 other = expected == 属性::木 ? 属性::金 : 属性::木;
  SetHeads(other);
  Frames(200);
  EXPECT_TRUE(AllHeadsAre(other));
  EXPECT_EQ(w->老虎机状态, 2);
}

TEST_F(SlotMachineTest, TheFiveElementsAreEquallyLikely) {
  老虎机变化界面* w = Open();
  ASSERT_NE(w, nullptr);
  // Six slots let the element values 1 to 5 serve as indexes; slot 0 stays unused.
  std::array<int, 6> seen{};
  constexpr int kRolls = 1000;
  for (int i = 0; i < kRolls; ++i) {
    // Starts a fresh roll on the window already open; the skip then ends it without running a
    // frame.
    w->SetUp();
    w->点击跳过状态();
    ASSERT_EQ(w->老虎机状态, 1);
    const int e = static_cast<int>(w->结果);
    ASSERT_GE(e, 1);
    ASSERT_LE(e, 5);
    ++seen[static_cast<size_t>(e)];
  }
  // Binomial(1000, 1/5): 200 ± 4.5 standard deviations.
  for (int e = 1; e <= 5; ++e) {
    EXPECT_GT(seen[static_cast<size_t>(e)], 140) << Name(static_cast<属性>(e));
    EXPECT_LT(seen[static_cast<size_t>(e)], 260) << Name(static_cast<属性>(e));
  }
}

TEST_F(SlotMachineTest, EachStopShowsItsElementAtTheCentre) {
  老虎机变化界面* w = Open();
  ASSERT_NE(w, nullptr);
  // Offsets 1 to 5 show 土 水 火 金 木; the resting strip shows 木.
  const char* const want[] = {"木", "土", "水", "火", "金", "木"};
  for (int m = 0; m <= 5; ++m) {
    w->target = m;
    w->Test();
    EXPECT_EQ(ElementAtCentre(w), want[m]) << "offset " << m;
  }
}

}  // namespace
