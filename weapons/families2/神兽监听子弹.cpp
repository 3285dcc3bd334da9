#include "weapons/families2/神兽监听子弹.h"

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/神兽喷火.h"

ENG_REGISTER_COMPONENT(神兽监听子弹)

void 神兽监听子弹::Init() {
  子弹::Init();
  专属 = 专属武器<神兽喷火>();
  战场 = 战场管理::GetInstance();
  eng::RectTransform* r = 范围.Get(this);
  范围大小 = r ? r->sizeDelta().x / 2 : 0;
}

void 神兽监听子弹::子弹运行() {
  // Its companion died (and went to the pool): nothing is left to listen for.
  Player* owner = 专属 ? 专属->主人 : nullptr;
  if (!owner || owner->死亡状态 || !owner->gameObject()->activeInHierarchy()) {
    销毁();
    return;
  }
  transform().set_position(专属->主人->transform().position());
  专属->监听(范围.Get(this), true);
}
