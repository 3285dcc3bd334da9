/*
 * Plays the tutorial overlay inside a battle and checks which pieces show, where taps land and
 * when callbacks run. Tests reach it in two ways: through the tutorial table, as Say does, or by
 * opening it through its seam and calling its methods directly. Time moves only when a test steps
 * frames, at 60 to the second, so countdowns and animations are checked just before and after
 * their end. Neighbouring screens are replaced by small recorders, and the upgrade tests bring
 * their own weapon table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/misc_tables/引导配置.h"
#include "config/weapon_tables/武器配置.h"
#include "battle_ui/affix_choice/Comp词条.h"
#include "battle_ui/affix_choice/词条选择界面.h"
#include "core/buttons/GameButton.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "lobby/lobby层.h"
#include "lobby/tutorial_view/引导界面.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "startup/loading/加载管理.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

// The tutorial overlay as the tutorial table and the screens drive it, in a
// battle scene's interface: its dialogues pressed away or timed out, the
// mask states, the anchors, the eye, the focus, the copied button, the
// fingers and the one-click upgrade.
namespace {

using test::UiDriver;

class 引导界面Test : public test::BattleUiTest {
 protected:
  // The text tables and the lobby layer must be in place before a test opens the overlay, whose
  // dialogues are compared as translated text.
  void SetUp() override {
    BattleUiTest::SetUp();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    lobby层::安装();
    b = Battle();
    ASSERT_NE(b, nullptr);
  }

  // Fetches the overlay that the tutorial table currently holds. A helper that returns a value
  // cannot use ASSERT, so a wrong type is reported and null is handed back.
  引导界面* Overlay() {
    auto* w = dynamic_cast<引导界面*>(引导配置::Instance()->当前引导界面());
    EXPECT_NE(w, nullptr);
    return w;
  }
  // Opens the window through the seam without any dialogue, for tests that set it up by hand.
  引导界面* Opened() {
    auto* w = dynamic_cast<引导界面*>(eng::Seam<引导窗口接口>::Get().OpenWindow());
    EXPECT_NE(w, nullptr);
    return w;
  }
  template <class T>
  static eng::GameObject* Obj(引导界面* w, const 场景引用<T>& r) {
    // A reference to an object already is the answer; one to a component has to be followed to its
    // object, with null passed through.
    if constexpr (std::is_same_v<T, eng::GameObject>) {
      return r.Get(w);
    } else {
      T* c = r.Get(w);
      return c ? c->gameObject() : nullptr;
    }
  }
  template <class T>
  static bool Shown(引导界面* w, const 场景引用<T>& r) {
    // Counts parents too: a piece that is switched on under a hidden parent is not shown. A
    // reference that resolves to nothing also gives false.
    eng::GameObject* g = Obj(w, r);
    return g && g->activeInHierarchy();
  }
  // The tap goes to a point on the screen, so whatever lies on top there receives it, which may be
  // a mask and not g itself.
  static void Tap(eng::GameObject* g) { UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g)); }
  static void Say(const std::string& step, int mask, int seconds, std::function<void()> closed = {},
                  std::function<void()> now = {}) {
    引导配置::Instance()->设置对话(step, mask, seconds, std::move(closed), std::move(now));
  }

  战场管理* b = nullptr;
};

TEST_F(引导界面Test, TheMaskStatesShowTheirPiecesAndLetTapsThroughOrNot) {
  struct Case {
    int state;
    bool upper, lower, third, interactable, maskButton;
  };
  // The last two columns differ in state 4: the mask button's object is there but takes no taps,
  // because the third mask is meant to stop them.
  const Case cases[] = {
      {0, true, true, false, true, true},   {1, false, false, false, true, true},
      {2, false, false, false, false, false}, {3, true, false, false, true, true},
      {4, false, false, true, false, true},
  };
  引导界面* w = Opened();
  // A shown box takes a tap only while it can be tapped away; otherwise the
  // tap goes on to what lies under it (the third mask blocks it in state 4).
  eng::GameObject* box = Obj(w, w->系统对话框);
  box->SetActive(true);
  for (const Case& c : cases) {
    // A fresh capture for each state, so a message logged for an earlier one cannot satisfy the
    // check below.
    eng::LogCapture log;
    w->设置蒙版状态(c.state);
    eng::GameObject* hit = eng::EventSystem::Get().Raycast(eng::UiQuery::ScreenCenterOf(box)).gameObject.Get();
    // The hit may be a child of the box, such as its text, and still counts as the box.
    EXPECT_EQ(hit && (hit == box || hit->IsChildOf(box)), c.interactable) << c.state;
    if (c.state == 4) {
      EXPECT_EQ(hit, Obj(w, w->蒙版3));
    }
    EXPECT_EQ(Shown(w, w->蒙版上半部分), c.upper) << c.state;
    EXPECT_EQ(Shown(w, w->蒙版下半部分), c.lower) << c.state;
    EXPECT_EQ(Shown(w, w->蒙版3), c.third) << c.state;
    EXPECT_EQ(Shown(w, w->蒙版按钮), c.maskButton) << c.state;
    for (auto* r : {&w->蒙版按钮, &w->系统对话框按钮, &w->保安对话框按钮})
      EXPECT_EQ(r->Get(w)->interactable(), c.interactable) << c.state;
    EXPECT_TRUE(log.Contains(std::string("当前蒙版按钮状态") + (c.maskButton ? "True" : "False"))) << c.state;
  }
  // Another state hides the mask button's object and leaves the rest.
  w->设置蒙版状态(3);
  // State 3 first sets a known picture: upper mask on, lower off, buttons taking taps. After 7
  // that picture must remain except for the mask button's object.
  w->设置蒙版状态(7);
  EXPECT_TRUE(Shown(w, w->蒙版上半部分));
  EXPECT_FALSE(Shown(w, w->蒙版下半部分));
  EXPECT_FALSE(Shown(w, w->蒙版按钮));
  EXPECT_TRUE(w->系统对话框按钮.Get(w)->interactable());
}

TEST_F(引导界面Test, ADialogueShowsItsSpeakersBoxAndATapClosesItOnceAndStopsTheCountdown) {
  int closed = 0, now = 0;
  // Mask 3 with six seconds, that is 360 frames. The tap comes after 60 of them, so the countdown
  // is still running when the dialogue closes.
  Say("步骤三", 3, 6, [&] { ++closed; }, [&] { ++now; });
  引导界面* w = Overlay();
  ASSERT_TRUE(w->显示中()) << "the table opens the overlay";
  EXPECT_EQ(now, 1) << "the immediate action runs at once";
  EXPECT_TRUE(Shown(w, w->保安对话框));
  EXPECT_FALSE(Shown(w, w->系统对话框));
  EXPECT_EQ(w->保安对话文本.Get(w)->显示文本(), "我是城门保安，龙就要冲过来了，跟我一起守住这里！");
  EXPECT_TRUE(w->倒计时中());
  UiDriver::Step(60);
  Tap(Obj(w, w->保安对话框));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shown(w, w->保安对话框));
  EXPECT_TRUE(w->点击关闭了);
  EXPECT_TRUE(w->显示中()) << "the window stays open";
  // The countdown is gone: its end does not close a second time, and the
  // buttons no longer take taps.
  UiDriver::Step(400);
  Tap(Obj(w, w->蒙版上半部分));
  EXPECT_EQ(closed, 1);
}

TEST_F(引导界面Test, ADialogueWithALineBreakReadsInEachLanguage) {
  Say("步骤二", 0, 0);
  引导界面* w = Overlay();
  auto* text = w->系统对话文本.Get(w);
  EXPECT_EQ(text->显示文本(), "欢迎来到修仙世界！\n妖龙来袭，快来保护城池！");
  // Changing the language does not by itself promise new text on a label that is already showing,
  // so each change is followed by a refresh.
  ZanvLocalization::本地化管理器::设置当前语言("英文");
  text->刷新();
  EXPECT_EQ(text->显示文本(), "Welcome to the world of immortals!\nDragons are coming: protect the city!");
  ZanvLocalization::本地化管理器::设置当前语言("繁体中文");
  text->刷新();
  EXPECT_EQ(text->显示文本(), "歡迎來到修仙世界！\n妖龍來襲，快來保護城池！");
}

TEST_F(引导界面Test, TheCountdownClosesByItselfExceptUnderMaskTwoOrWithoutTime) {
  struct Case {
    int mask, seconds;
    bool closes;
  };
  for (const Case c : {Case{1, 2, true}, Case{0, 3, true}, Case{2, 2, false}, Case{1, 0, false}}) {
    int closed = 0;
    eng::LogCapture log;
    Say("步骤五", c.mask, c.seconds, [&] { ++closed; });
    // Stops two frames short of the end: for 2 seconds that is frame 118 of 120, where nothing may
    // have closed yet.
    UiDriver::Step(c.seconds * 60 - 2);
    EXPECT_EQ(closed, 0) << c.mask << "/" << c.seconds;
    UiDriver::Step(4 * 60);
    EXPECT_EQ(closed, c.closes ? 1 : 0) << c.mask << "/" << c.seconds;
    EXPECT_EQ(log.Contains("时间到了退出咯"), c.closes);
    // The rows that never time out still have their dialogue open. It is closed here while the
    // counter its callback refers to is alive, and so that the next row starts clean.
    Overlay()->关闭对话框();
  }
}

TEST_F(引导界面Test, TheSpeakerPicksTheBoxAndAMissingTextHidesBothButKeepsMaskAnchorAndCountdown) {
  引导界面* w = Opened();
  struct Case {
    std::string text, speaker;
    bool system, guard;
  };
  // 系统 picks the system box and any other named speaker the guard's, even an unknown one such as
  // 路人. An empty text or an empty speaker shows neither.
  const Case cases[] = {
      {"甲", "系统", true, false},
      {"甲", "保安", false, true},
      {"甲", "路人", false, true},
      {"", "系统", false, false},
      {"甲", "", false, false},
  };
  for (const Case& c : cases) {
    int closed = 0;
    w->SetUp("升级等级对话", c.text, c.speaker, 4, 1, [&] { ++closed; }, {});
    EXPECT_EQ(Shown(w, w->系统对话框), c.system) << c.speaker;
    EXPECT_EQ(Shown(w, w->保安对话框), c.guard) << c.speaker;
    EXPECT_TRUE(Shown(w, w->蒙版3));
    // The anchor is applied even in the rows where the system box stays hidden.
    EXPECT_EQ(w->系统对话框.Get(w)->transform().localPosition(), w->升级等级对话框位置.Get(w)->transform().localPosition());
    // One second is 60 frames; ten more leave room for the close.
    UiDriver::Step(70);
    EXPECT_EQ(closed, 1) << "the countdown still runs";
  }
}

TEST_F(引导界面Test, TheTitlePlacesTheSystemBoxAndChoosesSkipAndSwordButtons) {
  引导界面* w = Opened();
  struct Case {
    std::string title;
    const 场景引用<eng::GameObject>* anchor;
    bool skip, sword;
  };
  const Case cases[] = {
      {"步骤六", &w->学习词条系统对话框位置, false, false}, {"步骤七", &w->解锁新功能对话框位置, true, false},
      {"升级等级对话", &w->升级等级对话框位置, true, false}, {"引导武器对话", &w->升级等级对话框位置, true, false},
      {"轩辕剑", &w->默认系统对话框位置, false, true},       {"步骤二", &w->默认系统对话框位置, true, false},
  };
  for (const Case& c : cases) {
    // Zero seconds means no countdown, so nothing closes the box while its place and buttons are
    // read.
    w->SetUp(c.title, "甲", "系统", 1, 0, {}, {});
    EXPECT_EQ(w->系统对话框.Get(w)->transform().localPosition(), c.anchor->Get(w)->transform().localPosition())
        << c.title;
    // Reads each button's own switch, whatever its parents show.
    for (const auto& r : w->点击跳过按钮) EXPECT_EQ(r.Get(w)->activeSelf(), c.skip) << c.title;
    EXPECT_EQ(Shown(w, w->使用轩辕剑按钮), c.sword) << c.title;
  }
}

// A record still in the tutorial meets its first chest in a level: the
// affix step's dialogue sits clear of the cards, the finger's card takes the
// tap through the overlay and the choice ends the guide.
TEST_F(引导界面Test, TheAffixStepLeavesTheCardsInSightAndATapOnTheMarkedCardChoosesIt) {
  store().SetInt("是否引导过", 1);
  // The level's start is a task that nobody waits for; the frames stepped next carry it along
  // until the dragon's heads exist.
  b->开始战场(1010).Forget();
  Frames(150);
  ASSERT_FALSE(b->all龙头.empty());
  b->Show词条面板(宝箱类型::初级宝箱);
  Frames(90);
  auto* affix = M1::Window管理器::Instance()->getWindow<词条选择界面>("词条选择界面");
  ASSERT_NE(affix, nullptr);
  引导界面* w = Overlay();
  ASSERT_TRUE(w->显示中());
  ASSERT_TRUE(Shown(w, w->系统对话框));
  EXPECT_EQ(w->系统对话文本.Get(w)->显示文本(), "击碎带宝箱的车厢，可以获得强力词条");
  const eng::Rect box = eng::UiQuery::ScreenRectOf(Obj(w, w->系统对话框));
  Comp词条* marked = nullptr;
  for (Comp词条* c : affix->显示的卡片()) {
    EXPECT_FALSE(box.Overlaps(eng::UiQuery::ScreenRectOf(c->gameObject()))) << "the dialogue hides a card";
    // The card whose finger is on is the one the guide wants tapped.
    if (c->引导指.Get(c)->activeSelf()) marked = c;
  }
  ASSERT_NE(marked, nullptr);
  ASSERT_NE(marked->当前词条(), nullptr);
  // The id is noted before the tap, while the card is sure to hold its affix.
  const int id = marked->当前词条()->Id;
  Tap(marked->gameObject());
  Frames(60);
  auto it = b->学习词条次数.find(id);
  EXPECT_TRUE(it != b->学习词条次数.end() && it->second > 0) << "the marked card's affix is learned";
  EXPECT_FALSE(affix->gameObject()->activeSelf());
  EXPECT_FALSE(w->显示中()) << "the choice ends the guide";
  EXPECT_EQ(store().GetInt("是否引导过", 0), 2);
}

TEST_F(引导界面Test, TheFlyingSwordButtonClosesTheRescueDialogueUnderMaskTwoAndOnlyOnce) {
  int closed = 0;
  Say("轩辕剑", 2, 0, [&] { ++closed; });
  引导界面* w = Overlay();
  EXPECT_FALSE(Shown(w, w->蒙版按钮)) << "taps pass to the battle";
  // Ten seconds pass without a close, so the button below is what ends the dialogue.
  UiDriver::Step(600);
  EXPECT_EQ(closed, 0) << "no countdown under mask 2";
  eng::GameObject* sword = Obj(w, w->使用轩辕剑按钮);
  Tap(sword);
  // The second tap falls on the same button; the callback must have been used up by the first.
  Tap(sword);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Shown(w, w->保安对话框));
}

TEST_F(引导界面Test, TheEyeOpensThenRunsItsActionAndGoesOnWhenItsClipIsMissingOrGone) {
  引导界面* w = Overlay();
  int done = 0;
  w->播放睁眼([&] { ++done; });
  EXPECT_TRUE(Shown(w, w->skeletonAnimation));
  EXPECT_EQ(done, 0);
  // 1.5 s at 2.5 times speed is 0.6 s, or 36 frames: still playing after 20, finished after 50.
  UiDriver::Step(20);
  EXPECT_EQ(done, 0) << "1.5 s at 2.5 times speed: 0.6 s";
  UiDriver::Step(30);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Shown(w, w->skeletonAnimation));
  UiDriver::Step(60);
  EXPECT_EQ(done, 1);

  // A clip the skeleton does not have: at once.
  w->animationName = "没有这个动画";
  w->播放睁眼([&] { ++done; });
  // No frame was stepped in between, so the action must have run inside the call. Otherwise a
  // missing clip would leave the tutorial waiting.
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(Shown(w, w->skeletonAnimation));

  // The entry cleared while it plays: it would never finish, so it goes on.
  w->animationName = "animation";
  w->播放睁眼([&] { ++done; });
  // With its track cleared the clip never reports its end, so the overlay has to notice the loss
  // by itself within the next frames.
  w->skeletonAnimation.Get(w)->AnimationState()->ClearTracks();
  UiDriver::Step(2);
  EXPECT_EQ(done, 3);
}

// A target under the battle's canvas, 120 x 80, off the centre.
eng::Image* Target(eng::Vec2 at) {
  M1::CompLayer* layer = M1::Window管理器::Instance()->GetLayer(5);
  eng::GameObject* g = eng::GameObject::Create("目标", layer->gameObject());
  auto* rt = g->AddComponent<eng::RectTransform>();
  rt->set_sizeDelta({120, 80});
  rt->set_anchoredPosition(at);
  return g->AddComponent<eng::Image>();
}

TEST_F(引导界面Test, TheFocusShrinksOntoItsTargetThenLetsTapsThrough) {
  引导界面* w = Opened();
  eng::Image* target = Target({150, -200});
  // The task is kept in a variable so that its end can be checked with IsDone.
  eng::Task<> focus = w->Show聚焦(target);
  EXPECT_TRUE(w->聚焦Img阻止点击.Get(w)->raycastTarget) << "no taps while it moves";
  UiDriver::Step(3);
  EXPECT_TRUE(Shown(w, w->掩码聚焦));
  auto* fr = w->掩码聚焦Img.Get(w)->gameObject()->GetComponent<eng::RectTransform>();
  // The target is 120 wide, so a width above 300 after three frames shows that the focus is still
  // shrinking from a larger start.
  EXPECT_GT(fr->rect().width, 300.f) << "it starts over the whole overlay";
  UiDriver::Step(40);
  EXPECT_TRUE(focus.IsDone());
  EXPECT_FLOAT_EQ(fr->rect().width, 120.f);
  EXPECT_FLOAT_EQ(fr->rect().height, 80.f);
  const eng::Vec2 a = fr->position(), t = target->gameObject()->GetComponent<eng::RectTransform>()->position();
  EXPECT_NEAR(a.x, t.x, 1e-3);
  EXPECT_NEAR(a.y, t.y, 1e-3);
  EXPECT_FALSE(w->聚焦Img阻止点击.Get(w)->raycastTarget);

  // A target that goes mid-way ends the focus; taps go through again.
  eng::Image* gone = Target({-100, 100});
  eng::Task<> again = w->Show聚焦(gone);
  UiDriver::Step(5);
  // The target is destroyed after five frames, in the middle of the move. If the blocker stayed on
  // after that, no tap would get through the overlay.
  eng::Destroy(gone->gameObject());
  UiDriver::Step(3);
  EXPECT_TRUE(again.IsDone());
  EXPECT_FALSE(w->聚焦Img阻止点击.Get(w)->raycastTarget);
}

// Through its seam (the settlement's upgrade jump) the focus runs on the
// overlay by itself, with nobody holding the task.
TEST_F(引导界面Test, TheSeamsFocusRunsOnTheOverlay) {
  引导界面* w = Opened();
  eng::Image* target = Target({150, -200});
  static_cast<引导界面接口*>(w)->聚焦(target);
  // Slightly more than the 43 frames in which the focus above arrives.
  UiDriver::Step(45);
  auto* fr = w->掩码聚焦Img.Get(w)->gameObject()->GetComponent<eng::RectTransform>();
  EXPECT_FLOAT_EQ(fr->rect().width, 120.f);
  EXPECT_FLOAT_EQ(fr->rect().height, 80.f);
  EXPECT_FALSE(w->聚焦Img阻止点击.Get(w)->raycastTarget);
}

// Builds a working button on layer 4, outside the overlay, that counts its presses. It keeps the
// pointer it is given, so the counter must live as long as the button can be pressed.
M0::GameButton* 按钮(int* clicks) {
  M1::CompLayer* layer = M1::Window管理器::Instance()->GetLayer(4);
  eng::GameObject* g = eng::GameObject::Create("升级按钮", layer->gameObject());
  auto* rt = g->AddComponent<eng::RectTransform>();
  rt->set_sizeDelta({160, 80});
  rt->set_anchoredPosition({-120, 300});
  auto* img = g->AddComponent<eng::Image>();
  // Without this the button could not be hit by a tap at all, and a press that never arrives would
  // prove nothing about the mask.
  img->raycastTarget = true;
  auto* gb = g->AddComponent<M0::GameButton>();
  gb->GetEvent().AddListener([clicks] { ++*clicks; });
  return gb;
}

TEST_F(引导界面Test, ACopiedButtonSitsAboveTheMaskActsAsTheButtonAndEndsTheGuide) {
  引导界面* w = Opened();
  // State 4 puts up the third mask, which blocks taps on what lies under it, so a press that
  // counts must have come through the copy.
  w->设置蒙版状态(4);
  int clicks = 0;
  M0::GameButton* original = 按钮(&clicks);
  w->拷贝点击操作(original, "太难了升级").Forget();
  // Replaced by a second request: one copy only.
  w->拷贝点击操作(original, "太难了升级").Forget();
  UiDriver::Step(10);
  eng::GameObject* holder = w->拷贝操作.Get(w);
  // Two requests were made before any frame ran; the holder must end up with a single child.
  ASSERT_EQ(holder->childCount(), 1);
  ASSERT_TRUE(w->拷贝);
  EXPECT_TRUE(Shown(w, w->太难了升级弱引导));
  EXPECT_FALSE(Shown(w, w->太难了困难弱引导));
  const eng::Vec2 at = w->拷贝->transform().position(), want = original->transform().position();
  EXPECT_NEAR(at.x, want.x, 1e-3);
  EXPECT_NEAR(at.y, want.y, 1e-3);
  // The mask covers the original; the press lands on the copy.
  Tap(w->拷贝->gameObject());
  // The listener was added to the original, so the count shows that pressing the copy runs the
  // original's action, and once only.
  EXPECT_EQ(clicks, 1);
  UiDriver::Step(30);
  EXPECT_FALSE(w->显示中());
  EXPECT_FALSE(w->拷贝) << "a hidden overlay keeps no copy";
}

TEST_F(引导界面Test, ACopyOfAButtonThatGoesBeforeItIsPlacedIsDropped) {
  引导界面* w = Opened();
  int clicks = 0;
  M0::GameButton* original = 按钮(&clicks);
  w->拷贝点击操作(original, "太难了困难").Forget();
  // Destroyed before a frame has run, while the request is still waiting to place its copy. It
  // must notice this and leave neither a holder nor a hint on show.
  eng::Destroy(original->gameObject());
  UiDriver::Step(10);
  EXPECT_FALSE(w->拷贝);
  EXPECT_FALSE(Shown(w, w->拷贝操作));
  EXPECT_FALSE(Shown(w, w->太难了困难弱引导));
}

TEST_F(引导界面Test, TheWeakGuideSettersShowTheirFingerAndMostLetTapsThrough) {
  引导界面* w = Opened();
  using Setter = void (引导界面::*)(bool);
  struct Case {
    Setter set;
    const 场景引用<eng::GameObject>* finger;
    bool mask2;
  };
  // The weapon finger is the exception: its setter leaves the mask as it was, while the others
  // switch to state 2, where taps pass through.
  const Case cases[] = {
      {&引导界面::设置角色系统弱引导状态, &w->角色系统弱引导手指, true},
      {&引导界面::设置角色装备弱引导手指状态, &w->角色装备弱引导手指, true},
      {&引导界面::设置角色穿上装备弱引导手指状态, &w->角色穿上装备弱引导手指, true},
      {&引导界面::设置武器升级引导手指状态, &w->武器升级引导手指, false},
      {&引导界面::设置主线任务引导手指状态, &w->主线任务引导手指, true},
      {&引导界面::设置角色升级天赋引导手指状态, &w->角色升级天赋引导手指, true},
  };
  for (const Case& c : cases) {
    // State 0 shows the mask button, so finding it hidden afterwards proves that the setter
    // changed the state.
    w->设置蒙版状态(0);
    (w->*c.set)(true);
    EXPECT_TRUE(Shown(w, *c.finger));
    EXPECT_EQ(Shown(w, w->蒙版按钮), !c.mask2);
    (w->*c.set)(false);
    EXPECT_FALSE(Shown(w, *c.finger));
  }
  w->设置角色系统弱引导状态(true);
  // The overlay's setter also has to tell the tutorial table, which other screens can ask about
  // this finger.
  EXPECT_TRUE(引导配置::Instance()->Get角色按钮弱引导手指状态());

  // Through the table, which opens the overlay.
  w->CloseWindow();
  UiDriver::Step(2);
  引导配置::Instance()->设置弱引导手指(弱引导手指::主线任务引导手指, true);
  EXPECT_TRUE(w->显示中());
  EXPECT_TRUE(Shown(w, w->主线任务引导手指));

  // Too hard: the hint of its kind, no dialogue box.
  w->SetUp("步骤二", "甲", "系统", 1, 0, {}, {});
  // A dialogue box was opened just before, so its absence below shows that the hint takes it away.
  引导配置::Instance()->设置弱引导手指(弱引导手指::太难了_困难, true);
  EXPECT_TRUE(Shown(w, w->太难了困难弱引导));
  EXPECT_FALSE(Shown(w, w->太难了升级弱引导));
  EXPECT_FALSE(Shown(w, w->系统对话框));
  // The two hints exclude each other: asking for one has to hide the other.
  引导配置::Instance()->设置弱引导手指(弱引导手指::太难了_升级, true);
  EXPECT_FALSE(Shown(w, w->太难了困难弱引导));
  EXPECT_TRUE(Shown(w, w->太难了升级弱引导));
}

TEST_F(引导界面Test, TheElementHintShowsUntilDismissedOnce) {
  引导界面* w = Opened();
  EXPECT_TRUE(w->五行引导());
  w->设置战场五行克制弱引导状态(true);
  EXPECT_TRUE(Shown(w, w->战场五行克制弱引导));
  EXPECT_FALSE(Shown(w, w->蒙版按钮));
  w->设置战场五行克制弱引导状态(false);
  EXPECT_FALSE(Shown(w, w->战场五行克制弱引导));
  // Dismissing is what writes the key, not showing. From then on 五行引导 is false and a later request
  // to show the hint is ignored.
  EXPECT_EQ(store().GetString("战场五行引导Key"), "1");
  EXPECT_FALSE(w->五行引导());
  w->设置战场五行克制弱引导状态(true);
  EXPECT_FALSE(Shown(w, w->战场五行克制弱引导));
}

TEST_F(引导界面Test, ASimpleFingerIsFoundByNameAndAMissingOneIsIgnored) {
  引导界面* w = Opened();
  eng::GameObject* f = eng::GameObject::Create("挑战按钮", w->简单Bg.Get(w));
  f->SetActive(false);
  w->设置简单手指("挑战按钮", true);
  EXPECT_TRUE(f->activeSelf());
  w->设置简单手指("挑战按钮", false);
  EXPECT_FALSE(f->activeSelf());
  // An unknown name has no finger to switch; the call simply has to return.
  w->设置简单手指("没有", true);
}

// The steps the settlement's jumps name are in the template, hidden until
// asked, each with a translated hint.
TEST_F(引导界面Test, TheSettlementsSimpleFingersAreInTheTemplate) {
  引导界面* w = Opened();
  for (const char* step : {"Kavo武器升级1", "Kavo提示困难", "Kavo提示噩梦"}) {
    SCOPED_TRACE(step);
    eng::GameObject* f = w->简单Bg.Get(w)->FindChild(step);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->activeSelf());
    w->设置简单手指(step, true);
    EXPECT_TRUE(eng::UiQuery::IsActive(f));
    EXPECT_FALSE(eng::UiQuery::TextOf(f->FindChild("提示/文字")).empty());
  }
}

// Stands in for the main screen and notes the calls in their order. The list belongs to the test,
// so it is declared before the seam's registration and outlives this recorder.
struct 主界面记录 : 主界面接口 {
  std::vector<std::string>* calls;
  explicit 主界面记录(std::vector<std::string>* c) : calls(c) {}
  bool 存在() const override { return true; }
  void 最新章节() override { calls->push_back("最新章节"); }
  void 开始游戏() override { calls->push_back("开始游戏"); }
  void 更新上阵武器界面() override { calls->push_back("更新上阵武器界面"); }
};
struct Top栏记录 : Top栏接口 {
  std::vector<int>* tabs;
  explicit Top栏记录(std::vector<int>* t) : tabs(t) {}
  void 底部栏切换(int index) override { tabs->push_back(index); }
};

// The one-click upgrade over a weapon table of the test's own.
class 一键升级Test : public 引导界面Test {
 protected:
  static std::shared_ptr<武器Data> Row(int weapon, int level, int gold, int jade, int fragments) {
    auto r = std::make_shared<武器Data>();
    // Joins weapon and level into one key: weapon 1100 at level 1 becomes 110001.
    r->Id = weapon * 100 + level;
    r->武器ID = weapon;
    r->等级 = level;
    r->所需金钱 = gold;
    r->所需钻石 = jade;
    r->所需碎片 = fragments;
    return r;
  }
  static int Level(int weapon) { return UserHelp::Instance().Get武器等级(weapon); }
  static int Gold() { return UserHelp::Instance().Get货币(货币枚举::金币); }
  static int Jade() { return UserHelp::Instance().Get货币(货币枚举::灵玉); }
  // Sets both purses to exact amounts by spending what is there and then granting anew; a zero
  // amount is not granted at all.
  void Give(int gold, int jade) {
    auto& h = UserHelp::Instance();
    h.消耗货币(货币枚举::金币, h.Get货币(货币枚举::金币));
    h.消耗货币(货币枚举::灵玉, h.Get货币(货币枚举::灵玉));
    if (gold > 0) h.获得货币(货币枚举::金币, gold);
    if (jade > 0) h.获得货币(货币枚举::灵玉, jade);
  }
};

TEST_F(一键升级Test, EachDeployedWeaponRisesAsFarAsItsResourcesGoAndTheBattleButtonFollows) {
  // Gold rows, then a jade-only row, then no row: 1000 reaches level 2 on
  // 250 gold and its fragments; 1100 rises on jade to the end of its rows;
  // 1200 holds no level pair; a gold row whose fragments fall short spends
  // nothing.
  武器配置::Instance()->设置Datas({Row(1000, 0, 100, 0, 2), Row(1000, 1, 100, 0, 2), Row(1000, 2, 100, 0, 2),
                                   Row(1100, 0, 0, 10, 0), Row(1100, 1, 0, 10, 0), Row(1300, 0, 10, 0, 50)});
  User& u = User::Instance();
  // 1200 and 0 have no pair in L2, so the upgrade has to pass over them without touching the
  // others.
  u.L = {1000, 1100, 1200, 1300, 0};
  u.L2 = {{1000, 0}, {1100, 0}, {1300, 0}};
  Give(250, 100);
  UserHelp::Instance().获得碎片(1000, 10);
  UserHelp::Instance().获得碎片(1300, 5);
  引导界面* w = Opened();
  w->引导武器一键升级(1);
  EXPECT_TRUE(Shown(w, w->一键升级按钮));
  EXPECT_FALSE(Shown(w, w->回到战场按钮));
  Tap(Obj(w, w->一键升级按钮));
  EXPECT_EQ(Level(1000), 2);
  EXPECT_EQ(Level(1100), 2);
  EXPECT_EQ(Level(1300), 0);
  // Two raises of weapon 1000 at 100 each take 250 down to 50, too little for its third row. The
  // 10 for weapon 1300 is not taken, because it holds 5 of the 50 fragments needed.
  EXPECT_EQ(Gold(), 50) << "only the raises that happened were paid";
  // Weapon 1100 pays 10 twice, 100 down to 80, and stops at level 2 because it has no row there.
  EXPECT_EQ(Jade(), 80);
  // Two raises at 2 fragments each leave 6 of 10.
  EXPECT_EQ(UserHelp::Instance().Get拥有碎片(1000), 6);
  EXPECT_EQ(UserHelp::Instance().Get拥有碎片(1300), 5);
  // Only the back-to-battle button, under the dialogue of that step, with
  // every other tap blocked.
  EXPECT_TRUE(Shown(w, w->一键升级父节点));
  EXPECT_FALSE(Shown(w, w->一键升级按钮));
  EXPECT_TRUE(Shown(w, w->回到战场按钮));
  EXPECT_TRUE(Shown(w, w->保安对话框));
  EXPECT_TRUE(Shown(w, w->蒙版3));
  EXPECT_TRUE(Shown(w, w->升级动画));
}

TEST_F(一键升级Test, TheDeploymentScreenIsRefreshedWhenTheUpgradeAnimationEnds) {
  std::vector<std::string> calls;
  auto main = eng::Seam<主界面接口>::Install(std::make_unique<主界面记录>(&calls));
  // With nothing deployed there is nothing to raise, yet the animation plays and its end must
  // still trigger the refresh.
  User::Instance().L.clear();
  Opened()->点击一键升级();
  // Half a second in, the animation is not over; the 60 frames after that take it past its end.
  UiDriver::Step(30);
  EXPECT_TRUE(calls.empty()) << "the one-second animation still plays";
  UiDriver::Step(60);
  EXPECT_EQ(calls, std::vector<std::string>{"更新上阵武器界面"});
}

TEST_F(一键升级Test, WithNothingDeployedItOnlyPlaysAndMovesOn) {
  User::Instance().L.clear();
  Give(1000, 0);
  引导界面* w = Opened();
  w->点击一键升级();
  // Nothing may be spent when there is no weapon to spend it on.
  EXPECT_EQ(Gold(), 1000);
  EXPECT_TRUE(Shown(w, w->回到战场按钮));
  EXPECT_TRUE(Shown(w, w->升级动画));
}

TEST_F(引导界面Test, BackToBattleStartsTheLatestLevelAndAFailedLoadReturnsToTheMainTab) {
  引导界面* w = Opened();
  w->引导武器一键升级(2);
  启动::加载管理* loading = 启动::加载管理::Instance();
  // The loader is shared, so a callback left from earlier is cleared; otherwise the check after
  // the tap could not tell that nothing was set.
  loading->动态加载失败触发 = nullptr;
  // No main screen: nothing happens.
  Tap(Obj(w, w->回到战场按钮));
  EXPECT_FALSE(loading->动态加载失败触发);

  std::vector<std::string> calls;
  std::vector<int> tabs;
  // The returned registrations are held to the end of the test, so both recorders stay installed
  // while the button and the failure callback use them.
  auto main = eng::Seam<主界面接口>::Install(std::make_unique<主界面记录>(&calls));
  auto bar = eng::Seam<Top栏接口>::Install(std::make_unique<Top栏记录>(&tabs));
  Tap(Obj(w, w->回到战场按钮));
  // The order matters: the latest chapter has to be chosen before the game starts, or another
  // level could be started.
  EXPECT_EQ(calls, (std::vector<std::string>{"最新章节", "开始游戏"}));
  ASSERT_TRUE(loading->动态加载失败触发);
  // Plays a failed load by hand: the overlay has to close and the bar has to be sent to tab 2,
  // exactly once.
  loading->动态加载失败触发();
  UiDriver::Step(30);
  EXPECT_FALSE(w->显示中());
  EXPECT_EQ(tabs, std::vector<int>{2});
}

}  // namespace
