#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Vec2.h"

namespace eng {

// Axis-aligned box in world units.
struct Bounds2D {
  Vec2 min;
  Vec2 max;

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  Vec2 extents() const { return (max - min) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Intersects(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// A collider's shape in world space: a circle, or a rectangle turned by an
// angle (its local x axis is `axis`, its y axis the axis turned 90° ccw).
// Touching borders count as overlapping everywhere.
struct Shape2D {
  enum class Kind : uint8_t { Circle, Box };

  Kind kind = Kind::Circle;
  Vec2 center;
  Vec2 axis{1.f, 0.f};  // unit
  Vec2 half;            // box half extents; a circle keeps its radius in x

  static Shape2D Circle(Vec2 center, float radius);
  // Size in world units, angle in degrees counterclockwise.
  static Shape2D Box(Vec2 center, Vec2 size, float angleDegrees = 0.f);
  static Shape2D BoxWithAxis(Vec2 center, Vec2 halfExtents, Vec2 unitAxis);

  float radius() const { return half.x; }
  Vec2 axisY() const { return {-axis.y, axis.x}; }
  // False when a coordinate is infinite or not a number.
  bool finite() const {
    // Times zero, a finite value gives 0 and a NaN or an infinity gives NaN:
    // one comparison instead of six classifications.
    float probe = center.x * 0.f + center.y * 0.f + axis.x * 0.f + axis.y * 0.f + half.x * 0.f + half.y * 0.f;
    return probe == 0.f;
  }
  Bounds2D bounds() const {
    Vec2 e = half;
    if (kind == Kind::Box) {
      Vec2 ay = axisY();
      e = {std::fabs(axis.x) * half.x + std::fabs(ay.x) * half.y, std::fabs(axis.y) * half.x + std::fabs(ay.y) * half.y};
    }
    return {center - e, center + e};
  }
  bool ContainsPoint(Vec2 p) const;
};

bool ShapesOverlap(const Shape2D& a, const Shape2D& b);

namespace shapes_detail {

inline float ProjectedRadius(const Shape2D& b, Vec2 n) {
  return b.half.x * std::fabs(Vec2::Dot(b.axis, n)) + b.half.y * std::fabs(Vec2::Dot(b.axisY(), n));
}

// Distance outside the box, measured in the box's own axes: exactly zero
// inside, so a point on the box always counts.
inline bool CircleBox(const Shape2D& c, const Shape2D& b) {
  Vec2 d = c.center - b.center;
  // Clamped at zero by arithmetic, not branches (the pair loop meets both
  // signs at random): (q + |q|) / 2 is q when positive, else 0, exactly.
  float qx = std::fabs(Vec2::Dot(d, b.axis)) - b.half.x;
  float qy = std::fabs(Vec2::Dot(d, b.axisY())) - b.half.y;
  qx = (qx + std::fabs(qx)) * 0.5f;
  qy = (qy + std::fabs(qy)) * 0.5f;
  return qx * qx + qy * qy <= c.radius() * c.radius();
}

}  // namespace shapes_detail

// ShapesOverlap, inline for the pair loop; the box-box case stays out of line.
inline bool ShapesOverlapFast(const Shape2D& a, const Shape2D& b) {
  using K = Shape2D::Kind;
  if (a.kind == K::Circle && b.kind == K::Circle) {
    float r = a.radius() + b.radius();
    return (a.center - b.center).SqrLength() <= r * r;
  }
  if (a.kind == K::Circle) return shapes_detail::CircleBox(a, b);
  if (b.kind == K::Circle) return shapes_detail::CircleBox(b, a);
  return ShapesOverlap(a, b);
}

struct ShapeRayHit {
  float distance = 0.f;
  Vec2 normal;
};

// Ray with a unit direction against the shape's border. A ray that starts
// inside (or on) the shape hits at distance 0 with the normal against the
// ray when startInside is set, and misses otherwise.
bool RaycastShape(const Shape2D& s, Vec2 origin, Vec2 unitDir, float maxDistance, bool startInside, ShapeRayHit& out);

}  // namespace eng
