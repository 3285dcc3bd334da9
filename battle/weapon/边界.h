#pragma once

#include <unordered_map>

#include "engine/physics/Collider2D.h"
#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
}
class 战场管理;

// An arena edge: a trigger area on one side of the battlefield. A bullet
// that touches it meets its own edge rule (触发边界): nothing, destruction,
// a mirror bounce, a turn-back or its class's own rule; its mask
// (反应边界类型) decides which sides it reacts to at all. Only the two
// bullet layers count.
class 边界 : public eng::Component, public eng::TriggerHandler2D {
  ENG_COMPONENT(边界)

 public:
  边界() = default;
  边界(const 边界& o);

  战场管理* gl = nullptr;
  边界类型 Type = 边界类型::No;  // the side (one flag)
  std::unordered_map<const eng::GameObject*, 子弹*> 缓存子弹;
  场景引用<边界> 对面;  // the opposite edge, for callers that need it

  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnTriggerStay2D(eng::Collider2D*) override {}
  void OnTriggerExit2D(eng::Collider2D*) override {}

  // Turns the bullet for a mirror bounce at this side.
  void 处理子弹反弹(子弹* 子弹);
  // The direction reflected at the side (the normalised direction itself
  // for a side without a normal; zero for a zero direction).
  static eng::Vec2 CalculateReflection(eng::Vec2 arrowDirection, 边界类型 wallDir);

 protected:
  // Whether the object is on a bullet layer.
  static bool 子弹层(const eng::GameObject* g);
  // The bullet behind a collider (cached); null for anything else.
  子弹* 找子弹(eng::Collider2D* other);
};

ENG_FIELDS(边界, Type, 对面)
