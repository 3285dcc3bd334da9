/*
 * Turns SDL events and injected input into key, mouse and touch state that stays the same for a
 * whole frame. HandleEvent and the Inject methods only queue; BeginFrame, run in the input phase,
 * clears the previous frame's edges and feeds the queue to Apply. A key, button or finger goes
 * down or up at most once per frame, and an event that would break this waits for a later one, so
 * quick taps are not lost. The first finger down also drives the mouse position and the left
 * button.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Context.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/platform/Window.h"

namespace eng {

namespace {

// SDL numbers the buttons left, middle, right; here they are 0 left, 1 right, 2 middle. Other
// buttons give -1 and are dropped by HandleEvent.
int SdlButtonToIndex(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Guards the three-element button arrays against indexes passed in by callers.
bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

Input::Input() {
  listener_ = Window::AddEventListener([this](const SDL_Event& e) { HandleEvent(e); });
  hook_ = Context::Current().AddFrameHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input::~Input() {
  Window::RemoveEventListener(listener_);
  // The context may already be gone at this point, and Current() must not be asked for it then.
  if (Context::Exists()) Context::Current().RemoveFrameHook(hook_);
}

Input& Input::Get() { return Context::Current().Service<Input>(); }

// ---- queries ----

bool Input::GetKey(SDL_Keycode key) { return Get().held_.count(key) > 0; }
// True for the one frame in which the press was applied; BeginFrame empties the set at the next.
bool Input::GetKeyDown(SDL_Keycode key) { return Get().down_.count(key) > 0; }
bool Input::GetKeyUp(SDL_Keycode key) { return Get().up_.count(key) > 0; }
bool Input::GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }
bool Input::anyKey() {
  Input& in = Get();
  // Touches count as well, since the leading finger holds mouse button 0.
  return !in.held_.empty() || in.mouse_held_[0] || in.mouse_held_[1] || in.mouse_held_[2];
}
bool Input::anyKeyDown() {
  Input& in = Get();
  return !in.down_.empty() || in.mouse_down_[0] || in.mouse_down_[1] || in.mouse_down_[2];
}

SDL_Keycode Input::KeyFromName(std::string_view name) {
  // SDL needs a null-terminated string, which a string_view does not promise.
  std::string n(name);
  SDL_Keycode k = SDL_GetKeyFromName(n.c_str());
  if (k == SDLK_UNKNOWN) Log::Warning("未知按键名: " + n);
  return k;
}

Vec2 Input::mousePosition() { return Get().mouse_pos_; }
Vec2 Input::mouseDelta() { return Get().mouse_delta_; }
Vec2 Input::mouseScrollDelta() { return Get().scroll_; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && Get().mouse_held_[b]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && Get().mouse_down_[b]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && Get().mouse_up_[b]; }
bool Input::mouseFollowsTouch() { return Get().mouse_follows_touch_; }

int Input::touchCount() { return static_cast<int>(Get().touches_.size()); }
Touch Input::GetTouch(int index) {
  const auto& t = Get().touches_;
  // An index out of range gives a default Touch, so a caller may ask without checking touchCount
  // first.
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[index];
}
const std::vector<Touch>& Input::touches() { return Get().touches_; }
Vec2 Input::lastTapPosition() { return Get().last_tap_; }

// ---- injection ----

void Input::InjectPointerDown(Vec2 screen, int fingerId) {
  // Injected input shares the queue with real events and shows up at the next BeginFrame. The
  // finger id is used as given, without MapFinger, so it names the same touch as a real finger
  // with that id.
  Get().Queue({Pending::Kind::TouchDown, fingerId, screen});
}
void Input::InjectPointerMove(Vec2 screen, int fingerId) {
  Get().Queue({Pending::Kind::TouchMove, fingerId, screen});
}
void Input::InjectPointerUp(Vec2 screen, int fingerId) { Get().Queue({Pending::Kind::TouchUp, fingerId, screen}); }
void Input::InjectPointerUp(int fingerId) {
  Input& in = Get();
  // Released where the finger was last sent, so the lift adds no movement of its own.
  in.Queue({Pending::Kind::TouchUp, fingerId, in.FingerPosition(fingerId)});
}
void Input::InjectKey(SDL_Keycode key, bool down) {
  Get().Queue({down ? Pending::Kind::KeyDown : Pending::Kind::KeyUp, static_cast<int>(key), {}});
}
void Input::InjectMouseMove(Vec2 screen) { Get().Queue({Pending::Kind::MouseMove, 0, screen}); }
void Input::InjectMouseButton(int button, bool down, Vec2 screen) {
  if (!ValidButton(button)) return;
  Input& in = Get();
  // Move and button share a channel in BeginFrame, so the button event cannot overtake the move.
  in.Queue({Pending::Kind::MouseMove, 0, screen});
  in.Queue({down ? Pending::Kind::MouseDown : Pending::Kind::MouseUp, button, screen});
}
void Input::InjectScroll(Vec2 delta) { Get().Queue({Pending::Kind::Scroll, 0, delta}); }

// Looks for the finger's newest position. With the touch at (10,10) and a move to (50,80) still
// queued, the result is (50,80); the applied position would make a release jump back. A finger
// found nowhere gets the mouse position.
Vec2 Input::FingerPosition(int fingerId) const {
  // The latest queued position wins over the applied one.
  for (auto it = queue_.rbegin(); it != queue_.rend(); ++it)
    if ((it->kind == Pending::Kind::TouchDown || it->kind == Pending::Kind::TouchMove) && it->code == fingerId)
      return it->pos;
  for (const Touch& t : touches_)
    if (t.fingerId == fingerId) return t.position;
  return mouse_pos_;
}

// ---- platform events ----

int Input::MapFinger(long long sdlFinger, bool create) {
  auto it = sdl_fingers_.find(sdlFinger);
  if (it != sdl_fingers_.end()) return it->second;
  // A motion or lift of a finger whose press was not seen yields -1, and HandleEvent ignores it.
  if (!create) return -1;
  // Small ids, the lowest free one first, as phones report them.
  int id = 0;
  // With ids 0 and 2 in use, the next finger gets 1.
  for (;; ++id) {
    bool used = false;
    for (auto& [k, v] : sdl_fingers_) used = used || v == id;
    if (!used) break;
  }
  sdl_fingers_[sdlFinger] = id;
  return id;
}

void Input::HandleEvent(const SDL_Event& e) {
  const Vec2 screen = Screen::size();
  // SDL counts y downwards from the top, the engine upwards from the bottom: on a screen 720 high,
  // y 20 becomes 700.
  auto mousePoint = [&](int x, int y) { return Vec2{static_cast<float>(x), screen.y - static_cast<float>(y)}; };
  switch (e.type) {
    case SDL_KEYDOWN:
      // Key repeats from the system are dropped, so holding a key is one press.
      if (!e.key.repeat) Queue({Pending::Kind::KeyDown, static_cast<int>(e.key.keysym.sym), {}});
      break;
    case SDL_KEYUP:
      Queue({Pending::Kind::KeyUp, static_cast<int>(e.key.keysym.sym), {}});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports touches as made-up mouse events; taking both would count each tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers are handled as touches
      int b = SdlButtonToIndex(e.button.button);
      if (b < 0) break;
      Vec2 p = mousePoint(e.button.x, e.button.y);
      Queue({Pending::Kind::MouseMove, 0, p});
      Queue({e.type == SDL_MOUSEBUTTONDOWN ? Pending::Kind::MouseDown : Pending::Kind::MouseUp, b, p});
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      Queue({Pending::Kind::MouseMove, 0, mousePoint(e.motion.x, e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With flipped ("natural") scrolling SDL reports the opposite sign; this makes both settings
      // agree.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      Queue({Pending::Kind::Scroll, 0, Vec2{e.wheel.preciseX * flip, e.wheel.preciseY * flip}});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already handled
      // SDL gives finger positions as fractions of the window: on a 1000 by 500 screen, (0.25,
      // 0.2) becomes (250, 400).
      Vec2 p{e.tfinger.x * screen.x, (1.f - e.tfinger.y) * screen.y};
      int id = MapFinger(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        Queue({Pending::Kind::TouchDown, id, p});
      } else if (e.type == SDL_FINGERMOTION) {
        Queue({Pending::Kind::TouchMove, id, p});
      } else {
        Queue({Pending::Kind::TouchUp, id, p});
        // The id is free again at once, though the lift is still queued. A new finger that takes
        // it in the same frame is held back by fingers_changed_ until the old touch has been
        // removed.
        sdl_fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    default:
      break;
  }
}

// ---- frame ----

Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Carries out one event. False means it must wait for a later frame and nothing was changed; true
// means it is done with, including events that have no effect, such as a move of an unknown
// finger.
bool Input::Apply(const Pending& p) {
  using K = Pending::Kind;
  switch (p.kind) {
    case K::KeyDown: {
      SDL_Keycode k = static_cast<SDL_Keycode>(p.code);
      // The key already went down or up this frame. A second change would show both edges at once,
      // with held_ matching only the last.
      if (keys_changed_.count(k)) return false;
      // Only a real change makes an edge: pressing a key that is already held sets neither down_
      // nor keys_changed_.
      if (held_.insert(k).second) {
        down_.insert(k);
        keys_changed_.insert(k);
      }
      return true;
    }
    case K::KeyUp: {
      SDL_Keycode k = static_cast<SDL_Keycode>(p.code);
      if (keys_changed_.count(k)) return false;
      if (held_.erase(k)) {
        up_.insert(k);
        keys_changed_.insert(k);
      }
      return true;
    }
    case K::MouseDown:
    case K::MouseUp: {
      int b = p.code;
      if (!ValidButton(b)) return true;
      bool down = p.kind == K::MouseDown;
      if (mouse_changed_[b]) return false;
      // Already in the wanted state, for instance when a finger holds button 0 and the mouse
      // presses it too: no new edge.
      if (mouse_held_[b] == down) return true;
      mouse_held_[b] = down;
      (down ? mouse_down_ : mouse_up_)[b] = true;
      mouse_changed_[b] = true;
      mouse_pos_ = p.pos;
      if (down && b == 0) last_tap_ = p.pos;
      return true;
    }
    case K::MouseMove:
      // While a finger leads the mouse, real mouse moves are ignored so that the two do not fight
      // over the position.
      if (primary_finger_ < 0) mouse_pos_ = p.pos;
      return true;
    case K::Scroll:
      scroll_ += p.pos;
      return true;
    case K::TouchDown: {
      // This finger was pressed or lifted earlier in the frame; its ended touch stays listed until
      // the next BeginFrame.
      if (fingers_changed_.count(p.code)) return false;
      if (Touch* t = FindTouch(p.code)) {
        // Already down: a second press of the same finger only moves it.
        t->deltaPosition += p.pos - t->position;
        t->position = p.pos;
        // Began is left as it is, so a press that moves in its first frame is still reported as a
        // press.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        return true;
      }
      bool takesMouse = primary_finger_ < 0;
      // Button 0 already changed this frame, so the finger cannot press it as well. The check
      // comes before the touch is added, since a waiting event must leave no trace.
      if (takesMouse && mouse_changed_[0]) return false;
      Touch t;
      t.fingerId = p.code;
      t.position = t.rawPosition = p.pos;
      t.phase = TouchPhase::Began;
      touches_.push_back(t);
      fingers_changed_.insert(p.code);
      last_tap_ = p.pos;
      if (takesMouse) {
        primary_finger_ = p.code;
        mouse_follows_touch_ = true;
        mouse_pos_ = p.pos;
        // If the real mouse already holds the button, the finger takes over the position without a
        // second press.
        if (!mouse_held_[0]) {
          mouse_held_[0] = mouse_down_[0] = mouse_changed_[0] = true;
        }
      }
      return true;
    }
    case K::TouchMove: {
      Touch* t = FindTouch(p.code);
      if (!t) return true;
      if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
      // A move to the same place leaves the phase alone, so a resting finger stays Stationary.
      if (p.pos == t->position) return true;
      // Several moves in one frame add up: from 10 to 14 and on to 20 gives a delta of 10, not 6.
      t->deltaPosition += p.pos - t->position;
      t->position = p.pos;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      if (primary_finger_ == p.code) mouse_pos_ = p.pos;
      return true;
    }
    case K::TouchUp:
    case K::TouchCancel: {
      Touch* t = FindTouch(p.code);
      if (!t) return true;
      // A tap pressed and lifted within one frame waits here: Began shows in this frame and Ended
      // in the next.
      if (fingers_changed_.count(p.code)) return false;
      bool primary = primary_finger_ == p.code;
      if (primary && mouse_changed_[0]) return false;
      t->deltaPosition += p.pos - t->position;
      t->position = p.pos;
      t->phase = p.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      fingers_changed_.insert(p.code);
      if (primary) {
        // Other fingers still down do not inherit the mouse; the next new touch takes it.
        primary_finger_ = -1;
        mouse_pos_ = p.pos;
        if (mouse_held_[0]) {
          mouse_held_[0] = false;
          mouse_up_[0] = mouse_changed_[0] = true;
        }
      }
      return true;
    }
  }
  return true;
}

void Input::BeginFrame() {
  down_.clear();
  up_.clear();
  keys_changed_.clear();
  for (int b = 0; b < 3; ++b) mouse_down_[b] = mouse_up_[b] = mouse_changed_[b] = false;
  scroll_ = {};
  // Ended and canceled touches were kept for one frame so that the game could see them; now they
  // go.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  // Remaining touches start out as resting, and the queued moves below turn them to Moved.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  fingers_changed_.clear();
  // Read before the queue is applied, so the flag is still true in the frame where the finger
  // lifts, and the button release of that frame can be told to come from a touch.
  mouse_follows_touch_ = primary_finger_ >= 0;
  Vec2 before = mouse_pos_;
  // An event that must wait holds back the later events of its key, of the
  // mouse or of its finger; the others go ahead.
  using K = Pending::Kind;
  // Gives each independent input its own number. Key codes and finger ids fit in 32 bits, so
  // adding them to separate high bits cannot make two groups overlap. The three buttons and mouse
  // moves share one channel, which keeps a click behind the move that leads to it.
  auto channel = [](const Pending& p) -> long long {
    switch (p.kind) {
      case K::KeyDown:
      case K::KeyUp: return (1LL << 40) + p.code;
      case K::MouseDown:
      case K::MouseUp:
      case K::MouseMove: return 1LL << 41;
      case K::Scroll: return 1LL << 42;
      default: return (1LL << 43) + p.code;
    }
  };
  // Most frames bring no event: an empty deque made for them would still
  // allocate its first block.
  if (!queue_.empty()) {
    std::deque<Pending> waiting;
    std::unordered_set<long long> blocked;
    for (const Pending& p : queue_) {
      long long ch = channel(p);
      // The blocked test comes first, so Apply is not run for an event behind a waiting one. With
      // A down, A up, B down queued, this frame applies both presses and A's lift waits for the
      // next.
      if (blocked.count(ch) || !Apply(p)) {
        blocked.insert(ch);
        waiting.push_back(p);
      }
    }
    // What waits keeps its order and stands ahead of the events queued later.
    queue_.swap(waiting);
  }
  // The net movement of the frame, including the jump to a finger that has just taken over the
  // mouse.
  mouse_delta_ = mouse_pos_ - before;
}

}  // namespace eng
