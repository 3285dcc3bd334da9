#pragma once

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiQuery.h"

namespace test {

// The engine's interface driver (eng::UiDriver: paths, reading, pointer
// events) with frames stepped in between, as a test drives a world it
// owns: each press, move and release is followed by one frame.
class UiDriver : public eng::UiDriver {
 public:
  static eng::Vec2 ScreenCenter(const std::string& path) { return eng::UiDriver::ScreenCenter(path); }

  // Press and release at the element's centre, a frame each. False (and
  // nothing sent) when the path finds no active element.
  static bool Click(const std::string& path, int fingerId = 0);
  // Press at the centre, move by delta (screen pixels) in steps, one frame
  // each, then release.
  static bool Drag(const std::string& path, eng::Vec2 delta, int steps = 5, int fingerId = 0);

  // The same by screen points.
  static void ClickAt(eng::Vec2 screen, int fingerId = 0);
  static void DragScreen(eng::Vec2 from, eng::Vec2 to, int steps = 5, int fingerId = 0);
  // Single steps, each followed by one frame.
  static void Press(eng::Vec2 screen, int fingerId = 0);
  static void MoveTo(eng::Vec2 screen, int fingerId = 0);
  static void Release(int fingerId = 0);

  static void Step(int frames = 1);
};

inline void UiDriver::Step(int frames) { eng::Context::Current().RunFrames(frames); }

inline void UiDriver::Press(eng::Vec2 screen, int fingerId) {
  eng::UiDriver::Press(screen, fingerId);
  Step();
}

inline void UiDriver::MoveTo(eng::Vec2 screen, int fingerId) {
  eng::UiDriver::MoveTo(screen, fingerId);
  Step();
}

inline void UiDriver::Release(int fingerId) {
  eng::UiDriver::Release(fingerId);
  Step();
}

inline void UiDriver::ClickAt(eng::Vec2 screen, int fingerId) {
  Press(screen, fingerId);
  Release(fingerId);
}

inline void UiDriver::DragScreen(eng::Vec2 from, eng::Vec2 to, int steps, int fingerId) {
  Press(from, fingerId);
  if (steps < 1) steps = 1;
  for (int k = 1; k <= steps; ++k) MoveTo(eng::Vec2::Lerp(from, to, static_cast<float>(k) / steps), fingerId);
  Release(fingerId);
}

inline bool UiDriver::Click(const std::string& path, int fingerId) {
  eng::GameObject* g = Find(path);
  if (!eng::UiQuery::IsActive(g)) return false;
  ClickAt(eng::UiDriver::ScreenCenter(g), fingerId);
  return true;
}

inline bool UiDriver::Drag(const std::string& path, eng::Vec2 delta, int steps, int fingerId) {
  eng::GameObject* g = Find(path);
  if (!eng::UiQuery::IsActive(g)) return false;
  eng::Vec2 from = eng::UiDriver::ScreenCenter(g);
  DragScreen(from, from + delta, steps, fingerId);
  return true;
}

}  // namespace test
