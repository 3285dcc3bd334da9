#include "weapons/families1/毒液池.h"

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(毒液池)

void 毒液池::Init() {
  子弹::Init();
  穿透 = 99999;
  cur冷却 = 0;
}

void 毒液池::子弹运行() {
  if (已经销毁) return;
  Common::冷却触发事件(冷却, cur冷却, [this] { 销毁(); }, true);
}
