#pragma once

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
  bool finite() const;
  Bounds2D bounds() const;
  bool ContainsPoint(Vec2 p) const;
};

bool ShapesOverlap(const Shape2D& a, const Shape2D& b);

struct ShapeRayHit {
  float distance = 0.f;
  Vec2 normal;
};

// Ray with a unit direction against the shape's border. A ray that starts
// inside (or on) the shape hits at distance 0 with the normal against the
// ray when startInside is set, and misses otherwise.
bool RaycastShape(const Shape2D& s, Vec2 origin, Vec2 unitDir, float maxDistance, bool startInside, ShapeRayHit& out);

}  // namespace eng
