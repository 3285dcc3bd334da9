#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace eng {

// Orthographic 2D camera. The view is 2 × orthographicSize world units high
// and as wide as the screen's aspect gives, centred on the camera's
// position (the transform's rotation turns the view; scale is ignored).
// Screen points are Unity-style: pixels, origin bottom left, y up. The main
// camera's background colour clears the screen.
class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  float orthographicSize = 6.4f;
  Color backgroundColor = Color::FromBytes(49, 77, 121);

  // The first enabled camera tagged "MainCamera", else the first enabled one.
  static Camera* main();
  static std::vector<Camera*> allCameras();

  // Screen width / height.
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  Vec2 screenSize() const;
  // View size in world units (width, height).
  Vec2 viewSize() const;

  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  // World point to SDL pixel coordinates (origin top left, y down), as draw
  // lists take them.
  Vec2 WorldToDrawPoint(Vec2 world) const;
  // A world length in screen pixels, e.g. line widths.
  float WorldToPixels(float worldLength) const { return worldLength * pixelsPerUnit(); }

  // The view as it stands, for drawables that convert many points a frame.
  struct Projection {
    Vec2 pos;
    float cos = 1, sin = 0;
    float ppu = 1;  // pixels per world unit
    Vec2 screen;
    Vec2 ToScreen(Vec2 world) const {
      Vec2 d = world - pos;
      return Vec2{d.x * cos + d.y * sin, -d.x * sin + d.y * cos} * ppu + screen * 0.5f;
    }
    // SDL pixel coordinates (origin top left, y down).
    Vec2 ToDraw(Vec2 world) const {
      Vec2 s = ToScreen(world);
      return {s.x, screen.y - s.y};
    }
    // Rotation of the view in degrees (world angles appear turned by minus this).
    float rotationDegrees() const;
  };
  Projection projection() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
