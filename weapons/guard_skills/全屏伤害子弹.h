#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

class 全屏伤害;
class 车厢;

// The palm strike's bullet: it stops time under "如来神掌", plays its strike
// animation, lets time run again after 伤害延迟 seconds of real time and then
// hits the carriages that were on the field when it began, one per
// 发射间隔; it goes back to the pool once the animation has played and the
// queue is empty. It never moves.
class 全屏伤害子弹 : public 子弹 {
  ENG_COMPONENT(全屏伤害子弹)

 public:
  static constexpr const char* k暂停键 = "如来神掌";

  // The owning skill.
  全屏伤害* 技能 = nullptr;
  float 伤害延迟 = 1;  // editor
  // A carriage of the snapshot, by handle and by the id it had then: one
  // gone or reused meanwhile is skipped.
  struct 排队车厢 {
    eng::Ref<车厢> 车;
    std::string 唯一ID;
  };
  std::vector<排队车厢> all车厢;
  float cur间隔 = 0;
  bool 开始伤害 = false;
  bool 允许销毁 = false;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  eng::Task<> 执行即销毁();
  // Whether this strike holds the pause now.
  bool 暂停中() const { return 暂停中_; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static eng::Task<> 过程(eng::Ref<全屏伤害子弹> self, uint32_t 代);
  // Lets time run again (at the battle's speed) when this strike holds it.
  void 释放暂停();
  // The next carriage still there, hit; false when the queue ran out.
  void 打下一个();
  bool 暂停中_ = false;
  uint32_t 代_ = 0;
};

ENG_FIELDS_DERIVED(全屏伤害子弹, 子弹, 伤害延迟)
