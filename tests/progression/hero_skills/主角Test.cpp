/*
 * Drives the hero page and the star-up window through their UI objects and checks the player
 * record, both live and as saved. The fixture begins with hero 100 in use at level 0; a test then
 * sets fragments and money, opens a window, presses a part or calls a handler, and reads back
 * levels and amounts. The amounts go in before the window is set up, since unlocking and the
 * choice of button happen there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogs/通用提示.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/装备界面.h"
#include "progression/hero_skills/Comp角色.h"
#include "progression/hero_skills/主角技能界面.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"

// The hero roster of the character screen and the star-up window, with
// the shipped hero table.
namespace {

using test::UiDriver;

class 主角Test : public test::ProgressionTest {
 protected:
  // Animations are off so that one frame after opening is enough to look at a window; the list
  // test turns them back on for one pass.
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    user().CurUser = 100;
    user().UserLevel = {{100, 0}};
  }
  static void Fragments(int hero, int n) {
    // Set主角碎片 takes a change, not a total, so the difference is passed: going from 30 to 29 hands
    // it -1.
    UserHelp::Instance().Set主角碎片(hero, n - UserHelp::Instance().Get主角碎片(hero));
  }
  static void Hold(货币枚举 c, int n) { user().添加保存D(static_cast<int>(c), n - UserHelp::Instance().Get货币(c)); }
  装备界面* OpenSkins() {
    auto* w = mgr_->OpenWindow<装备界面>();
    Frames(1);
    w->切换皮肤界面();
    Frames(1);
    return w;
  }
  static Comp角色* Card(装备界面* w, int id) {
    for (Comp角色* c : w->角色Pool)
      if (c->CurId == id) return c;
    return nullptr;
  }
  eng::Json Saved() {
    // Reads the stored text, not the live User, so a change that was made but not saved shows up
    // as missing.
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
};

TEST_F(主角Test, ALockedHeroUnlocksWithItsFragmentsWhenThePageIsBuilt) {
  // 30 fragments is the price and 29 is one short, so the two heroes sit on either side of the
  // limit. Nothing is pressed: opening the page does the unlocking.
  Fragments(200, 30);
  Fragments(300, 29);
  装备界面* w = OpenSkins();
  ASSERT_EQ(w->角色Pool.size(), 3u);
  EXPECT_EQ(UserHelp::Instance().Get主角等级(200), 0);
  EXPECT_EQ(UserHelp::Instance().Get主角碎片(200), 0);
  EXPECT_TRUE(UserHelp::Instance().Get拥有武器(1100)) << "its weapon comes with it";
  // A locked hero reads as level -1; 0 already means unlocked.
  EXPECT_EQ(UserHelp::Instance().Get主角等级(300), -1);
  Comp角色* locked = Card(w, 300);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->gameObject()->parent(), w->Tran未解锁.Get(w));
  EXPECT_EQ(locked->slider.Get(locked)->text(), "29/30");
  // Saved with the spent fragments.
  bool found = false;
  const eng::Json saved = Saved();
  for (const auto& e : saved["UserLevel"])
    if (e["t1"].get<int>() == 200) found = true;
  EXPECT_TRUE(found);
}

TEST_F(主角Test, SelectingAHero) {
  Fragments(200, 30);
  装备界面* w = OpenSkins();
  Press(Card(w, 300)->gameObject());
  EXPECT_EQ(Toast(), "完成关卡获得碎片解锁");
  EXPECT_EQ(user().CurUser, 100);
  Press(Card(w, 200)->gameObject());
  EXPECT_EQ(user().CurUser, 200);
  EXPECT_EQ(Saved()["CurUser"].get<int>(), 200);
  EXPECT_TRUE(Card(w, 200)->使用中.Get(Card(w, 200))->activeSelf());
}

// Hero 100's first step asks 1000 gold and 5 of its fragments.
TEST_F(主角Test, StarUpChecksEveryCostThenSpendsAndRaisesInOneSave) {
  // One gold short, one fragment short, then the exact price: having just enough counts as enough,
  // and leaves 0 of both.
  struct Case {
    int gold, fragments;
    bool raised;
  } cases[] = {{999, 5, false}, {1000, 4, false}, {1000, 5, true}};
  for (const Case& c : cases) {
    user().UserLevel = {{100, 0}};
    Hold(货币枚举::金币, c.gold);
    Fragments(100, c.fragments);
    auto* w = mgr_->OpenWindow<主角技能界面>();
    w->SetUp();
    Frames(1);
    ASSERT_TRUE(w->当前Data);
    EXPECT_EQ(eng::UiQuery::IsActive(w->升星按钮.Get(w)), c.raised) << c.gold << "/" << c.fragments;
    EXPECT_EQ(eng::UiQuery::IsActive(w->灰色按钮.Get(w)), !c.raised);
    // Called directly because the button is hidden in the short cases: the handler has to refuse
    // by its own check.
    w->升星OnClick();
    EXPECT_EQ(UserHelp::Instance().Get主角等级(100), c.raised ? 1 : 0);
    EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), c.raised ? 0 : c.gold);
    EXPECT_EQ(UserHelp::Instance().Get主角碎片(100), c.raised ? 0 : c.fragments);
    if (c.raised) {
      const eng::Json saved = Saved();
      for (const auto& e : saved["UserLevel"])
        if (e["t1"].get<int>() == 100) {
          EXPECT_EQ(e["t2"].get<int>(), 1) << "saved with the spend";
        }
    }
    w->CloseWindow();
    Frames(1);
  }
}

TEST_F(主角Test, AtTheLastStepThereIsNoButtonAndNoPrice) {
  // Level 99 has no next step, so 当前Data is null. The gold is plentiful, which rules out a short
  // purse as the reason for the missing button.
  user().UserLevel = {{100, 99}};
  Hold(货币枚举::金币, 100000);
  auto* w = mgr_->OpenWindow<主角技能界面>();
  w->SetUp();
  Frames(1);
  EXPECT_FALSE(w->当前Data);
  EXPECT_TRUE(eng::UiQuery::IsActive(w->没有按钮.Get(w)));
  EXPECT_FALSE(eng::UiQuery::IsActive(w->升星按钮.Get(w)));
  EXPECT_FALSE(eng::UiQuery::IsActive(w->灰色按钮.Get(w)));
  EXPECT_FALSE(eng::UiQuery::IsActive(w->价格.Get(w)));
  w->升星OnClick();
  EXPECT_EQ(UserHelp::Instance().Get主角等级(100), 99);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), 100000);
}

// A star-up that finds a cost short spends nothing and says so at info: a
// player short of money is no fault.
TEST_F(主角Test, AStarUpShortOfACostSpendsNothingAndLogsNoError) {
  // Each case is one unit short in a single cost and exact in the other two, so the logged line
  // shows which check stopped it.
  struct Case {
    int fragments, gold, jade;
    const char* line;
  } cases[] = {{4, 1000, 20, "临时发现碎片不足！"}, {5, 999, 20, "临时发现金币不足！"}, {5, 1000, 19, "临时发现钻石不足！"}};
  角色主角技能Data step;
  step.角色 = 100;
  step.level = 1;
  step.材料1 = 100;
  step.材料1Count = 5;
  step.金币 = 1000;
  step.钻石 = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Fragments(100, c.fragments);
    Hold(货币枚举::金币, c.gold);
    Hold(货币枚举::灵玉, c.jade);
    // Starts after the amounts are set and is new for each case, so a line from an earlier case
    // cannot satisfy this one.
    eng::LogCapture log;
    EXPECT_FALSE(主角技能界面::升星(step));
    bool info = false;
    for (const auto& [level, text] : log.Entries()) {
      EXPECT_NE(level, eng::LogLevel::Error) << text;
      if (text == c.line) info = level == eng::LogLevel::Info;
    }
    EXPECT_TRUE(info);
    EXPECT_EQ(UserHelp::Instance().Get主角等级(100), 0);
    EXPECT_EQ(UserHelp::Instance().Get主角碎片(100), c.fragments);
    EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), c.gold);
    EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::灵玉), c.jade);
  }
}

// The star-up list opens at its first step, with the window's opening
// animation (the body grows from nothing) and without, the first time and
// when reopened over rows taken back to the pool, and after a star-up
// refills it.
TEST_F(主角Test, TheStarUpListOpensAtItsFirstStep) {
  // Enough for both passes: each stars up once from level 0, so 2000 gold and 10 fragments are
  // spent in total.
  Hold(货币枚举::金币, 100000);
  Fragments(100, 100);
  // An ASSERT in here leaves the lambda, not the test. Corner 1 is the top left, so the first
  // row's top edge must meet the viewport's, and a normalized position of 1 is the top of the
  // scroll range.
  auto firstRowAtTop = [](主角技能界面* w, const char* when) {
    SCOPED_TRACE(when);
    eng::Canvas::ForceUpdateCanvases();
    eng::GameObject* content = w->tran技能节点.Get(w);
    ASSERT_NE(content, nullptr);
    auto* scroll = content->parent()->GetComponent<eng::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_FALSE(w->allComp.empty());
    const float viewTop = scroll->viewRect()->GetWorldCorners()[1].y;
    const float rowTop = w->allComp.front()->GetComponent<eng::RectTransform>()->GetWorldCorners()[1].y;
    EXPECT_NEAR(rowTop, viewTop, 0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-3f);
    EXPECT_GT(scroll->contentBounds().height, scroll->viewBounds().height + 1) << "the list is long enough to scroll";
  };
  for (bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "animated" : "at once");
    Animations(animated);
    user().UserLevel = {{100, 0}};
    for (int open = 0; open < 2; ++open) {
      auto* w = mgr_->OpenWindow<主角技能界面>();
      w->SetUp();
      // Gives the opening animation time to end; while the body grows, the world corners move with
      // it.
      Frames(90);
      firstRowAtTop(w, open == 0 ? "first open" : "reopened");
      if (open == 0) {
        w->升星OnClick();
        Frames(5);
        firstRowAtTop(w, "after a star-up");
      }
      w->CloseWindow();
      Frames(90);
    }
  }
}

}  // namespace
