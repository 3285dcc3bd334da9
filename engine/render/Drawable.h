#pragma once

#include "engine/core/Component.h"

namespace eng {

class DrawList;
class Camera;
class RenderSystem;

// A component that puts something on screen. The render system asks every
// active, enabled drawable once per frame (in the Draw phase) to add its
// items; world drawables use the camera (null when the scene has none),
// interface ones their canvas.
//
// A drawable joins the render system's list when it is enabled and leaves it
// when disabled, so the frame only visits live drawables (unless another
// system lists it: listedForDraw false, as the interface's elements, which
// the interface pass hands to the render system in its own order). OnEnable and
// OnDisable are taken for that; subclasses override OnDrawableEnable and
// OnDrawableDisable instead (called right after joining / before leaving).
class Drawable : public Component {
 public:
  Drawable() = default;
  // A copy is not in the list until its own enable.
  Drawable(const Drawable& o) : Component(o) {}
  ~Drawable() override;

  virtual void CollectDraw(DrawList& out, const Camera* worldCamera) = 0;

 protected:
  // The render system whose list it is in while enabled (null otherwise).
  RenderSystem* renderSystem() const { return render_system_; }

  void OnEnable() final;
  void OnDisable() final;
  virtual bool listedForDraw() const { return true; }
  virtual void OnDrawableEnable() {}
  virtual void OnDrawableDisable() {}

 private:
  friend class RenderSystem;
  int draw_slot_ = -1;  // index in the render system's list
  RenderSystem* render_system_ = nullptr;
};

}  // namespace eng
