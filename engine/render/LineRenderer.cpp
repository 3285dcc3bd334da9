/*
 * Draws a polyline as a strip whose width and colour run from start to end values. Points are set
 * directly or copied from followed objects, then converted to draw pixels and handed to
 * BuildStrip. Followed positions are refreshed both when targets are set and on each draw.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/StripMesh.h"

namespace eng {

ENG_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::set_positionCount(int n) { positions_.resize(n > 0 ? static_cast<size_t>(n) : 0); }

// An index out of range is ignored here and reads as a default Vec2 in GetPosition.
void LineRenderer::SetPosition(int index, Vec2 p) {
  if (index >= 0 && index < positionCount()) positions_[index] = p;
}

Vec2 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions_[index] : Vec2{};
}

void LineRenderer::SetFollowTargets(std::vector<Ref<GameObject>> targets) {
  follow_ = std::move(targets);
  // Only grows the list: points beyond the last target keep their own positions.
  if (positions_.size() < follow_.size()) positions_.resize(follow_.size());
  UpdateFollowedPositions();
}

void LineRenderer::UpdateFollowedPositions() {
  for (size_t i = 0; i < follow_.size() && i < positions_.size(); ++i) {
    GameObject* g = follow_[i].Get();
    // A target that no longer resolves leaves its point where it last was.
    if (!g) continue;
    Vec2 w = g->transform().position();
    // In local mode this undoes the TransformPoint applied when drawing.
    positions_[i] = useWorldSpace || !gameObject() ? w : transform().InverseTransformPoint(w);
  }
}

void LineRenderer::CollectDraw(DrawList& out, const Camera* cam) {
  if (!cam || positions_.size() < 2) return;
  // Objects moved by tweens after LateUpdate are caught here.
  UpdateFollowedPositions();
  Camera::Projection p = cam->projection();
  const size_t n = positions_.size();
  // Scratch kept between calls (main thread only), so a line drawn every
  // frame allocates nothing once warm.
  static std::vector<Vec2> pts;
  static std::vector<float> cum, widths;
  static std::vector<Color> colors;
  pts.resize(n);
  cum.assign(n, 0.f);
  widths.resize(n);
  colors.resize(n);
  for (size_t i = 0; i < n; ++i) {
    Vec2 w = useWorldSpace ? positions_[i] : transform().TransformPoint(positions_[i]);
    pts[i] = p.ToDraw(w);
    if (i > 0) cum[i] = cum[i - 1] + Vec2::Distance(pts[i], pts[i - 1]);
  }
  float total = cum.back();
  Color tint = materialTint();
  for (size_t i = 0; i < n; ++i) {
    // Blends by distance along the line, not by index: points at 0, 30 and 100 pixels get 0, 0.3
    // and 1. If all points coincide the index is used, avoiding a division by zero.
    float t = total > 0 ? cum[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
    widths[i] = (startWidth + (endWidth - startWidth) * t) * p.ppu;
    colors[i] = Color::Lerp(startColor, endColor, t) * tint;
  }
  DrawMesh m = out.TakeMesh();
  BuildStrip(m, pts, widths, colors, loop);
  if (m.indices.empty()) return;
  m.sort = sortKey();
  out.Add(std::move(m));
}

}  // namespace eng
