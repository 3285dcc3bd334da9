#pragma once

#include <SDL_keycode.h>

#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Vec2.h"

union SDL_Event;

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during this frame.
struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen point: pixels from the bottom left, y up
  Vec2 deltaPosition;  // moved since the last frame
  Vec2 rawPosition;    // where the finger went down
  TouchPhase phase = TouchPhase::Canceled;
  int tapCount = 1;
};

// Keys, mouse and touches of the current frame. Fed from the window's SDL
// events and from injected events (tests, replays); both queue up and take
// effect at the next frame's input phase, where the "down/up this frame"
// flags of the previous frame are cleared first. A press and a release of
// one key, button or finger that arrive within one frame are spread over two
// frames, so every press is seen.
//
// Touches also drive mouse button 0 and the mouse position (the first finger
// down is the mouse), as on a phone.
class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The service of the current world (created on first use).
  static Input& Get();

  // Keys, by SDL key code or by name ("space", "a", "escape", "left shift").
  static bool GetKey(SDL_Keycode key);
  static bool GetKeyDown(SDL_Keycode key);
  static bool GetKeyUp(SDL_Keycode key);
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKey();
  static bool anyKeyDown();

  // Mouse: button 0 left, 1 right, 2 middle.
  static Vec2 mousePosition();
  static Vec2 mouseDelta();
  static Vec2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // True while the mouse state follows a finger (this frame included).
  static bool mouseFollowsTouch();

  // Touches, in the order the fingers went down. GetTouch out of range
  // gives a cancelled touch.
  static int touchCount();
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Where the pointer (mouse button 0 or a finger) last went down.
  static Vec2 lastTapPosition();

  // Injection, for tests and tools. A finger id names a touch.
  static void InjectPointerDown(Vec2 screen, int fingerId = 0);
  static void InjectPointerMove(Vec2 screen, int fingerId = 0);
  static void InjectPointerUp(Vec2 screen, int fingerId = 0);
  // Releases where the finger is now.
  static void InjectPointerUp(int fingerId = 0);
  static void InjectKey(SDL_Keycode key, bool down);
  static void InjectMouseMove(Vec2 screen);
  static void InjectMouseButton(int button, bool down, Vec2 screen);
  static void InjectScroll(Vec2 delta);

  // One platform event (the window's listener calls this).
  void HandleEvent(const SDL_Event& e);

  // The start of a frame: clears the per-frame flags and applies what was
  // queued. Runs in the input phase.
  void BeginFrame();

 private:
  struct Pending {
    enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel };
    Kind kind;
    int code = 0;  // key, button or finger id
    Vec2 pos;
  };

  void Queue(Pending p) { queue_.push_back(p); }
  // False when the event must wait for the next frame.
  bool Apply(const Pending& p);
  Touch* FindTouch(int fingerId);
  Vec2 FingerPosition(int fingerId) const;
  int MapFinger(long long sdlFinger, bool create);
  static SDL_Keycode KeyFromName(std::string_view name);

  std::deque<Pending> queue_;
  std::unordered_set<SDL_Keycode> held_, down_, up_, keys_changed_;
  bool mouse_held_[3] = {false, false, false};
  bool mouse_down_[3] = {false, false, false};
  bool mouse_up_[3] = {false, false, false};
  bool mouse_changed_[3] = {false, false, false};
  Vec2 mouse_pos_;
  Vec2 mouse_delta_;
  Vec2 scroll_;
  std::vector<Touch> touches_;
  std::unordered_set<int> fingers_changed_;
  int primary_finger_ = -1;
  bool mouse_follows_touch_ = false;
  Vec2 last_tap_;
  std::unordered_map<long long, int> sdl_fingers_;
  int listener_ = 0;
  int hook_ = 0;
};

}  // namespace eng
