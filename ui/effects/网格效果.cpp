/*
 * Edits the vertices of an interface mesh after it is built: TextGradient replaces colours
 * according to height, Flip mirrors positions. Neither changes the number or order of the
 * vertices, so whatever refers to them by index still fits.
 */
#include "ui/effects/网格效果.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

ENG_REGISTER_COMPONENT(TextGradient)
ENG_REGISTER_COMPONENT(Flip)

namespace {

// Clamped first, so the result is within 0 to 255; 0.5 becomes 128.
int 字节(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.f, 1.f) * 255.f)); }

}  // namespace

void TextGradient::ModifyMesh(eng::UiMesh& mesh, const eng::Graphic&) const {
  if (!enabled() || mesh.vertices.size() < 6) return;
  float bottom = mesh.vertices.front().position.y, top = bottom;
  for (const auto& v : mesh.vertices) {
    bottom = std::min(bottom, v.position.y);
    top = std::max(top, v.position.y);
  }
  // A flat mesh would make the division below one by zero.
  if (top == bottom) return;
  const int b[4] = {字节(bottomColor.r), 字节(bottomColor.g), 字节(bottomColor.b), 字节(bottomColor.a)};
  const int t[4] = {字节(topColor.r), 字节(topColor.g), 字节(topColor.b), 字节(topColor.a)};
  for (auto& v : mesh.vertices) {
    const float k = std::clamp((v.position.y - bottom) / (top - bottom), 0.f, 1.f);
    int c[4];
    // The cast drops the fraction of the step: from 0 to 255 at k 0.5 gives 127, from 255 to 0
    // gives 128.
    for (int i = 0; i < 4; ++i) c[i] = b[i] + static_cast<int>((t[i] - b[i]) * k);
    v.color = eng::Color::FromBytes(static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
                                    static_cast<uint8_t>(c[3]));
  }
}

void Flip::ModifyMesh(eng::UiMesh& mesh, const eng::Graphic& graphic) const {
  vertexCache = mesh.vertices;
  mesh.vertices.clear();
  eng::Vec2 pivot;
  if (const eng::RectTransform* r = graphic.rectTransform()) pivot = r->rect().center();
  // With the centre at x 10, a vertex at 4 moves to 16. Mirroring on one axis reverses the winding
  // of the triangles; on both axes it is kept.
  for (auto& v : vertexCache) {
    if (m_FlipType == EFlipType::Horizontal || m_FlipType == EFlipType::HorizontalAndVertical)
      v.position.x = 2 * pivot.x - v.position.x;
    if (m_FlipType == EFlipType::Vertical || m_FlipType == EFlipType::HorizontalAndVertical)
      v.position.y = 2 * pivot.y - v.position.y;
  }
  mesh.vertices = std::move(vertexCache);
  // A moved-from vector has no specified content, so it is emptied explicitly.
  vertexCache.clear();
}
