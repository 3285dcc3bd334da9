#include "devtools/diagnostics/内8.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(内8)

void 内8::走(float dt) {
  time += dt * speed;
  transform().set_position({size * std::sin(time), size * std::sin(time) * std::cos(time)});
}

void 内8::Update() { 走(eng::Context::Current().time().deltaTime()); }
