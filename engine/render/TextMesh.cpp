#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorUtil.h"

namespace eng {

ENG_REGISTER_COMPONENT(TextMesh)

namespace {
float AnchorX(TextAlign a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
}  // namespace

void TextMesh::CollectDraw(DrawList& out, const Camera* cam) {
  if (!cam || text.empty()) return;
  Camera::Projection p = cam->projection();
  Vec2 at = p.ToDraw(transform().position());
  DrawText t;
  t.text = text;
  const float scale = p.ppu / 100.f * std::fabs(transform().lossyScale().y);
  t.fontSize = fontSize * scale;
  t.color = color * materialTint();
  t.outline = outline;
  t.outlineColor = outlineColor;
  t.outlineWidth = outlineWidth;
  t.align = anchor;
  // A zero-height box at the anchor point: the alignment places the text
  // around it; with wrapping the box is as wide as the wrap.
  t.boxSize = {std::max(0.f, wrapWidth * scale), 0.f};
  t.boxTopLeft = {at.x - t.boxSize.x * AnchorX(anchor), at.y};
  t.rotation = transform().rotation() - p.rotationDegrees();
  t.sort = sortKey();
  out.Add(std::move(t));
}

}  // namespace eng
