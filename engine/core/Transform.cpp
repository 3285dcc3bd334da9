/*
 * Turns local position, rotation and scale into world placement by walking the chain of parents on
 * each call; no result is kept. Points go through per-level matrices, while rotation is summed in
 * degrees with a sign that flips below mirrored ancestors. World setters convert back to local
 * values through the parent, then call MarkChanged so that caches of placement notice.
 */
#include "engine/core/Transform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
constexpr float kDeg = 0.017453292519943295f;
}

Transform::Matrix Transform::Matrix::Inverse() const {
  float det = Det();
  Matrix r;
  // A zero scale on either axis gives determinant 0. This branch keeps it out of the division and
  // returns a matrix that sends every point to (-tx, -ty).
  if (std::fabs(det) < 1e-12f) {
    r.a = r.d = 0;
    r.tx = -tx;
    r.ty = -ty;
    return r;
  }
  float inv = 1.f / det;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

Transform* Transform::ParentTransform() const {
  GameObject* p = owner_ ? owner_->parent() : nullptr;
  return p ? &p->transform() : nullptr;
}

Transform::Matrix Transform::LocalMatrix() const {
  const float r = local_rotation_ * kDeg;
  return Compose(local_position_, std::cos(r), std::sin(r), local_scale_);
}

Transform::Matrix Transform::WorldMatrix() const {
  Matrix m = LocalMatrix();
  // The parent goes on the left because Apply treats points as columns: the child's matrix acts
  // first, then each ancestor's, up to the root.
  for (Transform* p = ParentTransform(); p; p = p->ParentTransform()) m = p->LocalMatrix() * m;
  return m;
}

Vec2 Transform::position() const {
  Transform* p = ParentTransform();
  return p ? p->TransformPoint(local_position_) : local_position_;
}

void Transform::set_position(Vec2 world) {
  Transform* p = ParentTransform();
  local_position_ = p ? p->InverseTransformPoint(world) : world;
  MarkChanged();
}

bool Transform::ParentMirrored() const {
  bool mirrored = false;
  for (Transform* p = ParentTransform(); p; p = p->ParentTransform())
    if (p->local_scale_.x * p->local_scale_.y < 0) mirrored = !mirrored;
  return mirrored;
}

float Transform::rotation() const {
  float r = 0;
  bool mirrored = false;
  // Walk from this object up, applying each parent's rotation on top.
  // The chain sits on the stack (a heap list only past 32 levels): read
  // every frame by bullets, cameras and skeletons, so it must not allocate.
  const Transform* t = this;
  constexpr size_t kInline = 32;
  const Transform* inlineChain[kInline];
  std::vector<const Transform*> deep;
  size_t n = 0;
  for (; t; t = t->ParentTransform()) {
    if (n < kInline) {
      inlineChain[n] = t;
    } else {
      if (deep.empty()) deep.assign(inlineChain, inlineChain + kInline);
      deep.push_back(t);
    }
    ++n;
  }
  const Transform* const* chain = deep.empty() ? inlineChain : deep.data();
  // Runs from the root down, since an object's mirroring flips the rotations below it but not its
  // own. Parent at 30 with scale (-1, 1), child at 10: 30, then mirrored, then -10, giving 20.
  for (size_t i = n; i-- > 0;) {
    const Transform* c = chain[i];
    r += mirrored ? -c->local_rotation_ : c->local_rotation_;
    if (c->local_scale_.x * c->local_scale_.y < 0) mirrored = !mirrored;
  }
  return r;
}

void Transform::set_rotation(float worldDegrees) {
  Transform* p = ParentTransform();
  if (!p) {
    local_rotation_ = worldDegrees;
    MarkChanged();
    return;
  }
  float pr = p->rotation();
  // Undoes rotation(): under a mirrored parent at 30, a wanted 20 gives -(20 - 30) = 10.
  local_rotation_ = ParentMirrored() ? -(worldDegrees - pr) : worldDegrees - pr;
  MarkChanged();
}

Vec2 Transform::lossyScale() const {
  Vec2 s = local_scale_;
  for (Transform* p = ParentTransform(); p; p = p->ParentTransform()) s = Vec2::Scale(s, p->local_scale_);
  return s;
}

Vec2 Transform::TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
Vec2 Transform::InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
Vec2 Transform::TransformDirection(Vec2 local) const {
  return local.Rotated(rotation());
}
Vec2 Transform::InverseTransformDirection(Vec2 world) const { return world.Rotated(-rotation()); }

Vec2 Transform::up() const { return Vec2{0, 1}.Rotated(rotation()); }
Vec2 Transform::right() const { return Vec2{1, 0}.Rotated(rotation()); }

void Transform::set_up(Vec2 dir) {
  // Too short to give a direction: the rotation stays and no change stamp is taken.
  if (dir.SqrLength() < 1e-12f) return;
  // atan2 measures from +x, but up is +y at rotation 0, hence the 90: dir (-1, 0) gives 180 - 90 =
  // 90.
  set_rotation(std::atan2(dir.y, dir.x) / kDeg - 90.f);
}

void Transform::set_right(Vec2 dir) {
  if (dir.SqrLength() < 1e-12f) return;
  set_rotation(std::atan2(dir.y, dir.x) / kDeg);
}

void Transform::Translate(Vec2 offset, bool selfSpace) {
  if (selfSpace) {
    // The offset is rotated but not scaled, so its length counts in world units.
    set_position(position() + TransformDirection(offset));
  } else {
    set_position(position() + offset);
  }
}

}  // namespace eng
