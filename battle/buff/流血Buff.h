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

// Bleeding on a carriage: 伤害几次 blows of 伤害, 间隔伤害 seconds apart,
// growing by 叠加幅度 per blow (at most 叠加上限 times, -1: always) when
// 叠加伤害 is on. Spent, it stays on the carriage until an applier re-arms
// it (more blows, 开始中毒) or the carriage ends; it has no timed life.
class 流血Buff : public BaseBuff, public ITimeBuff {
 public:
  explicit 流血Buff(std::string name);

  std::int32_t 伤害几次 = 0;
  float 叠加幅度 = 0;
  bool 叠加伤害 = false;
  std::int32_t 叠加上限 = -1;
  std::int32_t cur叠加上限 = 0;
  eng::Ref<eng::GameObject> copy动画;
  float cur计时 = 0;
  float cur计时2 = 0;  // tick
  // Ticking: armed by SetUp while blows are left, by the appliers' re-arm.
  bool 开始中毒 = false;
  std::string key;
  // The pool key of its visual, empty without one.
  const std::string& 特效名字() const { return 特效名字_ ? *特效名字_ : 无名_; }
  小怪列车* 目标小怪 = nullptr;

  // The four numbers; the visual (under key + "特效") when a template is
  // given. Armed whenever blows are left, visual or not.
  void SetUp(float 持续, std::int32_t 伤害, std::int32_t 伤害几次, float 伤害间隔, const eng::GameObject* 火焰特效);
  // A hidden pooled copy under name; it shows at each blow.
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
