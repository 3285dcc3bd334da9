#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/Animator.h"

// The bow's explosion: stays where it was set off for 持续时间 seconds and
// hits what its area touches. Its animator plays the blast ("射日弓"),
// whose events flash the burst each time the area strikes.
class 射日箭爆炸 : public 子弹, public eng::AnimationEventReceiver {
  ENG_COMPONENT(射日箭爆炸)

 public:
  射日箭爆炸() = default;
  射日箭爆炸(const 射日箭爆炸& o);

  场景引用<eng::Animator> 动画;     // editor
  场景引用<eng::GameObject> 闪光;  // editor: shown while the blast's flash lasts
  float 持续时间 = 3;               // the weapon sets it at Init
  float cur冷却 = 0;

  void Init() override;
  void 子弹运行() override;
  // "闪光" with "开" or "关" from the blast's events.
  bool OnAnimationEvent(const std::string& method, const std::string& param) override;
};

ENG_FIELDS_DERIVED(射日箭爆炸, 子弹, 动画, 闪光, 持续时间)
