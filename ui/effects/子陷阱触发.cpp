#include "ui/effects/子陷阱触发.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(子陷阱触发)

void 子陷阱触发::Awake() {
  父节点 = nullptr;
  if (eng::GameObject* g = 父节点Obj.Get(this)) 父节点 = g->GetComponent<ITrigger>();
  有效 = 父节点 != nullptr;
}

// The carrier is an engine component, so it is not called once it is gone.
void 子陷阱触发::OnTriggerEnter2D(eng::Collider2D* other) {
  if (有效 && 父节点Obj.Get(this)) 父节点->TriggerEnter(other);
}
void 子陷阱触发::OnTriggerStay2D(eng::Collider2D* other) {
  if (有效 && 父节点Obj.Get(this)) 父节点->TriggerStay(other);
}
void 子陷阱触发::OnTriggerExit2D(eng::Collider2D* other) {
  if (有效 && 父节点Obj.Get(this)) 父节点->TriggerExit(other);
}
