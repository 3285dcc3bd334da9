#include "weapons/families1/射日箭爆炸.h"

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/射日弓.h"

ENG_REGISTER_COMPONENT(射日箭爆炸)

void 射日箭爆炸::Init() {
  子弹::Init();
  if (auto* w = 专属武器<射日弓>()) 持续时间 = w->爆炸持续时间;
  穿透 = 999999;
  cur冷却 = 0;
}

void 射日箭爆炸::子弹运行() {
  if (已经销毁) return;
  Common::冷却触发事件(持续时间, cur冷却, [this] { 销毁(); }, true);
}
