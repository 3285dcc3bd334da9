#pragma once

#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

// A test mover: its object runs a figure eight of half-width size at speed.
class 内8 : public eng::Component {
  ENG_COMPONENT(内8)

 public:
  float speed = 1;
  float size = 1;
  float time = 0;

  // One step of dt seconds of scaled time.
  void 走(float dt);

 protected:
  void Update() override;
};

ENG_FIELDS(内8, speed, size)
