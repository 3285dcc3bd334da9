/*
 * Covers the radio button, a two-state toggle, a button that offers an ad or a share, and a button
 * that shrinks under a press. Radio buttons with the same Key form a group over MyEvent: a
 * selection raises an index under that key, and each button that has joined compares it with its
 * own. They are set up on the first frame, so the tests step one before they click. The ad button
 * picks its icon on activation, and the press button changes its scale over several frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/buttons/单选按钮.h"
#include "core/event_bus/MyEvent.h"
#include "engine/ui/Image.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/切换按钮.h"
#include "ui/widgets/广告改变Button.h"
#include "ui/widgets/异步Button.h"

namespace {


class 按钮Test : public test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // The selected look bounces through the framework's preset seam.
    ui层::安装();
  }
  // A radio button of the group "难度" with its two looks.
  单选按钮* Radio(int index, bool 执行 = true, bool 悬浮 = false) {
    eng::RectTransform* r = Element({0, 0}, {100, 40});
    // The object is off while its fields are filled, so activation finds the key, the index and
    // both looks in place.
    r->gameObject()->SetActive(false);
    auto* b = r->gameObject()->AddComponent<单选按钮>();
    b->Key = "难度";
    b->Index = index;
    b->执行单选 = 执行;
    b->悬浮动效 = 悬浮;
    // The selected look sits 12 units up, which gives the hover test a recorded place that differs
    // from zero.
    b->selectObj.Set(test::MakeRect("选中", r->gameObject(), {100, 40}, {0, 12})->gameObject());
    b->unSelectObj.Set(test::MakeRect("未选", r->gameObject(), {100, 40})->gameObject());
    r->gameObject()->SetActive(true);
    return b;
  }
  // Both looks are checked, so a button that shows the two at once counts as neither selected nor
  // unselected.
  static bool Selected(单选按钮* b) {
    return b->selectObj.Get(b)->activeSelf() && !b->unSelectObj.Get(b)->activeSelf();
  }
  static bool Unselected(单选按钮* b) {
    return !b->selectObj.Get(b)->activeSelf() && b->unSelectObj.Get(b)->activeSelf();
  }
};

TEST_F(按钮Test, AGroupSelectsOneButtonAndStartsWithTheFirst) {
  std::vector<单选按钮*> g = {Radio(0), Radio(1), Radio(2)};
  Frames(1);  // set-up on the first frame: button 0 selects itself
  EXPECT_TRUE(Selected(g[0]));
  EXPECT_TRUE(g[1]->selectObj.Get(g[1])->activeSelf()) << "set up after that raise: still its template look";
  g[2]->OnClick();
  EXPECT_TRUE(Selected(g[2]));
  EXPECT_TRUE(Unselected(g[0]) && Unselected(g[1]));
  // Deselecting one button clears the whole group; the selection does not go back to an earlier
  // button.
  g[1]->单选选择(false);
  for (auto* b : g) EXPECT_TRUE(Unselected(b)) << "-1 selects none";
}

TEST_F(按钮Test, AButtonThatDoesNotRaiseStillFollowsItsGroup) {
  单选按钮* a = Radio(0);
  单选按钮* mute = Radio(1, false);
  Frames(1);
  mute->OnClick();
  EXPECT_TRUE(Selected(a)) << "its click changes nothing";
  mute->单选选择(true);
  EXPECT_TRUE(Selected(mute)) << "单选选择 raises whatever 执行单选 says";
  a->OnClick();
  EXPECT_TRUE(Unselected(mute));
}

TEST_F(按钮Test, TheExtraLogicHearsEverySelectionState) {
  单选按钮* a = Radio(0);
  单选按钮* b = Radio(1);
  std::vector<bool> heard;
  // The callback gets the button's new state: true when index 1 is raised, false when index 0 is.
  b->单选额外逻辑 = [&](bool s) { heard.push_back(s); };
  Frames(1);
  b->OnClick();
  a->OnClick();
  EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "the first raise came before it joined";
}

TEST_F(按钮Test, WithoutFirstSelectionTheGroupStartsEmpty) {
  单选按钮* a = Radio(0);
  // Setting the flag after activation is early enough, because the first selection is made on the
  // first frame.
  a->禁止初始化 = true;
  单选按钮* b = Radio(1);
  Frames(1);
  EXPECT_FALSE(a->selectObj.Get(a)->activeSelf() && !a->unSelectObj.Get(a)->activeSelf());
  b->补缺补漏();
  EXPECT_EQ(a->记录点, eng::Vec2(0, 0));
}

TEST_F(按钮Test, TheSelectedLookBouncesInThenHovers) {
  单选按钮* first = Radio(0, true, true);
  单选按钮* other = Radio(1, true, true);
  Frames(1);
  EXPECT_EQ(first->记录点, eng::Vec2(0, 12)) << "the index-0 button takes its selected object's place";
  EXPECT_EQ(other->记录点, eng::Vec2(0, 0));
  other->OnClick();
  eng::GameObject* s = other->selectObj.Get(other);
  Seconds(0.45f);  // 轻微弹跳快 ends
  // After the 0.4 s bounce the object still has to travel from its place at y 12 down to 0, where
  // the hover begins.
  Seconds(0.3f);   // to local y 0
  EXPECT_NEAR(s->transform().localPosition().y, 0.f, 0.5f);
  float top = 0;
  // The hover swings, so the height at one moment says little; the largest value over 60 frames
  // gives the peak.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    top = std::max(top, s->GetComponent<eng::RectTransform>()->anchoredPosition().y);
  }
  EXPECT_NEAR(top, 6.f, 0.1f) << "swings its anchored y toward 6";
}

TEST_F(按钮Test, MovingToAnotherKeyLeavesTheOldGroup) {
  单选按钮* a = Radio(0);
  Frames(1);
  a->更新Key("别组");
  // Index -1 would unselect the button if it still listened to the old key; the same value under
  // the new key then does.
  M0::MyEvent::Instance().DoEvent("难度", -1);
  EXPECT_TRUE(Selected(a)) << "the old key does not reach it";
  M0::MyEvent::Instance().DoEvent("别组", -1);
  EXPECT_TRUE(Unselected(a));
}

TEST_F(按钮Test, AToggleFlipsOnClickAndTakesAState) {
  eng::RectTransform* r = Element();
  auto* t = r->gameObject()->AddComponent<切换按钮>();
  eng::GameObject* on = test::MakeRect("开", r->gameObject(), {10, 10})->gameObject();
  eng::GameObject* off = test::MakeRect("关", r->gameObject(), {10, 10})->gameObject();
  t->selectObj.Set(on);
  t->unSelectObj.Set(off);
  Frames(1);
  EXPECT_TRUE(off->activeSelf());
  EXPECT_FALSE(on->activeSelf());
  // A click flips the state, while 更新状态 below sets it outright. The toggle keeps its state in 选中
  // and needs no group.
  t->OnClick();
  EXPECT_TRUE(t->选中);
  EXPECT_TRUE(on->activeSelf());
  t->更新状态(false);
  EXPECT_TRUE(off->activeSelf());
}

class 广告按钮Test : public 按钮Test {
 protected:
  // Activation at the end picks the icon from the use count and the list, so a test has to set the
  // User data before this call.
  广告改变Button* Ad(std::vector<bool> uses) {
    eng::RectTransform* r = Element();
    r->gameObject()->SetActive(false);
    auto* b = r->gameObject()->AddComponent<广告改变Button>();
    img_ = test::MakeRect("图标", r->gameObject(), {10, 10})->gameObject()->AddComponent<eng::Image>();
    b->Image.Set(img_);
    b->广告图标 = "金币";
    b->分享图标 = "按钮_绿";
    b->cur目的 = 广告目的::刷新武器;
    b->广告或分享 = std::move(uses);
    r->gameObject()->SetActive(true);
    return b;
  }
  eng::Image* img_ = nullptr;
};

TEST_F(广告按钮Test, TheDaysUseCountChoosesAdOrShare) {
  struct Row {
    int watched;
    std::string icon;
    bool ad;
  };
  // The count indexes the list {false, true}: 0 gives false and the share icon, 1 gives true and
  // the ad icon, and 2 lies past the end and still shows the ad.
  for (const Row& r : std::vector<Row>{{0, "按钮_绿", false}, {1, "金币", true}, {2, "金币", true}}) {
    // The name has to match the purpose set in Ad(), or the count would not be found for this
    // button.
    User::Instance().当日广告数量 = {{"刷新武器", r.watched}};
    广告改变Button* b = Ad({false, true});
    EXPECT_EQ(img_->spriteKey(), r.icon) << r.watched << " watched";
    EXPECT_EQ(b->is广告或分享, r.ad);
  }
}

TEST_F(广告按钮Test, AFailedConditionShowsTheAdAndNewPlayersKeepTheirIcon) {
  User::Instance().当日广告数量.clear();
  广告改变Button* b = Ad({false});
  EXPECT_EQ(img_->spriteKey(), "按钮_绿");
  // Entry 0 of the list still says share; the failed condition overrides it.
  b->触发条件 = [] { return false; };
  b->更新检查条件();
  EXPECT_EQ(img_->spriteKey(), "金币");

  b->触发条件 = nullptr;
  b->判断新手 = true;
  Task数据::Instance().签到数据.emplace();  // the first day of the sign-in
  // With the condition gone the list would lead back to "按钮_绿", so an icon still at "金币" shows
  // that the check left it alone.
  b->更新检查条件();
  EXPECT_EQ(img_->spriteKey(), "金币") << "left as it was";
}

class 异步ButtonTest : public 按钮Test {
 protected:
  异步Button* Make() {
    eng::RectTransform* r = Element();
    auto* b = r->gameObject()->AddComponent<异步Button>();
    b->CallEvent.AddListener([this] { ++clicks_; });
    b->OnPointerClickDown.AddListener([this] { ++downs_; });
    b->OnPointerClickUp.AddListener([this] { ++ups_; });
    return b;
  }
  float Scale(异步Button* b) { return b->transform().localScale().x; }
  eng::PointerEventData e_;
  int clicks_ = 0, downs_ = 0, ups_ = 0;
};

TEST_F(异步ButtonTest, PressAndReleaseInOneFrameReportsOnceBackAtRest) {
  异步Button* b = Make();
  // No frame passes between these three calls, so the shrink has made just its first step when the
  // release comes. The down and click events fire inside the calls, while the up event waits until
  // the scale has returned to 1.
  b->OnPointerDown(e_);
  b->OnPointerUp(e_);
  b->OnPointerClick(e_);
  EXPECT_EQ(downs_, 1);
  EXPECT_EQ(clicks_, 1);
  EXPECT_LT(Scale(b), 1.f) << "the first step shrank it";
  EXPECT_EQ(ups_, 0);
  Frames(120);
  EXPECT_EQ(ups_, 1);
  EXPECT_FLOAT_EQ(Scale(b), 1.f);
  EXPECT_FALSE(b->changing);
}

TEST_F(异步ButtonTest, AHeldPressShrinksAndRaisesNothingUntilReleased) {
  异步Button* b = Make();
  b->OnPointerDown(e_);
  // Far more frames than the shrink needs: the scale rests at 0.9 for as long as the press is
  // held.
  Frames(120);
  EXPECT_FLOAT_EQ(Scale(b), 0.9f);
  EXPECT_EQ(ups_, 0);
  // The release starts the way back, and the up event comes once, as after a short press.
  b->OnPointerUp(e_);
  Frames(120);
  EXPECT_EQ(ups_, 1);
}

}  // namespace
