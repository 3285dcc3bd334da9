/*
 * Registers the component; its base load sets 已加载 and finishes without suspending.
 */
#include "core/base_window/动态加载Window组件.h"

#include "engine/core/ComponentRegistry.h"

ENG_REGISTER_COMPONENT(动态加载Window组件)

eng::Task<bool> 动态加载Window组件::依次加载资源() {
  已加载 = true;
  co_return true;
}
