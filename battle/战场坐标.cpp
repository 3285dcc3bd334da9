#include "battle/战场坐标.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace {
const eng::GameObject* 画布对象(const eng::GameObject* g) {
  eng::Canvas* c = g ? eng::Canvas::Of(g) : nullptr;
  if (c) c = c->rootCanvas();
  return c ? c->gameObject() : nullptr;
}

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
    m_ = 局部矩阵(p, g);
    parent_ = p;
    has_ = true;
  }
  g->transform().set_localPosition(m_.Apply(arena));
}
