/*
 * Reworks the vertices of a finished UI mesh in place, by recolouring, by folding and copying, or
 * by reflection. The gradient measures the mesh's own extent, while the mirror and the flip work
 * from the rectangle of the graphic and do nothing without one. Only the mirror adds vertices and
 * indices.
 */
#include "engine/ui/MeshEffects.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

void VertexGradient::ModifyMesh(UiMesh& mesh, const Graphic&) const {
  if (mesh.vertices.empty()) return;
  bool vertical = direction == Direction::Vertical;
  auto coord = [&](const UIVertex& v) { return vertical ? v.position.y : v.position.x; };
  float lo = coord(mesh.vertices[0]), hi = lo;
  for (const UIVertex& v : mesh.vertices) {
    lo = std::min(lo, coord(v));
    hi = std::max(hi, coord(v));
  }
  // A mesh with no extent along the axis keeps its colours; going on would divide by zero.
  if (hi - lo <= 0) return;
  Color from = vertical ? bottomColor : leftColor;
  Color to = vertical ? topColor : rightColor;
  for (UIVertex& v : mesh.vertices) {
    // With vertices from 10 to 30, one at 15 gets t = 0.25, a quarter of the way to the second
    // colour.
    float t = std::clamp((coord(v) - lo) / (hi - lo), 0.f, 1.f);
    Color g = Color::Lerp(from, to, t);
    v.color = multiply ? v.color * g : g;
  }
}

namespace {
// Copies the mesh with every vertex passed through fn.
template <class Fn>
void AppendMapped(UiMesh& mesh, size_t vertexCount, size_t indexCount, Fn fn) {
  // Taken before anything is appended: with 4 vertices present, index 2 becomes 6 in the copy.
  int base = static_cast<int>(mesh.vertices.size());
  for (size_t i = 0; i < vertexCount; ++i) {
    UIVertex v = mesh.vertices[i];
    v.position = fn(v.position);
    mesh.vertices.push_back(v);
  }
  for (size_t i = 0; i < indexCount; ++i) mesh.indices.push_back(base + mesh.indices[i]);
}
}  // namespace

void MirrorEffect::ModifyMesh(UiMesh& mesh, const Graphic& graphic) const {
  RectTransform* rt = graphic.rectTransform();
  if (!rt || mesh.vertices.empty()) return;
  Rect r = rt->rect();
  bool halfX = mirrorType != Type::Vertical, halfY = mirrorType != Type::Horizontal;
  // The picture into its part: the left half and/or the top half.
  for (UIVertex& v : mesh.vertices) {
    if (halfX) v.position.x = r.xMin() + (v.position.x - r.xMin()) * 0.5f;
    if (halfY) v.position.y = r.yMax() - (r.yMax() - v.position.y) * 0.5f;
  }
  // Counted once, so each copy below repeats the folded picture and not earlier copies. A quad of
  // 4 vertices ends as 8, or 16 for Quarter.
  size_t nv = mesh.vertices.size(), ni = mesh.indices.size();
  // Reflects about the centre: between -50 and 50, x = -20 lands on 20.
  auto mirrorX = [&](Vec2 p) { return Vec2{r.xMin() + r.xMax() - p.x, p.y}; };
  auto mirrorY = [&](Vec2 p) { return Vec2{p.x, r.yMin() + r.yMax() - p.y}; };
  if (halfX) AppendMapped(mesh, nv, ni, mirrorX);
  if (halfY) AppendMapped(mesh, nv, ni, mirrorY);
  if (halfX && halfY) AppendMapped(mesh, nv, ni, [&](Vec2 p) { return mirrorY(mirrorX(p)); });
}

void FlipEffect::ModifyMesh(UiMesh& mesh, const Graphic& graphic) const {
  RectTransform* rt = graphic.rectTransform();
  if (!rt) return;
  Vec2 c = rt->rect().center();
  bool fx = flipType != Type::Vertical, fy = flipType != Type::Horizontal;
  for (UIVertex& v : mesh.vertices) {
    if (fx) v.position.x = 2 * c.x - v.position.x;
    if (fy) v.position.y = 2 * c.y - v.position.y;
  }
}

}  // namespace eng
