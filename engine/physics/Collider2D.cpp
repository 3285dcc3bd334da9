/*
 * Turns an object's world matrix into a box or circle and links the collider to the current
 * context's physics world. Enabling registers it there, which fills slot_; disabling is reported,
 * and destroying gives the slot up. Calls other than the enabling one do nothing, or answer false,
 * when no world exists.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider2D)
ENG_REGISTER_COMPONENT(CircleCollider2D)

namespace {

bool HasHandler(const GameObject* g) {
  for (auto& c : g->components())
    if (c->alive() && !c->destroy_pending() && dynamic_cast<TriggerHandler2D*>(c.get())) return true;
  return false;
}

PhysicsWorld* ExistingWorld() {
  return Context::Exists() ? Context::Current().FindService<PhysicsWorld>() : nullptr;
}

}  // namespace

// slot_ is not copied and stays -1, so the copy gets its own slot once enabled.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), isTrigger(o.isTrigger), offset(o.offset), relayToParent(o.relayToParent) {}

// Forget and the world's destructor both set slot_ back to -1, so a slot is not given up twice.
// Without this call the world would keep a pointer to freed memory.
Collider2D::~Collider2D() {
  // Safety net for a collider freed without OnDestroy.
  if (slot_ >= 0)
    if (PhysicsWorld* w = ExistingWorld()) w->Forget(this);
}

int Collider2D::layer() const {
  GameObject* g = gameObject();
  int l = g ? g->layer() : 0;
  return (l >= 0 && l < 32) ? l : 0;
}

Shape2D Collider2D::worldShape() const {
  GameObject* g = gameObject();
  return g ? ShapeFor(g->transform().WorldMatrix()) : ShapeFor(Transform::Matrix{});
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  PhysicsWorld* w = ExistingWorld();
  return w && other && w->IsTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  PhysicsWorld* w = ExistingWorld();
  return w && w->IsTouchingLayers(this, static_cast<uint32_t>(layerMask));
}

GameObject* Collider2D::attachedRelay() const {
  GameObject* g = gameObject();
  if (!g) return nullptr;
  if (HasHandler(g)) return g;
  if (!relayToParent) return nullptr;
  for (GameObject* p = g->parent(); p; p = p->parent())
    if (HasHandler(p)) return p;
  return nullptr;
}

void Collider2D::OnEnable() { Context::Current().Service<PhysicsWorld>().OnColliderEnabled(this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld* w = ExistingWorld()) w->OnColliderDisabled(this);
}

void Collider2D::OnDestroy() {
  if (PhysicsWorld* w = ExistingWorld()) w->OnColliderDestroyed(this);
}

Shape2D BoxCollider2D::ShapeFor(const Transform::Matrix& m) const {
  // With scale (2, 3) and a quarter turn, ax = (0, 2) and ay = (-3, 0): lx = 2, ly = 3, u = (0,
  // 1), and a 1 by 1 box gets half extents 1 and 1.5.
  Vec2 ax{m.a, m.b}, ay{m.c, m.d};
  float lx = ax.Length(), ly = ay.Length();
  // The local x axis in world space; from the y axis when x is squashed flat.
  Vec2 u = lx > 1e-12f ? ax / lx : (ly > 1e-12f ? Vec2{ay.y, -ay.x} / ly : Vec2{1.f, 0.f});
  return Shape2D::BoxWithAxis(m.Apply(offset), {std::fabs(size.x) * 0.5f * lx, std::fabs(size.y) * 0.5f * ly}, u);
}

Shape2D CircleCollider2D::ShapeFor(const Transform::Matrix& m) const {
  float lx = Vec2{m.a, m.b}.Length(), ly = Vec2{m.c, m.d}.Length();
  // Radius 0.5 under scale (2, 3) gives 1.5.
  return Shape2D::Circle(m.Apply(offset), std::fabs(radius) * std::max(lx, ly));
}

}  // namespace eng
