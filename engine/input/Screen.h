#pragma once

#include "engine/core/Vec2.h"

namespace eng {

// Size of the game screen in pixels, as the interface and the pointer see
// it: a size fixed for this world (tests, headless tools) when one is set,
// else the render system's screen when one runs, else 720 × 1280.
class Screen {
 public:
  static Vec2 size();
  static float width() { return size().x; }
  static float height() { return size().y; }
  // Fixes the size for the current world (a running offscreen render
  // system draws at it too); a size with a zero side clears it.
  static void SetSize(Vec2 pixels);
  static bool hasFixedSize();

  static constexpr Vec2 kDefaultSize{720.f, 1280.f};
};

}  // namespace eng
