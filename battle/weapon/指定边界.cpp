/*
 * Destroys a bullet that enters the trigger when its weapon's ID is listed in 拦截.
 */
#include "battle/weapon/指定边界.h"

#include <algorithm>

#include "battle/weapon/Base武器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

ENG_REGISTER_COMPONENT(指定边界)

void 指定边界::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!other || !子弹层(other->gameObject())) return;
  子弹* b = other->gameObject()->GetComponent<子弹>();
  // A bullet without a weapon has no ID to look up, so it passes.
  if (!b || !b->我的武器) return;
  if (std::find(拦截.begin(), 拦截.end(), b->我的武器->ID) != 拦截.end()) b->销毁();
}
