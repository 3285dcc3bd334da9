/*
 * Sends simulated touches and mouse input at a small window with one button, and checks who
 * receives which pointer events. Recorder components note the events in the order they arrive, and
 * a counting picture shows how often the pointer is tested. Input is first injected and takes
 * effect when a frame steps, so the tests that inject it themselves step afterwards. The button
 * lies 200 below the window's centre, and most distances in the tests follow from its size of 200
 * by 80.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using eng::Vec2;
using test::UiDriver;

// Writes down every pointer event it gets.
class Recorder : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IPointerClickHandler,
                 public eng::IPointerEnterHandler,
                 public eng::IPointerExitHandler,
                 public eng::IBeginDragHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler {
 public:
  std::vector<std::string> events;
  // Gets one entry when a drag begins and one when it ends, so back() is the count at the latest
  // of the two.
  std::vector<int> touchCounts;
  // The movement of the latest drag step alone, not the distance since the press.
  Vec2 lastDelta;
  bool endedByOtherTouch = false;

  void OnPointerDown(eng::PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(eng::PointerEventData&) override { events.push_back("up"); }
  void OnPointerClick(eng::PointerEventData&) override { events.push_back("click"); }
  void OnPointerEnter(eng::PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(eng::PointerEventData&) override { events.push_back("exit"); }
  void OnBeginDrag(eng::PointerEventData& e) override {
    events.push_back("begin");
    touchCounts.push_back(e.touchCount);
  }
  void OnDrag(eng::PointerEventData& e) override {
    events.push_back("drag");
    lastDelta = e.delta;
  }
  void OnEndDrag(eng::PointerEventData& e) override {
    events.push_back("end");
    touchCounts.push_back(e.touchCount);
    endedByOtherTouch = e.endedByOtherTouch;
  }
  int Count(const std::string& what) const {
    int n = 0;
    // Adds the comparison itself, which is 1 for a match and 0 otherwise.
    for (auto& e : events) n += e == what;
    return n;
  }
};

// A picture that counts the pointer tests it answers.
class CountedImage : public eng::Image {
 public:
  // Mutable because Raycast is const and still has to count.
  mutable int tests = 0;
  bool Raycast(Vec2 p) const override {
    ++tests;
    // Hands on the base's answer, so counting does not change what is hit.
    return eng::Image::Raycast(p);
  }
};

class EventSystemTest : public uitest::UiTest {
 protected:
  // The window reaches 400 above and below its centre and the button lies between 160 and 240
  // below it, so the button is well inside until a test shrinks the window.
  void SetUp() override {
    UiTest::SetUp();
    canvas_ = MakeCanvas();
    window_ = MakeRect("Window", canvas_->gameObject(), {600, 800});
    auto* img = MakeElement<eng::Image>("确定按钮", window_->gameObject(), {200, 80}, {0, -200});
    button_ = img->gameObject()->AddComponent<eng::Button>();
    button_->onClick.AddListener([this] { ++clicks_; });
    auto* label = MakeElement<eng::Text>("Text", img->gameObject(), {200, 80});
    label->set_text("确定");
    // The label covers the button exactly; left out of raycasts, it lets the pointer find the
    // button's own picture.
    label->raycastTarget = false;
  }
  eng::Canvas* canvas_ = nullptr;
  eng::RectTransform* window_ = nullptr;
  eng::Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(EventSystemTest, ClickByPathReachesTheButtonUnlessSomethingLiesOnTop) {
  EXPECT_EQ(UiDriver::Text("Canvas/Window/确定按钮"), "确定");
  ASSERT_TRUE(UiDriver::Click("Canvas/Window/确定按钮"));
  EXPECT_EQ(clicks_, 1);

  // A picture on top takes the press even without any handler.
  auto* cover = MakeElement<eng::Image>("遮罩", canvas_->gameObject(), {720, 1280});
  // Fully transparent, yet it still takes the press: what the pointer hits does not depend on what
  // can be seen.
  cover->set_color({0, 0, 0, 0});
  // Click answers true although the press is blocked. The result tells that the element was found
  // and active, not that it got the click, so the counter has to be checked too.
  EXPECT_TRUE(UiDriver::Click("Canvas/Window/确定按钮"));
  EXPECT_EQ(clicks_, 1) << "blocked by the cover";

  cover->raycastTarget = false;
  UiDriver::Click("Canvas/Window/确定按钮");
  EXPECT_EQ(clicks_, 2) << "a cover that is no raycast target lets it through";

  cover->raycastTarget = true;
  auto* group = cover->gameObject()->AddComponent<eng::CanvasGroup>();
  group->blocksRaycasts = false;
  UiDriver::Click("Canvas/Window/确定按钮");
  EXPECT_EQ(clicks_, 3) << "a group that does not block raycasts lets it through";

  // A canvas with a higher sorting order is on top whatever the hierarchy.
  auto* popup = MakeCanvas("Popup", 10);
  MakeElement<eng::Image>("Blocker", popup->gameObject(), {720, 1280});
  UiDriver::Click("Canvas/Window/确定按钮");
  EXPECT_EQ(clicks_, 3);
  popup->gameObject()->SetActive(false);
  UiDriver::Click("Canvas/Window/确定按钮");
  EXPECT_EQ(clicks_, 4);

  EXPECT_FALSE(UiDriver::Click("Canvas/Window/没有这个按钮"));
  window_->gameObject()->SetActive(false);
  EXPECT_FALSE(UiDriver::Click("Canvas/Window/确定按钮")) << "inactive elements cannot be pressed";
}

TEST_F(EventSystemTest, ButtonOnlyActsWhileInteractable) {
  int downs = 0, ups = 0;
  button_->onPointerDown.AddListener([&] { ++downs; });
  // The id is kept because it is the only handle by which this one listener is removed later.
  int upId = button_->onPointerUp.AddListener([&] { ++ups; });
  UiDriver::Click("确定按钮");
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);

  button_->set_interactable(false);
  UiDriver::Click("确定按钮");
  EXPECT_EQ(clicks_, 1);
  // A disabled button drops the press as a whole, not just the click.
  EXPECT_EQ(downs, 1);

  button_->set_interactable(true);
  auto* group = window_->gameObject()->AddComponent<eng::CanvasGroup>();
  group->interactable = false;
  UiDriver::Click("确定按钮");
  EXPECT_EQ(clicks_, 1) << "a non-interactable group above disables it";
  group->interactable = true;

  button_->onPointerUp.RemoveListener(upId);
  button_->onClick.Replace([&] { clicks_ += 10; });
  UiDriver::Click("确定按钮");
  // 1 + 10 = 11. Had the first listener stayed, the result would be 12.
  EXPECT_EQ(clicks_, 11) << "replace drops the old listeners";
  // Still 1 from the first click, although the button was released again just now: the removed
  // listener heard nothing.
  EXPECT_EQ(ups, 1);
  button_->onClick.RemoveAllListeners();
  UiDriver::Click("确定按钮");
  EXPECT_EQ(clicks_, 11);
}

TEST_F(EventSystemTest, ReleasingElsewhereIsNoClick) {
  Vec2 c = UiDriver::ScreenCenter("确定按钮");
  UiDriver::Press(c);
  // The button reaches only 40 from its centre in height, so 300 is far outside it.
  UiDriver::MoveTo({c.x, c.y + 300});
  UiDriver::Release();
  EXPECT_EQ(clicks_, 0);
  // Press and release queued in one frame still count as a click over two frames.
  eng::Input::InjectPointerDown(c);
  eng::Input::InjectPointerUp(c);
  UiDriver::Step(1);
  // The first frame takes the press alone and leaves the release for the next, so a very quick tap
  // is not lost.
  EXPECT_EQ(clicks_, 0);
  UiDriver::Step(1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
  auto* rec = button_->gameObject()->AddComponent<Recorder>();
  Vec2 c = UiDriver::ScreenCenter("确定按钮");
  UiDriver::Press(c);
  UiDriver::MoveTo(c + Vec2{4, 0});
  EXPECT_EQ(rec->Count("begin"), 0) << "within the threshold";
  UiDriver::MoveTo(c + Vec2{30, 0});
  EXPECT_EQ(rec->Count("begin"), 1);
  // The move that passes the threshold both begins the drag and sends its first step.
  EXPECT_EQ(rec->Count("drag"), 1);
  UiDriver::Step(2);
  EXPECT_EQ(rec->Count("drag"), 1) << "no drag step while the pointer rests";
  UiDriver::MoveTo(c + Vec2{50, 10});
  EXPECT_EQ(rec->Count("drag"), 2);
  // Counted from the previous position: (50, 10) - (30, 0) = (20, 10).
  EXPECT_EQ(rec->lastDelta, (Vec2{20, 10}));
  UiDriver::Release();
  EXPECT_EQ(rec->Count("end"), 1);
  EXPECT_FALSE(rec->endedByOtherTouch);
  EXPECT_EQ(rec->events.front(), "enter");
  EXPECT_EQ(rec->Count("down"), 1);
  EXPECT_EQ(rec->Count("up"), 1);
  // At (50, 10) from the centre the pointer is still inside the button, which reaches 100 by 40,
  // so having dragged does not rule out the click.
  EXPECT_EQ(rec->Count("click"), 1) << "press and release on the same element that also drags";
  EXPECT_EQ(rec->events.back(), "exit") << "a lifted finger leaves";
}

TEST_F(EventSystemTest, ASecondFingerEndsTheDrag) {
  auto* rec = button_->gameObject()->AddComponent<Recorder>();
  Vec2 c = UiDriver::ScreenCenter("确定按钮");
  UiDriver::Press(c, 0);
  UiDriver::MoveTo(c + Vec2{40, 0}, 0);
  ASSERT_EQ(rec->Count("begin"), 1);
  EXPECT_EQ(rec->touchCounts.back(), 1);
  // The second finger lands outside the window, over nothing, and ends the first finger's drag all
  // the same.
  UiDriver::Press({100, 100}, 1);
  EXPECT_EQ(rec->Count("end"), 1);
  EXPECT_TRUE(rec->endedByOtherTouch);
  EXPECT_EQ(rec->touchCounts.back(), 2) << "the end carries the touch count";
  UiDriver::MoveTo(c + Vec2{80, 0}, 0);
  EXPECT_EQ(rec->Count("drag"), 1) << "the ended drag gets no more steps";
  UiDriver::Release(0);
  UiDriver::Release(1);
  EXPECT_EQ(rec->Count("end"), 1) << "and no second end";
  // The first finger lifts 80 from the centre, still on the button, so the click is missing
  // because the drag was cut short and not because of the position.
  EXPECT_EQ(rec->Count("click"), 0);
}

TEST_F(EventSystemTest, HoverSendsEnterAndExitUpTheHierarchy) {
  auto* onWindow = window_->gameObject()->AddComponent<Recorder>();
  auto* onButton = button_->gameObject()->AddComponent<Recorder>();
  Vec2 c = UiDriver::ScreenCenter("确定按钮");
  eng::Input::InjectMouseMove(c);
  UiDriver::Step();
  EXPECT_EQ(onButton->events, (std::vector<std::string>{"enter"}));
  EXPECT_EQ(onWindow->events, (std::vector<std::string>{"enter"})) << "the parent is entered too";
  // Moving onto the window's own picture leaves the button but not the window.
  window_->gameObject()->AddComponent<eng::Image>();
  eng::Input::InjectMouseMove({360, 900});
  UiDriver::Step();
  EXPECT_EQ(onButton->events, (std::vector<std::string>{"enter", "exit"}));
  EXPECT_EQ(onWindow->events, (std::vector<std::string>{"enter"}));
  // The window starts at x = 360 - 300 = 60, so this point is outside it.
  eng::Input::InjectMouseMove({5, 5});
  UiDriver::Step();
  EXPECT_EQ(onWindow->events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(EventSystemTest, MasksHideThePartsOutsideThemFromThePointer) {
  window_->gameObject()->AddComponent<eng::RectMask2D>();
  // The mask now reaches 150 from its centre while the button starts at 160, so no part of it is
  // left.
  window_->set_sizeDelta({600, 300});  // the button at y -200 is now outside
  EXPECT_FALSE(eng::EventSystem::Get().Raycast(UiDriver::ScreenCenter("确定按钮")).isValid());
  UiDriver::Click("确定按钮");
  EXPECT_EQ(clicks_, 0);
  EXPECT_FALSE(eng::EventSystem::Get().IsPointerOverGameObject(-1)) << "the mouse rests where the finger was";
  window_->set_sizeDelta({600, 800});
  // Answers for the new size without a frame in between, so the layout is brought up to date when
  // asked.
  EXPECT_TRUE(eng::EventSystem::Get().IsPointerOverGameObject(-1));
  auto hits = eng::EventSystem::Get().RaycastAll(UiDriver::ScreenCenter("确定按钮"));
  // Just one hit: the label is no raycast target and the window has no picture.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject.Get(), button_->gameObject());
}

TEST_F(EventSystemTest, AClickThatDestroysItsWindowAtOnceIsSafe) {
  int later = 0;
  // Runs in the middle of the click and takes away the button that is sending it, along with its
  // listeners. The one added next must still be called.
  button_->onClick.AddListener([this] { eng::DestroyImmediate(window_->gameObject()); });
  button_->onClick.AddListener([&] { ++later; });
  // Puts another handler on the object that disappears while its click is being sent.
  button_->gameObject()->AddComponent<Recorder>();
  ASSERT_TRUE(UiDriver::Click("确定按钮"));
  EXPECT_EQ(later, 1) << "listeners of the same click still run";
  EXPECT_EQ(UiDriver::Find("确定按钮"), nullptr);
  // Lets the event system run on after the element it had pressed is gone.
  UiDriver::Step(2);

  auto* again = MakeElement<eng::Image>("再来", canvas_->gameObject(), {100, 100})->gameObject()->AddComponent<eng::Button>();
  int clicks = 0;
  again->onClick.AddListener([&] { ++clicks; });
  eng::EventSystem::Get().set_enabled(false);
  UiDriver::Click("再来");
  EXPECT_EQ(clicks, 0) << "a disabled event system sends nothing";
  eng::EventSystem::Get().set_enabled(true);
  UiDriver::Click("再来");
  // Exactly 1: the click made while the system was off is dropped, not kept for later.
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APointerRestingOverNothingIsNotTestedAgain) {
  // Every pointer test asks this corner picture too.
  auto* target = MakeElement<CountedImage>("角落", canvas_->gameObject(), {10, 10}, {-300, 600});
  eng::Input::InjectMouseMove({5, 5});
  UiDriver::Step();
  const int first = target->tests;
  EXPECT_GT(first, 0) << "the first frame tests where the mouse is";
  UiDriver::Step(5);
  EXPECT_EQ(target->tests, first) << "resting over nothing, nothing is tested";

  // Moving, pressing and releasing each test again, and still click.
  auto* rec = button_->gameObject()->AddComponent<Recorder>();
  const Vec2 c = UiDriver::ScreenCenter("确定按钮");
  eng::Input::InjectMouseMove(c);
  UiDriver::Step();
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter"}));
  const int hovering = target->tests;
  UiDriver::Step(3);
  // Three frames add three, so a frame makes one pointer test. Hovering cannot skip it, since the
  // element may move away under the still mouse.
  EXPECT_EQ(target->tests, hovering + 3) << "a hover is checked every frame";
  ASSERT_TRUE(UiDriver::Click("确定按钮"));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(EventSystemTest, WhatMovesAwayFromUnderAStillPointerIsLeftAndWhatComesIsPressed) {
  auto* rec = button_->gameObject()->AddComponent<Recorder>();
  const Vec2 c = UiDriver::ScreenCenter("确定按钮");
  eng::Input::InjectMouseMove(c);
  UiDriver::Step();
  ASSERT_EQ(rec->events, (std::vector<std::string>{"enter"}));
  // The button slides away; the mouse does not move.
  button_->rectTransform()->set_anchoredPosition({0, 300});
  // No input is injected, so the exit can only come from testing the hovered element again.
  UiDriver::Step();
  EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "exit"}));
  // The pointer now rests over nothing, the state in which frames stop testing it, so the button's
  // return may go unnoticed until the press.
  UiDriver::Step(2);
  // It comes back under the resting mouse: a press there still finds it.
  button_->rectTransform()->set_anchoredPosition({0, -200});
  UiDriver::Step();
  // Press and release go into separate frames, and the press has to look up what lies under it
  // afresh instead of relying on the earlier empty result.
  eng::Input::InjectMouseButton(0, true, c);
  UiDriver::Step();
  eng::Input::InjectMouseButton(0, false, c);
  UiDriver::Step();
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(rec->Count("down"), 1);
  EXPECT_EQ(rec->Count("click"), 1);
}

}  // namespace
