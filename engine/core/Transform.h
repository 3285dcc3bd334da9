#pragma once

#include <cstdint>

#include "engine/core/Vec2.h"

namespace eng {

class GameObject;

// 2D affine placement of a scene object. Rotation is about z in degrees,
// counterclockwise positive; at rotation 0 the up axis points to +y. A
// negative x scale mirrors the object and its children.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }

  Vec2 localPosition() const { return local_position_; }
  void set_localPosition(Vec2 p) {
    local_position_ = p;
    MarkChanged();
  }
  float localRotation() const { return local_rotation_; }
  void set_localRotation(float degrees) {
    local_rotation_ = degrees;
    MarkChanged();
  }
  Vec2 localScale() const { return local_scale_; }
  void set_localScale(Vec2 s) {
    local_scale_ = s;
    MarkChanged();
  }

  Vec2 position() const;
  void set_position(Vec2 world);
  float rotation() const;
  void set_rotation(float worldDegrees);
  Vec2 lossyScale() const;

  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  Vec2 TransformDirection(Vec2 local) const;
  Vec2 InverseTransformDirection(Vec2 world) const;

  Vec2 up() const;
  Vec2 right() const;
  // Points the up axis along the direction.
  void set_up(Vec2 dir);
  void set_right(Vec2 dir);

  // Moves by the offset, given in the object's own axes or in world axes.
  void Translate(Vec2 offset, bool selfSpace = true);
  void Rotate(float degrees) {
    local_rotation_ += degrees;
    MarkChanged();
  }

  // Change stamps, so caches of world placement (the trigger grid) can
  // skip what did not move: every change to this transform's local values
  // or to its parent takes a new value of one process-wide clock, so a
  // placement is unchanged since clock value T when the stamps of its
  // transform and of all its ancestors are at most T.
  uint64_t changeStamp() const { return change_stamp_; }
  void MarkChanged() { change_stamp_ = ++change_clock_; }
  static uint64_t ChangeClock() { return change_clock_; }

  // Local-to-world affine matrix: [a c tx; b d ty].
  struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyDir(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    Matrix operator*(const Matrix& o) const {
      Matrix r;
      r.a = a * o.a + c * o.b;
      r.b = b * o.a + d * o.b;
      r.c = a * o.c + c * o.d;
      r.d = b * o.c + d * o.d;
      r.tx = a * o.tx + c * o.ty + tx;
      r.ty = b * o.tx + d * o.ty + ty;
      return r;
    }
    Matrix Inverse() const;
    float Det() const { return a * d - b * c; }
  };
  Matrix LocalMatrix() const;
  // A local matrix from its parts, for callers that keep the rotation's
  // cosine and sine between frames.
  static Matrix Compose(Vec2 position, float cos, float sin, Vec2 scale) {
    Matrix m;
    m.a = cos * scale.x;
    m.b = sin * scale.x;
    m.c = -sin * scale.y;
    m.d = cos * scale.y;
    m.tx = position.x;
    m.ty = position.y;
    return m;
  }
  Matrix WorldMatrix() const;

 private:
  Transform* ParentTransform() const;
  // World mirroring parity of the parent chain; used to keep rotations readable.
  bool ParentMirrored() const;

  GameObject* owner_;
  Vec2 local_position_{};
  float local_rotation_ = 0.f;
  Vec2 local_scale_{1.f, 1.f};
  uint64_t change_stamp_ = 0;
  static inline uint64_t change_clock_ = 0;
};

}  // namespace eng
