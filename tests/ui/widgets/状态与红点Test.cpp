/*
 * Covers widgets that switch what is visible: an indexed state list, named states with keyed
 * elements, and a badge that reacts to triggers. A badge listens on the shared event bus, asks its
 * predicate if it has one, and raises its own event, which the fixture counts in raised_. Badges
 * that stay on the bus would answer later events too, so tests that go on after a badge is done
 * destroy it and let a frame pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/boot/Boot.h"
#include "core/event_bus/MyEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/support/测试构建配置.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/Comp切换状态.h"
#include "ui/widgets/Comp状态.h"
#include "ui/widgets/Comp红点.h"

namespace {

// raised_ counts the events of any badge made through Badge, so a test that builds several must
// set it back to 0 itself.
class 状态与红点Test : public test::UiKitTest {
 protected:
  eng::GameObject* Obj(const std::string& name, eng::GameObject* parent) {
    return test::MakeRect(name, parent, {10, 10})->gameObject();
  }
  // A badge with these triggers, never active before the test shows it.
  Comp红点* Badge(std::vector<组合类<红点判断时机, std::string>> triggers) {
    eng::GameObject* g = Obj("红点", canvas_->gameObject());
    // Switching the object off before adding the badge delays its creation, so the triggers and
    // the listener are in place before it first runs.
    g->SetActive(false);
    auto* b = g->AddComponent<Comp红点>();
    b->判断时机s = std::move(triggers);
    b->ShowRedPointEvent.AddListener([this](Comp红点*) { ++raised_; });
    return b;
  }
  // A window object of that name, as the bus carries it.
  BaseWindow* Window(const std::string& name) {
    // Window triggers compare the object's name, so the name given here decides whether a badge
    // responds.
    return Obj(name, canvas_->gameObject())->AddComponent<BaseWindow>();
  }

  int raised_ = 0;
};

TEST_F(状态与红点Test, AStateShowsOneObjectOfItsList) {
  eng::GameObject* root = Obj("状态", canvas_->gameObject());
  auto* s = root->AddComponent<Comp状态>();
  for (int i = 0; i < 3; ++i) s->ListGameObj.emplace_back(Obj("态" + std::to_string(i), root));
  s->State(1);
  EXPECT_FALSE(s->ListGameObj[0].Get(s)->activeSelf());
  EXPECT_TRUE(s->ListGameObj[1].Get(s)->activeSelf());
  // An index of -1 matches no entry, so it hides the whole list, and it is stored as given rather
  // than corrected.
  s->State(-1);
  EXPECT_EQ(s->State(), -1);
  for (auto& o : s->ListGameObj) EXPECT_FALSE(o.Get(s)->activeSelf());
}

TEST_F(状态与红点Test, NamedStatesSwitchObjectsBothWaysAndImagesAndOutlinesForTheirKey) {
  eng::GameObject* root = Obj("切换", canvas_->gameObject());
  auto* sw = root->AddComponent<Comp切换状态>();
  eng::GameObject* valid = Obj("有效", root);
  eng::GameObject* invalid = Obj("无效", root);
  auto* img = Obj("图", root)->AddComponent<eng::Image>();
  img->set_sprite("按钮_绿");
  auto* text = Obj("字", root)->AddComponent<eng::Text>();
  auto* outline = text->gameObject()->AddComponent<eng::Outline>();
  // The four elements belong to one state but carry different keys. Object elements are handled
  // for any key, being shown when theirs matches and hidden otherwise; image and text elements act
  // only on a match.
  std::vector<Comp状态组件详情> parts(4);
  parts[0].Type = Enum状态组件::Obj, parts[0].Key = "有效", parts[0].TargetObj.Set(valid);
  parts[1].Type = Enum状态组件::Obj, parts[1].Key = "无效", parts[1].TargetObj.Set(invalid);
  parts[2].Type = Enum状态组件::Image, parts[2].Key = "无效", parts[2].TargetImage.Set(img), parts[2].Sprite = "金币";
  parts[3].Type = Enum状态组件::Text, parts[3].Key = "无效", parts[3].Target.Set(text), parts[3].bOutLine = true;
  parts[3].colorOutLine = eng::Color(1, 0, 0);
  sw->All状态 = {{"限制", parts}};

  sw->SetUp("限制", "有效");
  EXPECT_TRUE(valid->activeSelf());
  EXPECT_FALSE(invalid->activeSelf());
  EXPECT_EQ(img->spriteKey(), "按钮_绿") << "no image element for this key";
  sw->SetUp("限制", "无效");
  EXPECT_FALSE(valid->activeSelf());
  EXPECT_TRUE(invalid->activeSelf());
  EXPECT_EQ(img->spriteKey(), "金币");
  EXPECT_EQ(outline->effectColor, eng::Color(1, 0, 0));
  // Returning to the first key restores the objects but not the sprite, because no image element
  // is listed under that key. A look that must switch back needs an element for both keys.
  sw->SetUp("限制", "有效");
  EXPECT_EQ(img->spriteKey(), "金币") << "images do not switch back";
  // The previous call already hid this object. Its key would match here, so its staying hidden
  // shows that an unknown state name stops the switch before keys are considered.
  sw->SetUp("别的", "无效");
  EXPECT_FALSE(invalid->activeSelf()) << "an unknown state changes nothing";
}

TEST_F(状态与红点Test, TriggersAreSubscribedOnceWhicheverComesFirst) {
  // With true, SetShow红点 activates the badge, so creation happens during that call; with false,
  // creation waits for the later SetActive. Both orders must end in one subscription, or the event
  // would be counted twice.
  for (bool shows : {true, false}) {
    raised_ = 0;
    Comp红点* b = Badge({{红点判断时机::通用红点事件, ""}});
    b->SetShow红点([shows] { return shows; });
    EXPECT_EQ(b->gameObject()->activeSelf(), shows);
    EXPECT_EQ(raised_, 0) << "applying the predicate raises nothing";
    b->gameObject()->SetActive(true);  // created now, if not yet
    M0::MyEvent::Instance().DoEvent("红点更新");
    EXPECT_EQ(raised_, 1) << "one subscription, shown " << shows;
    // Without this the first badge would still answer the event in the second pass and raise the
    // count to 2.
    eng::Destroy(b->gameObject());
    Frames(1);
  }
}

TEST_F(状态与红点Test, AHiddenBadgeShowsAgainOnALaterTrigger) {
  Comp红点* b = Badge({{红点判断时机::通用红点事件, ""}});
  bool lit = false;
  // The predicate captures lit by reference, so changing the variable later changes the answer.
  // The badge has not been shown before, yet the event reaches it, so SetShow红点 must subscribe by
  // itself instead of relying on activation.
  b->SetShow红点([&] { return lit; });
  EXPECT_FALSE(b->gameObject()->activeSelf());
  lit = true;
  M0::MyEvent::Instance().DoEvent("红点更新");
  EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(状态与红点Test, WindowTriggersTestTheFirstEntrysFragment) {
  Comp红点* b = Badge({{红点判断时机::某界面开启, "商店"}, {红点判断时机::某界面开启, "主界面"},
                       {红点判断时机::某界面关闭, ""}});
  b->gameObject()->SetActive(true);
  auto& bus = M0::MyEvent::Instance();
  // This name matches the second open entry, but the handler compares against the fragment of the
  // first, 商店, and stays quiet.
  bus.DoEvent<BaseWindow*>("OpenWindow", Window("主界面"));
  EXPECT_EQ(raised_, 0) << "only the first open entry's fragment is tested";
  // 商店 is contained in 商店界面, so the test passes, and it passes once per open entry: two
  // subscriptions raise two events for one window.
  bus.DoEvent<BaseWindow*>("OpenWindow", Window("商店界面"));
  EXPECT_EQ(raised_, 2) << "two open entries subscribe the handler twice";
}

TEST_F(状态与红点Test, WindowTriggersRunOnMatchingNamesWithoutAPredicate) {
  Comp红点* b = Badge({{红点判断时机::某界面开启, "商店"}, {红点判断时机::某界面关闭, ""}});
  b->gameObject()->SetActive(true);
  auto& bus = M0::MyEvent::Instance();
  bus.DoEvent<BaseWindow*>("OpenWindow", Window("主界面"));
  EXPECT_EQ(raised_, 0);
  bus.DoEvent<BaseWindow*>("OpenWindow", Window("商店界面"));
  EXPECT_EQ(raised_, 1);
  bus.DoEvent<BaseWindow*>("CloseWindow", Window("随便"));
  EXPECT_EQ(raised_, 2) << "an empty fragment matches every window";
  // A direct call needs neither a bus event nor a matching window; without a predicate it still
  // raises the event.
  b->检查事件();
  EXPECT_EQ(raised_, 3);
  eng::Destroy(b->gameObject());
  Frames(1);
  bus.DoEvent<BaseWindow*>("OpenWindow", Window("商店界面"));
  EXPECT_EQ(raised_, 3) << "unsubscribed when it goes";
}

TEST_F(状态与红点Test, APerSecondBadgeLooksAgainEverySecond) {
  auto obj = std::make_unique<eng::GameObject>("启动");
  auto config = test::构建配置("game", "ad-1", "umeng-1");
  // The boot object joins the active scene and gets a frame to start before the badge subscribes
  // to the per-second trigger.
  obj->AddComponent<M0::Boot>();
  ctx().scenes().activeScene()->AddRoot(std::move(obj));
  Frames(1);
  Comp红点* b = Badge({{红点判断时机::每秒, ""}});
  int asked = 0;
  b->SetShow红点([&] {
    ++asked;
    return true;
  });
  // SetShow红点 has already asked the predicate once, and that call must not count. The 2.05 s then
  // hold two full seconds, with a little margin against frame rounding.
  asked = 0;
  Seconds(2.05f);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(raised_, 2);
}

}  // namespace
