/*
 * Checks how queued key, pointer and SDL events turn into the per-frame state that Input reports.
 * Events enter through the Inject functions or HandleEvent and take effect when the next frame
 * runs, so each test queues events, advances frames and then reads flags, touches or positions.
 * Down, up, delta and scroll values hold for a single frame, while held state lasts until a
 * release. The first finger also drives the mouse, and platform coordinates are converted to
 * screen points with y pointing up.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Input;
using eng::TouchPhase;
using eng::Vec2;

class InputTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The platform event test depends on this size: its expected points are computed from a width
    // of 720 and a height of 1280.
    eng::Screen::SetSize({720, 1280});
    Input::Get();
  }
};

TEST_F(InputTest, KeyFlagsLastOneFrameAndNamesFindKeys) {
  Input::InjectKey(SDLK_SPACE, true);
  EXPECT_FALSE(Input::GetKey(SDLK_SPACE)) << "injected events wait for the next frame";
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(SDLK_SPACE));
  EXPECT_TRUE(Input::GetKey("space"));
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::anyKeyDown());
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(SDLK_SPACE)) << "down only in its frame";
  EXPECT_TRUE(Input::GetKey(SDLK_SPACE));
  Input::InjectKey(SDLK_SPACE, false);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(SDLK_SPACE));
  EXPECT_FALSE(Input::GetKey(SDLK_SPACE));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp(SDLK_SPACE));

  eng::LogCapture log;
  EXPECT_FALSE(Input::GetKey("没有这个键"));
  EXPECT_TRUE(log.ContainsSubstring("没有这个键"));
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSeenInTwo) {
  Input::InjectKey(SDLK_a, true);
  // The release is held back a frame. Applied together with the press, the key would already be up
  // when game code looked, and a quick tap would go unnoticed.
  Input::InjectKey(SDLK_a, false);
  Input::InjectPointerDown({10, 20});
  Input::InjectPointerUp({10, 20});
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(SDLK_a));
  EXPECT_FALSE(Input::GetKeyUp(SDLK_a));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(SDLK_a));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0) << "ended touches go the frame after";
  // Asking for a touch past the count gives a Canceled one instead of failing, so the count need
  // not be checked first.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << "out of range";
}

TEST_F(InputTest, TouchesMoveThroughTheirPhasesAndTheFirstDrivesTheMouse) {
  Input::InjectPointerDown({100, 100}, 0);
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), (Vec2{100, 100}));
  EXPECT_TRUE(Input::mouseFollowsTouch());
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  Input::InjectPointerMove({110, 90}, 0);
  // The delta spans the whole frame, from (100,100) to (130,80), giving (30,-20); the last move
  // alone would give (20,-10). rawPosition stays at the point of the press.
  Input::InjectPointerMove({130, 80}, 0);
  Frames(1);
  eng::Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.deltaPosition, (Vec2{30, -20})) << "moves within a frame add up";
  EXPECT_EQ(t.rawPosition, (Vec2{100, 100}));
  EXPECT_EQ(Input::mouseDelta(), (Vec2{30, -20}));

  Input::InjectPointerDown({500, 500}, 1);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::mousePosition(), (Vec2{130, 80})) << "a second finger does not move the mouse";
  EXPECT_EQ(Input::lastTapPosition(), (Vec2{500, 500}));
  Input::InjectPointerUp(0);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // Finger 1 is still down and moving after finger 0 was lifted, but it does not take over as the
  // mouse.
  Input::InjectPointerMove({520, 520}, 1);
  Frames(1);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "only the first finger is the mouse";
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, PlatformEventsBecomeScreenPointsWithYUp) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  // SDL counts y from the top, so 1000 becomes 1280 - 1000 = 280.
  e.button.y = 1000;
  Input::Get().HandleEvent(e);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vec2{100, 280}));
  EXPECT_FALSE(Input::mouseFollowsTouch());

  // The mouse copy of a finger is ignored: the finger itself counts.
  SDL_Event fake{};
  fake.type = SDL_MOUSEBUTTONUP;
  // SDL marks mouse events it makes from touches with this id. Were this release taken as real,
  // the left button pressed above would no longer be held.
  fake.button.which = SDL_TOUCH_MOUSEID;
  fake.button.button = SDL_BUTTON_LEFT;
  Input::Get().HandleEvent(fake);
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.touchId = 7;
  f.tfinger.fingerId = 123456;
  // SDL gives finger positions as fractions of the window, again from the top: 0.25 * 720 = 180
  // and (1 - 0.75) * 1280 = 320.
  f.tfinger.x = 0.25f;
  f.tfinger.y = 0.75f;
  Input::Get().HandleEvent(f);
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  k.key.repeat = 1;
  Input::Get().HandleEvent(k);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButton(0)) << "still held";
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "fingers get small ids";
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{180, 320}));
  EXPECT_FALSE(Input::GetKeyDown(SDLK_ESCAPE)) << "key repeats are no new presses";

  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.preciseY = 1.5f;
  Input::Get().HandleEvent(w);
  Frames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 1.5f}));
  // A frame without a wheel event must report zero, or one notch would scroll on without end.
  Frames(1);
  EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{}));
}

}  // namespace
