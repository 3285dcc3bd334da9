#pragma once

#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

// Spins its object about the screen axis (templates of bullets and effects).
class Z轴旋转 : public eng::Component {
  ENG_COMPONENT(Z轴旋转)

 public:
  float 旋转速度 = 10;  // degrees per second

 protected:
  void Update() override;
};

ENG_FIELDS(Z轴旋转, 旋转速度)
