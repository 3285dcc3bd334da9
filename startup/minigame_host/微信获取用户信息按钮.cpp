/*
 * Puts the field-less marker component in the registry, adding no behaviour.
 */
#include "startup/minigame_host/微信获取用户信息按钮.h"

#include "engine/core/ComponentRegistry.h"

namespace 微信组件 {

ENG_REGISTER_COMPONENT(微信获取用户信息按钮)

}  // namespace 微信组件
