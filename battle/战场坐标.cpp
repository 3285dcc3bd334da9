#include "battle/战场坐标.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace {
const eng::GameObject* 画布对象(const eng::GameObject* g) {
  eng::Canvas* c = g ? eng::Canvas::Of(g) : nullptr;
  if (c) c = c->rootCanvas();
  return c ? c->gameObject() : nullptr;
}

// Whether g has ever carried a canvas: only then may g's canvas differ
// from its parent's. The mark, not the components: a sweep meets
// thousands of objects, and their component lists are far apart in memory.
bool 带画布(const eng::GameObject* g) { return (g->holderMarks() & eng::Component::kHoldsCanvas) != 0; }

eng::Transform::Matrix 局部矩阵(const eng::GameObject* parent, const eng::GameObject* anyUnder) {
  eng::Transform::Matrix arena = 战场坐标::到世界(anyUnder);
  if (!parent) return arena;
  return parent->transform().WorldMatrix().Inverse() * arena;
}
}  // namespace

eng::Transform::Matrix 战场坐标::到世界(const eng::GameObject* g) {
  const eng::GameObject* c = 画布对象(g);
  return c ? c->transform().WorldMatrix() : eng::Transform::Matrix{};
}

eng::Vec2 战场坐标::位置(const eng::GameObject* g) {
  if (!g) return {};
  return 到世界(g).Inverse().Apply(g->transform().position());
}

eng::Vec2 战场坐标::世界到战场(const eng::GameObject* g, eng::Vec2 world) { return 到世界(g).Inverse().Apply(world); }

eng::Vec2 战场坐标::到局部(const eng::GameObject* g, eng::Vec2 arena) {
  return g ? 局部矩阵(g->parent(), g).Apply(arena) : arena;
}

void 战场坐标::放置(eng::GameObject* g, eng::Vec2 arena) {
  if (!g) return;
  g->transform().set_localPosition(局部矩阵(g->parent(), g).Apply(arena));
}

void 战场放置器::放(eng::GameObject* g, eng::Vec2 arena) {
  if (!g) return;
  const eng::GameObject* p = g->parent();
  if (!has_ || p != parent_) {
    const eng::Transform::Matrix world = arena_.到世界(g);
    m_ = p ? p->transform().WorldMatrix().Inverse() * world : world;
    parent_ = p;
    has_ = true;
  }
  g->transform().set_localPosition(m_.Apply(arena));
}

eng::Transform::Matrix 战场位置扫描::到世界(const eng::GameObject* g) {
  // Up to two levels without a canvas: the canvas is the one above them.
  const eng::GameObject* key = g;
  for (int k = 0; k < 2 && key && !带画布(key); ++k) key = key->parent();
  const uint64_t now = eng::Object::StructureClock();
  if (!has_ || key != key_ || now != clock_) {
    // Objects made or destroyed: a kept local matrix may name a transform
    // whose memory is another's now.
    if (now != clock_)
      for (局部& l : locals_) l.t = nullptr;
    canvas_ = 画布对象(key);
    key_ = key;
    clock_ = now;
    has_ = true;
  }
  const uint64_t moved = eng::Transform::ChangeClock();
  if (!matrix_known_ || matrix_canvas_ != canvas_ || moved_ != moved) {
    world_ = canvas_ ? canvas_->transform().WorldMatrix() : eng::Transform::Matrix{};
    matrix_canvas_ = canvas_;
    moved_ = moved;
    matrix_known_ = true;
    inverse_known_ = false;
  }
  return world_;
}

eng::Vec2 战场位置扫描::位置(const eng::GameObject* g) {
  eng::Vec2 world;
  return 位置(g, world);
}

eng::Vec2 战场位置扫描::位置(const eng::GameObject* g, eng::Vec2& world) {
  world = {};
  if (!g) return {};
  到世界(g);
  if (!inverse_known_) {
    inverse_ = world_.Inverse();
    inverse_known_ = true;
  }
  world = 世界位置(g);
  return inverse_.Apply(world);
}

const eng::Transform::Matrix& 战场位置扫描::局部矩阵(const eng::Transform& t) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(&t);
  局部& l = locals_[((at >> 4) ^ (at >> 9)) & 15u];
  if (l.t != &t || l.stamp != t.changeStamp()) {
    l.t = &t;
    l.stamp = t.changeStamp();
    l.m = t.LocalMatrix();
  }
  return l.m;
}

eng::Vec2 战场位置扫描::世界位置(const eng::GameObject* g) {
  const eng::GameObject* p = g->parent();
  if (!p) return g->transform().localPosition();
  // Transform::WorldMatrix's own order: from the parent up, each level's
  // matrix on the left.
  eng::Transform::Matrix m = p->transform().LocalMatrix();
  for (const eng::GameObject* q = p->parent(); q; q = q->parent()) m = 局部矩阵(q->transform()) * m;
  return m.Apply(g->transform().localPosition());
}
