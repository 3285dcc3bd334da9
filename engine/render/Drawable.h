#pragma once

#include "engine/core/Component.h"

namespace eng {

class DrawList;
class Camera;

// A component that puts something on screen. The render system asks every
// active, enabled drawable once per frame (in the Draw phase) to add its
// items; world drawables use the camera, interface ones their canvas.
class Drawable : public Component {
 public:
  virtual void CollectDraw(DrawList& out, const Camera* worldCamera) = 0;
};

}  // namespace eng
