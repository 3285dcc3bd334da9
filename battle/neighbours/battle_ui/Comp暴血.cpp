#include "battle/neighbours/battle_ui/Comp暴血.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(Comp暴血)

Comp暴血::Comp暴血(const Comp暴血& o) : 图片数值(o), 克制图标(场景引用<eng::GameObject>::ForCopy(o.克制图标, o)) {}

void Comp暴血::直接设置数值(int 值, bool 暴击, int 克制, int 主角类型) {
  图片数值::直接设置数值(值, 暴击, 克制, 主角类型);
  if (eng::GameObject* icon = 克制图标.Get(this)) icon->SetActive(克制 != 0 && 值 != 0);
}
