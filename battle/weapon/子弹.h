#pragma once

#include <optional>

#include "engine/core/Component.h"

class Base武器;

// A bullet, as far as the damage entry of a carriage reads it: the weapon
// that fired it. Its motion, hit modes and splits come with the weapon
// subsystem.
class 子弹 : public eng::Component {
  ENG_COMPONENT(子弹)

 public:
  Base武器* 我的武器 = nullptr;

  // The sword side of a yin/yang sword bullet (true: yin); none for every
  // other bullet. The side-specific vulnerability reads it.
  virtual std::optional<bool> 阴阳剑侧() const { return std::nullopt; }
};
