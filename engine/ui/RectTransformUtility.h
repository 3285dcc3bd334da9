#pragma once

#include <array>

#include "engine/core/Vec2.h"

namespace eng {

class Camera;
class Canvas;
class RectTransform;

// Conversions between screen points (pixels, y up), world points and
// element rectangles. The camera is the canvas's event camera: null for a
// screen-space overlay canvas, whose world units are screen pixels.
class RectTransformUtility {
 public:
  // The screen point in the rectangle's own space; false when the
  // rectangle is scaled to nothing (then localPoint is (0, 0)).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec2& worldPoint);
  // Minimum edges inside, maximum edges outside.
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint, const Camera* camera = nullptr);
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec2 world);
  static Vec2 ScreenToWorldPoint(const Camera* camera, Vec2 screen);
  // World corners (lower-left, upper-left, upper-right, lower-right) on screen.
  static std::array<Vec2, 4> ScreenCorners(const RectTransform* rect, const Camera* camera = nullptr);
  // The element's pivot on screen.
  static Vec2 ScreenPosition(const RectTransform* rect, const Camera* camera = nullptr);

  // Screen point ↔ a point of the root canvas's rectangle (canvas units,
  // origin at its centre), as reference-resolution layouts think.
  static Vec2 ScreenToCanvasPoint(const Canvas& canvas, Vec2 screen);
  static Vec2 CanvasToScreenPoint(const Canvas& canvas, Vec2 canvasPoint);
};

}  // namespace eng
