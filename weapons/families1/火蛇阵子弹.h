#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace eng {
class RectTransform;
class SkeletonAnimation;
}  // namespace eng
class 火蛇阵;
class 小怪列车;

// A fire-snake formation: rises out of the ground in 火蛇阵升起时间
// seconds, then for 呆多久 seconds aims at a segment within its range and
// lobs a fireball at it every 火蛇火球发射间隔 seconds (after a short
// wind-up), dropping the target when it leaves the range. It never moves.
class 火蛇阵子弹 : public 子弹 {
  ENG_COMPONENT(火蛇阵子弹)

 public:
  火蛇阵子弹() = default;
  火蛇阵子弹(const 火蛇阵子弹& o);

  场景引用<eng::RectTransform> 出现Rect;                // editor
  场景引用<eng::RectTransform> 攻击范围;                // editor
  bool 开始发射 = false;
  float 火蛇阵升起时间 = 0.5f;                          // editor
  float 火蛇火球发射间隔 = 0.5f;                        // editor
  场景引用<eng::SkeletonAnimation> 火蛇阵发射动画;      // editor
  float 呆多久 = 0;
  火蛇阵* 专属 = nullptr;
  float cur冷却 = 0;
  float cur发射火球 = 0;
  eng::Ref<小怪列车> 目标;
  float 攻击范围大小 = 0;
  float 延迟发射火球 = 0.2f;  // editor
  bool 发射火球中 = false;

  void Init() override;
  void 子弹运行() override;

  eng::Task<> 发射火球子弹();
  // The range in the layer's units: the weapon's factor × the base range.
  float 射程范围() const;

 private:
  static eng::Task<> 一次发射(eng::Ref<火蛇阵子弹> self);
  eng::Tween 升起_;
  float 满高_ = -1;  // the rising picture's full height, from the template
};

ENG_FIELDS_DERIVED(火蛇阵子弹, 子弹, 出现Rect, 攻击范围, 火蛇阵升起时间, 火蛇火球发射间隔, 火蛇阵发射动画, 延迟发射火球)
