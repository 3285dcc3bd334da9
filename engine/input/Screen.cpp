#include "engine/input/Screen.h"

#include "engine/core/Context.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
// Per-world fixed size, so each test starts without one.
struct FixedScreenSize {
  Vec2 size;
};
}  // namespace

Vec2 Screen::size() {
  Context& ctx = Context::Current();
  if (auto* fixed = ctx.FindService<FixedScreenSize>()) return fixed->size;
  if (auto* rs = ctx.FindService<RenderSystem>()) {
    Vec2 s = rs->screenSize();
    if (s.x > 0 && s.y > 0) return s;
  }
  return kDefaultSize;
}

void Screen::SetSize(Vec2 pixels) {
  Context& ctx = Context::Current();
  if (pixels.x <= 0 || pixels.y <= 0) {
    ctx.RemoveService<FixedScreenSize>();
    return;
  }
  ctx.Service<FixedScreenSize>().size = pixels;
  // A running offscreen render system draws at the same size.
  if (auto* rs = ctx.FindService<RenderSystem>(); rs && rs->backend() != RenderBackend::Window) rs->SetScreenSize(pixels);
}

bool Screen::hasFixedSize() { return Context::Current().FindService<FixedScreenSize>() != nullptr; }

}  // namespace eng
