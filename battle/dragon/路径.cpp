/*
 * Copies one waypoint's event and placement onto another, and finds its marker child.
 */
#include "battle/dragon/路径.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(路径)

void 路径::拷贝(const 路径& 路径1) {
  // Plan, index and branches stay this waypoint's own.
  事件 = 路径1.事件;
  事件参数 = 路径1.事件参数;
  事件时间 = 路径1.事件时间;
  transform().set_position(路径1.transform().position());
  transform().set_localRotation(路径1.transform().localRotation());
}

eng::GameObject* 路径::路标() const { return gameObject() ? gameObject()->FindChild("路标") : nullptr; }
