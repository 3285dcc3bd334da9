#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"

namespace eng {

// Drives the interface of a running world as a player would, by object
// paths (UiQuery's, "Canvas//确定按钮"): reads what an element shows and
// presses it by injecting pointer events at its screen centre, so whatever
// lies on top of it takes the press instead. Nothing here steps frames: a
// press goes out with the next frame; the tests step frames between the
// steps, the UI script awaits them.
class UiDriver {
 public:
  static GameObject* Find(const std::string& path);
  static bool Exists(const std::string& path) { return Find(path) != nullptr; }
  static bool IsActive(const std::string& path);
  static std::string Text(const std::string& path);
  static std::string SpriteKey(const std::string& path);
  static float Alpha(const std::string& path);
  static Vec2 Scale(const std::string& path);
  // Positions as the next frame will see them.
  static Vec2 ScreenCenter(const std::string& path);
  static Vec2 ScreenCenter(const GameObject* g);

  // What a press at the element's centre would reach: null when nothing
  // takes it there; the element itself, one below it or one above it (a
  // button around a label) is the element taking its own press.
  static GameObject* PressTarget(const GameObject* g);
  static bool TakesOwnPress(const GameObject* g);

  // Single pointer events, sent with the next frame.
  static void Press(Vec2 screen, int fingerId = 0);
  static void MoveTo(Vec2 screen, int fingerId = 0);
  static void Release(int fingerId = 0);
  // A key by SDL key name ("space", "escape", "f1"); false for an unknown
  // name (nothing sent).
  static bool Key(const std::string& name, bool down);
};

}  // namespace eng
