/*
 * Adds a counter icon and a size to the sprite-digit number; the drawing itself is left to 图片数值.
 */
#include "battle/neighbours/battle_ui/Comp暴血.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(Comp暴血)

Comp暴血::Comp暴血(const Comp暴血& o) : 图片数值(o), 克制图标(场景引用<eng::GameObject>::ForCopy(o.克制图标, o)) {}

void Comp暴血::直接设置数值(int 值, bool 暴击, int 克制, int 主角类型) {
  图片数值::直接设置数值(值, 暴击, 克制, 主角类型);
  // Here any counter value but 0 shows the icon, unless the number is 0; SetUp shows it for 1
  // alone.
  if (eng::GameObject* icon = 克制图标.Get(this)) icon->SetActive(克制 != 0 && 值 != 0);
}

float Comp暴血::大小(int 血量, eng::Vec2 大小, std::pair<int, int> 伤害范围, bool& 有) {
  有 = 伤害范围.first < 伤害范围.second;
  if (!有) return 1;
  // Integer division: below the top of the range small, at or above it large.
  const int k = std::clamp((血量 - 伤害范围.first) / (伤害范围.second - 伤害范围.first), 0, 1);
  return 大小.x + (大小.y - 大小.x) * static_cast<float>(k);
}

void Comp暴血::SetUp(int 血量, bool 暴击, eng::Vec2 范围大小, eng::Vec2 暴击范围大小, int 克制, int 主角类型,
                     std::pair<int, int> 伤害范围) {
  图片数值::直接设置数值(血量, 暴击, 克制, 主角类型);
  if (eng::GameObject* icon = 克制图标.Get(this)) icon->SetActive(克制 == 1);
  bool 有 = false;
  const float s = 大小(血量, 暴击 ? 暴击范围大小 : 范围大小, 伤害范围, 有);
  if (有) gameObject()->transform().set_localScale({s, s});
}
