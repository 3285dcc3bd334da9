#pragma once

#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"

namespace test {

// Drives the interface of a running world as a player would, by object
// paths ("Canvas/Window/确定按钮"): reads what an element shows and presses
// or drags it by injecting pointer events at its screen centre and
// stepping frames, so whatever lies on top of it takes the press instead.
class UiDriver {
 public:
  static eng::GameObject* Find(const std::string& path);
  static bool Exists(const std::string& path) { return Find(path) != nullptr; }
  static bool IsActive(const std::string& path);
  static std::string Text(const std::string& path);
  static std::string SpriteKey(const std::string& path);
  static float Alpha(const std::string& path);
  static eng::Vec2 Scale(const std::string& path);
  static eng::Vec2 ScreenCenter(const std::string& path);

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

inline eng::GameObject* UiDriver::Find(const std::string& path) { return eng::UiQuery::Find(path); }
inline bool UiDriver::IsActive(const std::string& path) { return eng::UiQuery::IsActive(Find(path)); }
inline std::string UiDriver::Text(const std::string& path) { return eng::UiQuery::TextOf(Find(path)); }
inline std::string UiDriver::SpriteKey(const std::string& path) { return eng::UiQuery::SpriteKeyOf(Find(path)); }
inline float UiDriver::Alpha(const std::string& path) { return eng::UiQuery::AlphaOf(Find(path)); }
inline eng::Vec2 UiDriver::Scale(const std::string& path) { return eng::UiQuery::ScaleOf(Find(path)); }

inline eng::Vec2 UiDriver::ScreenCenter(const std::string& path) {
  // Positions as the next frame will see them.
  eng::Canvas::ForceUpdateCanvases();
  return eng::UiQuery::ScreenCenterOf(Find(path));
}

inline void UiDriver::Step(int frames) { eng::Context::Current().RunFrames(frames); }

inline void UiDriver::Press(eng::Vec2 screen, int fingerId) {
  eng::Input::InjectPointerDown(screen, fingerId);
  Step();
}

inline void UiDriver::MoveTo(eng::Vec2 screen, int fingerId) {
  eng::Input::InjectPointerMove(screen, fingerId);
  Step();
}

inline void UiDriver::Release(int fingerId) {
  eng::Input::InjectPointerUp(fingerId);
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
  ClickAt(ScreenCenter(path), fingerId);
  return true;
}

inline bool UiDriver::Drag(const std::string& path, eng::Vec2 delta, int steps, int fingerId) {
  eng::GameObject* g = Find(path);
  if (!eng::UiQuery::IsActive(g)) return false;
  eng::Vec2 from = ScreenCenter(path);
  DragScreen(from, from + delta, steps, fingerId);
  return true;
}

}  // namespace test
