#include "engine/render/Drawable.h"

#include "engine/core/Context.h"
#include "engine/render/RenderSystem.h"

namespace eng {

Drawable::~Drawable() {
  // Safety net for drawables freed without OnDisable.
  if (draw_slot_ >= 0 && Context::Exists())
    if (auto* rs = Context::Current().FindService<RenderSystem>()) rs->Unregister(this);
}

void Drawable::OnEnable() {
  render_system_ = &Context::Current().Service<RenderSystem>();
  if (listedForDraw()) render_system_->Register(this);
  OnDrawableEnable();
}

void Drawable::OnDisable() {
  OnDrawableDisable();
  // During teardown the render system may already be gone.
  if (auto* rs = Context::Current().FindService<RenderSystem>()) rs->Unregister(this);
  render_system_ = nullptr;
  draw_slot_ = -1;
}

}  // namespace eng
