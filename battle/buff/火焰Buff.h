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

// A burn on a carriage: a blow of 伤害 every 间隔伤害 seconds for 持续几秒
// seconds (0 or less: for the carriage's life), growing like a bleed.
// It ticks from the moment it joins, with or without a visual.
class 火焰Buff : public BaseBuff, public ITimeBuff {
 public:
  explicit 火焰Buff(std::string name);

  float 叠加幅度 = 0;
  bool 叠加伤害 = false;
  std::int32_t 叠加上限 = -1;
  std::int32_t cur叠加上限 = 0;
  eng::Ref<eng::GameObject> copy动画;
  float cur计时 = 0;   // life
  float cur计时2 = 0;  // tick
  bool 开始中毒 = true;
  // The pool key of its visual, empty without one.
  const std::string& 特效名字() const { return 特效名字_ ? *特效名字_ : 无名_; }
  小怪列车* 目标小怪 = nullptr;

  void SetUp(float 持续, std::int32_t 伤害, float 伤害间隔, const eng::GameObject* 火焰特效);
  void 加载中毒特效(const eng::GameObject* 模型, const std::string& name);
  void 中毒执行();
  void 回收buff(bool 并移除) override;
  void 处理特效() override;

  void 每帧执行() override { 中毒执行(); }
  void 冷却重置() override;
  std::int32_t Get克制() const override { return 克制; }
  void Set克制(std::int32_t v) override { 克制 = v; }

 private:
  // A key held for the whole run (Buff特效::常驻).
  const std::string* 特效名字_ = nullptr;
  inline static const std::string 无名_;
};
