/*
 * Turns its object by speed times frame time, so the spin does not depend on the frame rate.
 */
#include "weapons/families1/Z轴旋转.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(Z轴旋转)

void Z轴旋转::Update() { transform().Rotate(旋转速度 * eng::Context::Current().time().deltaTime()); }
