#pragma once

#include "engine/core/Component.h"

// A marker on the golden staff's art (the blade part of its picture): it
// does nothing of its own.
class 金箍棒棒刃子弹 : public eng::Component {
  ENG_COMPONENT(金箍棒棒刃子弹)

 public:
  金箍棒棒刃子弹() = default;
};
