/*
 * Registers the row component and hands its object to the pool under the object's name; without a
 * pool it does nothing.
 */
#include "ui/neighbours/battle_ui/属性和结算行.h"

#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(属性和结算行)

void 属性和结算行::主动回收(bool 转移) {
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(gameObject()->name(), gameObject(), 转移);
}
