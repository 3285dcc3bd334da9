#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "weapons/families2/车厢句柄.h"

// A panda shell's look ahead: a narrow trigger box reaching far forward
// that lists the carriages it touches within a tenth of a second, nearest
// first (each at the distance of its first segment that entered).
class 熊猫线检查 : public eng::Component, public eng::TriggerHandler2D {
  ENG_COMPONENT(熊猫线检查)

 public:
  熊猫线检查() = default;
  熊猫线检查(const 熊猫线检查& o);

  场景引用<eng::BoxCollider2D> 触发;  // editor
  场景引用<eng::GameObject> 原点;     // editor
  eng::Vec2 pos{};
  std::vector<std::pair<车厢句柄, float>> 车s;

  // Looks dis units ahead; call gets the carriages after 0.1 s.
  void Setup(float dis, std::function<void(std::vector<车厢*>)> call);

  void OnTriggerEnter2D(eng::Collider2D* other) override;

 private:
  static eng::Task<> 检查(eng::Ref<熊猫线检查> self, std::function<void(std::vector<车厢*>)> call, uint32_t 代);
  uint32_t 代_ = 0;
};

ENG_FIELDS(熊猫线检查, 触发, 原点)
