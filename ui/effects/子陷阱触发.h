#pragma once

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "core/triggers/ITrigger.h"

// On a child collider of a trap or bullet: relays its own trigger contacts
// to the ITrigger of the object that carries the bullet. Without one every
// contact is ignored.
class 子陷阱触发 : public eng::Component, public eng::TriggerHandler2D {
  ENG_COMPONENT(子陷阱触发)

 public:
  子陷阱触发() = default;
  子陷阱触发(const 子陷阱触发& o) : eng::Component(o), 父节点Obj(场景引用<eng::GameObject>::ForCopy(o.父节点Obj, o)) {}

  场景引用<eng::GameObject> 父节点Obj;
  ITrigger* 父节点 = nullptr;
  bool 有效 = false;

  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnTriggerStay2D(eng::Collider2D* other) override;
  void OnTriggerExit2D(eng::Collider2D* other) override;

 protected:
  void Awake() override;
};

ENG_FIELDS(子陷阱触发, 父节点Obj)
