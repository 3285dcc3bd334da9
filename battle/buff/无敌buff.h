#pragma once

#include <string>

#include "battle/buff/时间Buff.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

// Invulnerability of the hero: every blow it takes becomes 0 for 无敌时间
// seconds, shown by a visual on the hero; the battlefield hears its end.
class 无敌buff : public 时间Buff {
 public:
  explicit 无敌buff(std::string key) : 时间Buff(std::move(key)) { Type = 影响类型::易伤; }

  eng::Ref<eng::GameObject> copy动画;
  float 无敌时间 = 0;
  std::string 特效名字;

  void SetUp(float t, const eng::GameObject* 动画);
  void 加载中毒特效(const eng::GameObject* 模型, const std::string& name);
  float 处理属性(float, 子弹*) override { return 0; }
  void 处理特效() override;
  void 回收buff(bool 并移除) override;
  // Lengthens the running invulnerability so that at least t seconds are
  // left; never shortens it. (The base's form only records the wish.)
  void 智能补充时间(float t);
};
