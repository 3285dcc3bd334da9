#pragma once

#include <vector>

#include "battle/weapon/边界.h"
#include "config/config_enums.h"

// An edge that removes the bullets of the listed weapons, whatever their
// own edge rule; other bullets pass. The base edge rules do not apply.
class 指定边界 : public 边界 {
  ENG_COMPONENT(指定边界)

 public:
  std::vector<武器枚举> 拦截;

  void OnTriggerEnter2D(eng::Collider2D* other) override;
};

ENG_FIELDS(指定边界, Type, 对面, 拦截)
