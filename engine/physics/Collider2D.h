#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Shapes2D.h"

namespace eng {

class Collider2D;
class GameObject;

// Trigger callbacks. A component receives them by also inheriting this:
//
//   class Trap : public eng::Component, public eng::TriggerHandler2D {
//     void OnTriggerEnter2D(eng::Collider2D* other) override;
//   };
//
// Every component of the collider's object that inherits it is called, in
// component order, disabled components included (so a callback can enable
// one); nothing is sent to objects that are inactive or being destroyed.
// Enter comes in the first fixed step of an overlap, stay in every later
// step of it, exit in the first step without it; a side that missed the
// enter (switched off or destroyed by an earlier callback of the same step)
// hears neither stay nor exit of that contact. Handlers are looked up when
// the step begins: one added during a step's callbacks hears from the next
// step on. `other` is valid for the whole call; do not keep it (hold a
// Ref<Collider2D>). An exception thrown by a handler is logged and the step
// goes on.
class TriggerHandler2D {
 public:
  virtual ~TriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

// Base of the 2D trigger shapes. Nothing here is a rigid body: the shape is
// taken from the object's transform at every fixed step, so the collider
// moves with its object. Its physics layer is the object's layer.
//
// Changes take effect at the next fixed step: moving, resizing, the offset,
// the trigger flag and the layer. Disabling the component or deactivating
// the object ends its contacts with an exit at the next step; enabling it
// again where it overlaps gives a fresh enter. From a Destroy call on it
// gives and gets no enter or stay; as it goes at the end of the frame the
// survivors get their exit at once, while the departing collider and its
// object can still be read. Objects torn down without Destroy (DestroyImmediate, scene unload,
// world reset) end their contacts silently, as their neighbours may be going
// at the same moment.
class Collider2D : public Component {
 public:
  // Contacts report only when at least one side is a trigger.
  bool isTrigger = false;
  // Centre of the shape in the object's local space.
  Vec2 offset;
  // When the object has no trigger handler, the callbacks go to the nearest
  // parent object that has one (a child trap collider serving its owner).
  bool relayToParent = false;
  // What the game found this collider stands for (the component behind a
  // hit area), kept here so a hit needs no lookup. The engine never reads
  // it, and a copy of the collider starts without it.
  Ref<Component> owner;

  Collider2D() = default;
  Collider2D(const Collider2D& o);
  ~Collider2D() override;

  // The object's layer (0..31; anything else counts as 0).
  int layer() const;
  // The shape in world space from the transform as it is now.
  Shape2D worldShape() const;
  Bounds2D bounds() const { return worldShape().bounds(); }
  bool OverlapPoint(Vec2 worldPoint) const { return worldShape().ContainsPoint(worldPoint); }
  // Contacts as of the last fixed step.
  bool IsTouching(const Collider2D* other) const;
  bool IsTouchingLayers(int layerMask = -1) const;
  // The object whose handlers receive this collider's callbacks: its own
  // object when that has a handler, else (with relayToParent) the nearest
  // ancestor that has one; null when nobody listens.
  GameObject* attachedRelay() const;

  // World shape for the object's local-to-world matrix.
  virtual Shape2D ShapeFor(const Transform::Matrix& world) const = 0;
  // The subclass's own size values (box size; radius, 0), so a resize is
  // seen without taking the shape again.
  virtual Vec2 ShapeParams() const = 0;

 protected:
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

 private:
  friend class PhysicsWorld;
  int slot_ = -1;  // registration in the context's physics world
};

// Rectangle; turns with the object's world rotation and scales with its
// scale along each axis.
class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  Vec2 size{1.f, 1.f};

  Shape2D ShapeFor(const Transform::Matrix& world) const override;
  Vec2 ShapeParams() const override { return size; }
};

// Circle; the radius scales by the larger absolute axis of the object's scale.
class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  float radius = 0.5f;

  Shape2D ShapeFor(const Transform::Matrix& world) const override;
  Vec2 ShapeParams() const override { return {radius, 0.f}; }
};

// Field tables for templates: "isTrigger", "offset" [x, y], "relayToParent",
// and "size" [w, h] or "radius".
namespace physics_fields {
template <class V>
void VisitVec2(V&& v, const char* name, Vec2& p) {
  std::array<float, 2> a{p.x, p.y};
  v(name, a);
  p = {a[0], a[1]};
}
}  // namespace physics_fields

template <class V>
void EngVisitFields(BoxCollider2D& o, V&& v) {
  v("isTrigger", o.isTrigger);
  physics_fields::VisitVec2(v, "offset", o.offset);
  physics_fields::VisitVec2(v, "size", o.size);
  v("relayToParent", o.relayToParent);
}

template <class V>
void EngVisitFields(CircleCollider2D& o, V&& v) {
  v("isTrigger", o.isTrigger);
  physics_fields::VisitVec2(v, "offset", o.offset);
  v("radius", o.radius);
  v("relayToParent", o.relayToParent);
}

}  // namespace eng
