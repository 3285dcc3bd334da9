#pragma once

#include <functional>

#include "battle/weapon/子弹.h"

// A zone of 贴身武器: it stays on its weapon's owner and hurts what the
// rectangle hit test finds inside it.
class 贴身武器子弹 : public 子弹 {
  ENG_COMPONENT(贴身武器子弹)

 public:
  std::function<void(车厢*)> 处理攻击事件;

  void Init() override;
  void 子弹运行() override;
  void 距离触发命中(eng::RectTransform* 范围, 车厢* 车) override;
  void 给我受伤(车厢* 车);
};
