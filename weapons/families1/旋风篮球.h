#pragma once

#include <vector>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"

class AssetBundle隐藏动效慢慢加载;
class 篮球;

// The whirlwind ball: stays on the hero for 持续时间 seconds hitting what it
// overlaps (as often as its hit mode lets it), then ends; the weapon sends
// the next one 冷却时间 seconds later. Its balls' skeletons come from an art
// bundle the first time a whirlwind ball is thrown.
class 旋风篮球 : public 子弹 {
  ENG_COMPONENT(旋风篮球)

 public:
  旋风篮球() = default;
  旋风篮球(const 旋风篮球& o);

  float 持续时间 = 5;  // editor
  float 冷却时间 = 3;  // editor
  篮球* 球 = nullptr;
  场景引用<eng::GameObject> 火焰特效;  // editor
  float 火焰伤害间隔 = 0.5f;           // editor
  float cur允许 = 0;
  // editor: the visuals whose art loads when first needed.
  std::vector<场景引用<AssetBundle隐藏动效慢慢加载>> all篮球;

  bool Is销毁() const { return 已经销毁; }

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
};

ENG_FIELDS_DERIVED(旋风篮球, 子弹, 持续时间, 冷却时间, 火焰特效, 火焰伤害间隔, all篮球)
