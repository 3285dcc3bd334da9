/*
 * Turns a polyline into triangles in one pass over filtered points. Points nearly on top of the
 * last kept one are dropped first, then each survivor gives two vertices, one on each side along
 * the corner's mitre, and neighbouring pairs are joined by two triangles. The by-value overload
 * fills a fresh mesh through the other one.
 */
#include "engine/render/StripMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

DrawMesh BuildStrip(const std::vector<Vec2>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
                    bool closed) {
  DrawMesh m;
  BuildStrip(m, points, widths, colors, closed);
  return m;
}

void BuildStrip(DrawMesh& m, const std::vector<Vec2>& points, const std::vector<float>& widths,
                const std::vector<Color>& colors, bool closed) {
  m.positions.clear();
  m.uvs.clear();
  m.colors.clear();
  m.indices.clear();
  // Kept between calls (main thread only): a line built every frame
  // allocates nothing once warm.
  static std::vector<size_t> keep;
  keep.clear();
  keep.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    if (keep.empty() || (points[i] - points[keep.back()]).SqrLength() > 1e-6f) keep.push_back(i);
  // The closing segment is added by wrapping, so a final copy of the first point would give a
  // zero-length one.
  if (closed && keep.size() > 2 && (points[keep.back()] - points[keep.front()]).SqrLength() <= 1e-6f) keep.pop_back();
  const size_t n = keep.size();
  if (n < 2) return;

  auto P = [&](size_t k) { return points[keep[k]]; };
  auto dirTo = [&](size_t a, size_t b) { return (P(b) - P(a)).Normalized(); };
  m.positions.reserve(n * 2 + 2);
  m.colors.reserve(n * 2 + 2);
  // A closed strip emits its first pair again at the end: 4 points give 5 pairs and 4 quads.
  const size_t count = closed ? n + 1 : n;
  for (size_t k = 0; k < count; ++k) {
    size_t i = k % n;
    Vec2 dIn, dOut;
    bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
    if (hasIn) dIn = dirTo((i + n - 1) % n, i);
    if (hasOut) dOut = dirTo(i, (i + 1) % n);
    if (!hasIn) dIn = dOut;
    if (!hasOut) dOut = dIn;
    Vec2 segNormal{-dOut.y, dOut.x};
    Vec2 tangent = (dIn + dOut).Normalized();
    if (tangent.SqrLength() < 1e-6f) tangent = dOut;  // a full turn back
    Vec2 miter{-tangent.y, tangent.x};
    // Dividing by this keeps the width even through corners: width 10 at a right angle gives 5 /
    // 0.707, about 7.07. The floor limits the stretch to about 2.86 times.
    float cosHalf = std::max(Vec2::Dot(miter, segNormal), 0.35f);
    // Looked up by original index, so dropped points do not shift the widths; a short list repeats
    // its last entry.
    float half = 0.5f * (widths.empty() ? 1.f : widths[std::min(keep[i], widths.size() - 1)]) / cosHalf;
    Color c = colors.empty() ? Color::White() : colors[std::min(keep[i], colors.size() - 1)];
    m.positions.push_back(P(i) + miter * half);
    m.positions.push_back(P(i) - miter * half);
    m.colors.push_back(c);
    m.colors.push_back(c);
  }
  for (size_t k = 0; k + 1 < count; ++k) {
    int a = static_cast<int>(2 * k);
    m.indices.insert(m.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  m.color = Color::White();
}

}  // namespace eng
