#pragma once

#include <cstdint>
#include <string>

#include "battle/buff/BaseBuff.h"
#include "battle/buff/ITimeBuff.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class 小怪列车;

// Poison on a carriage: a blow of 伤害 every 间隔伤害 seconds through the
// carriage's damage entry, for 持续几秒 seconds (0 or less: for good). Its
// visual is pooled under the fixed key "毒剑中毒特效".
class 中毒Buff : public BaseBuff, public ITimeBuff {
 public:
  // A text, not a literal: the pool calls take texts, and this one is too
  // long to be made in place on every poisoning.
  static inline const std::string 特效键{"毒剑中毒特效"};

  explicit 中毒Buff(std::string name);

  // Stacks the weapon counts; the effect itself does not read it.
  std::int32_t 毒层数 = 0;
  eng::Ref<eng::GameObject> copy动画;
  float cur计时 = 0;   // life
  float cur计时2 = 0;  // tick
  小怪列车* 目标小怪 = nullptr;

  // One frame: the life runs first, then a due tick still strikes.
  void 中毒执行();
  void 加载中毒特效(const eng::GameObject* 模型);
  void 回收buff(bool 并移除) override;
  void 处理特效() override;

  void 每帧执行() override { 中毒执行(); }
  void 冷却重置() override;
  std::int32_t Get克制() const override { return 克制; }
  void Set克制(std::int32_t v) override { 克制 = v; }
};
