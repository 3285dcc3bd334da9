#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/StripMesh.h"

namespace eng {

ENG_REGISTER_COMPONENT(TrailRenderer)

namespace {
// A trail never holds more points than this, whatever time and speed say.
constexpr size_t kMaxTrailPoints = 4096;
}  // namespace

Vec2 TrailRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[index].pos : Vec2{};
}

void TrailRenderer::Age(double now) {
  while (!points_.empty() && now - points_.front().born >= time) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
  // On the no-draw backend no picture is ever made, and the points are for
  // the picture only: none are kept (what the game reads, the widths and
  // colours, stays as set).
  if (const RenderSystem* rs = renderSystem(); rs && rs->backend() == RenderBackend::NoDraw) {
    points_.clear();
    return;
  }
  double now = Context::Current().time().time();
  Age(now);
  if (!emitting || time <= 0) return;
  Vec2 here = transform().position();
  float minD = std::max(minVertexDistance, 1e-4f);
  if (points_.empty() || Vec2::Distance(points_.back().pos, here) >= minD) {
    points_.push_back({here, now});
    if (points_.size() > kMaxTrailPoints) points_.pop_front();
  }
}

void TrailRenderer::CollectDraw(DrawList& out, const Camera* cam) {
  if (!cam || points_.empty() || time <= 0) return;
  double now = Context::Current().time().time();
  Age(now);
  Camera::Projection p = cam->projection();
  // Scratch kept between calls (main thread only), so a trail drawn every
  // frame allocates nothing once warm.
  static std::vector<Vec2> pts;
  static std::vector<float> widths;
  static std::vector<Color> colors;
  pts.clear();
  widths.clear();
  colors.clear();
  pts.reserve(points_.size() + 1);
  Color tint = materialTint();
  auto add = [&](Vec2 world, double age) {
    // t: 0 at the newest end, 1 at the oldest.
    float t = std::clamp(static_cast<float>(age / time), 0.f, 1.f);
    pts.push_back(p.ToDraw(world));
    widths.push_back((startWidth + (endWidth - startWidth) * t) * p.ppu);
    Color c = Color::Lerp(startColor, endColor, t) * tint;
    colors.push_back(c.WithAlpha(c.a * (1.f - t)));
  };
  for (const Point& pt : points_) add(pt.pos, now - pt.born);
  // The ribbon reaches the object itself, not only the last dropped point.
  if (emitting) add(transform().position(), 0.0);
  DrawMesh m = out.TakeMesh();
  BuildStrip(m, pts, widths, colors);
  if (m.indices.empty()) return;
  m.sort = sortKey();
  out.Add(std::move(m));
}

}  // namespace eng
