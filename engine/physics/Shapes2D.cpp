/*
 * Answers three questions about circles and rotated boxes in world space: whether two overlap,
 * whether one holds a point, and where a ray first meets one. ShapesOverlap and RaycastShape pick
 * a routine by kind, and no state is kept between calls. The box tests project onto the box's axes
 * without dividing by their length, so they rely on axis being a unit vector, as the ray tests
 * rely on a unit direction.
 */
#include "engine/physics/Shapes2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float kDeg = 0.017453292519943295f;

using shapes_detail::CircleBox;
using shapes_detail::ProjectedRadius;

bool CircleCircle(const Shape2D& a, const Shape2D& b) {
  float r = a.radius() + b.radius();
  return (a.center - b.center).SqrLength() <= r * r;
}

// Separating axis test over the four face normals.
bool BoxBox(const Shape2D& a, const Shape2D& b) {
  Vec2 d = b.center - a.center;
  const Vec2 axes[4] = {a.axis, a.axisY(), b.axis, b.axisY()};
  // One axis with a gap proves the boxes apart. Two unturned boxes with half extents 1 and centres
  // 2 apart along x give 2 > 1 + 1, which is false, so touching borders still overlap.
  for (Vec2 n : axes)
    if (std::fabs(Vec2::Dot(d, n)) > ProjectedRadius(a, n) + ProjectedRadius(b, n)) return false;
  return true;
}

bool RayCircle(const Shape2D& s, Vec2 o, Vec2 d, float maxDist, bool startInside, ShapeRayHit& out) {
  Vec2 m = o - s.center;
  float r = s.radius();
  float c = m.SqrLength() - r * r;
  if (c <= 0.f) {
    if (!startInside) return false;
    out = {0.f, -d};
    return true;
  }
  // With d of length one, the hits solve t² + 2bt + c = 0, and -b - sqrt(b² - c) is the entry.
  // From (-5, 0) towards +x, a circle of radius 2 at the origin gives b = -5, c = 21, disc = 4 and
  // t = 3.
  float b = Vec2::Dot(m, d);
  if (b > 0.f) return false;  // outside and pointing away
  float disc = b * b - c;
  if (disc < 0.f) return false;
  float t = -b - std::sqrt(disc);
  if (t < 0.f) t = 0.f;
  if (t > maxDist) return false;
  Vec2 p = o + d * t;
  // A circle of radius zero has no outward direction to divide out, so its normal faces back along
  // the ray.
  out = {t, r > 0.f ? (p - s.center) / r : -d};
  return true;
}

// Slab test in the box's own axes.
bool RayBox(const Shape2D& s, Vec2 o, Vec2 d, float maxDist, bool startInside, ShapeRayHit& out) {
  Vec2 rel = o - s.center;
  const Vec2 axes[2] = {s.axis, s.axisY()};
  const float lo[2] = {Vec2::Dot(rel, axes[0]), Vec2::Dot(rel, axes[1])};
  const float ld[2] = {Vec2::Dot(d, axes[0]), Vec2::Dot(d, axes[1])};
  const float h[2] = {s.half.x, s.half.y};
  if (std::fabs(lo[0]) <= h[0] && std::fabs(lo[1]) <= h[1]) {
    if (!startInside) return false;
    out = {0.f, -d};
    return true;
  }
  // The ray is in the box only while it is between both pairs of faces: entry is the largest near
  // distance, exit the smallest far one. The normal belongs to the axis that set tmin, the last
  // face crossed on the way in.
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  Vec2 normal;
  for (int i = 0; i < 2; ++i) {
    // Parallel to these faces, the ray stays between them for its whole length or never gets
    // there; skipping also avoids dividing by almost zero.
    if (std::fabs(ld[i]) < 1e-12f) {
      if (std::fabs(lo[i]) > h[i]) return false;
      continue;
    }
    float inv = 1.f / ld[i];
    float t1 = (-h[i] - lo[i]) * inv;
    float t2 = (h[i] - lo[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) {
      tmin = t1;
      normal = ld[i] > 0.f ? -axes[i] : axes[i];
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // The origin is known to be outside, so a negative entry means the box lies behind it.
  if (tmin < 0.f || tmin > maxDist) return false;
  out = {tmin, normal};
  return true;
}

}  // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
  Shape2D s;
  s.kind = Kind::Circle;
  s.center = center;
  // Both halves take the radius because bounds() uses half unchanged as a circle's extents.
  s.half = {std::fabs(radius), std::fabs(radius)};
  return s;
}

Shape2D Shape2D::Box(Vec2 center, Vec2 size, float angleDegrees) {
  float r = angleDegrees * kDeg;
  return BoxWithAxis(center, {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f}, {std::cos(r), std::sin(r)});
}

Shape2D Shape2D::BoxWithAxis(Vec2 center, Vec2 halfExtents, Vec2 unitAxis) {
  Shape2D s;
  s.kind = Kind::Box;
  s.center = center;
  s.axis = unitAxis;
  s.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
  return s;
}

bool Shape2D::ContainsPoint(Vec2 p) const {
  Vec2 d = p - center;
  if (kind == Kind::Circle) return d.SqrLength() <= half.x * half.x;
  return std::fabs(Vec2::Dot(d, axis)) <= half.x && std::fabs(Vec2::Dot(d, axisY())) <= half.y;
}

bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
  using K = Shape2D::Kind;
  if (a.kind == K::Circle) return b.kind == K::Circle ? CircleCircle(a, b) : CircleBox(a, b);
  // CircleBox wants the circle first; overlap is symmetric, so swapping the arguments does not
  // change the answer.
  return b.kind == K::Circle ? CircleBox(b, a) : BoxBox(a, b);
}

bool RaycastShape(const Shape2D& s, Vec2 origin, Vec2 unitDir, float maxDistance, bool startInside, ShapeRayHit& out) {
  if (s.kind == Shape2D::Kind::Circle) return RayCircle(s, origin, unitDir, maxDistance, startInside, out);
  return RayBox(s, origin, unitDir, maxDistance, startInside, out);
}

}  // namespace eng
