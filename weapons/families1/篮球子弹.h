#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Vec2.h"

class 篮球;

// A basketball: flies straight, bounces off the arena edges while its
// bounces last and off every carriage it hits, and is used up after its
// carriage hits. Split balls pass on through carriages instead.
class 篮球子弹 : public 子弹 {
  ENG_COMPONENT(篮球子弹)

 public:
  篮球子弹() = default;
  篮球子弹(const 篮球子弹& o);

  float 子弹连发冷却 = 0.2f;  // editor
  int 墙壁弹射max = 5;        // editor
  int 小怪弹射 = 5;           // editor
  int 最终小怪弹射 = 5;
  int 打中小怪 = 0;
  篮球* 球 = nullptr;
  bool 分裂子弹 = false;                // editor
  场景引用<eng::GameObject> 火焰特效;   // editor
  float 火焰伤害间隔 = 0.5f;            // editor
  std::string 篮球音效;                 // editor
  float 反弹偏移 = 0;                   // editor: degrees either side

  void Init() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void 最终弹射(int add) { 最终小怪弹射 = add + 小怪弹射; }
  void 处理子弹反弹(子弹* 子弹, 小怪列车* 车);
  // The flight direction mirrored on the segment's surface: the chain's
  // normal, or without a chain the unit vector from the segment to the hero.
  eng::Vec2 CalculateReflection(eng::Vec2 arrowDirection, 小怪列车* 车) const;
};

ENG_FIELDS_DERIVED(篮球子弹, 子弹, 子弹连发冷却, 墙壁弹射max, 小怪弹射, 分裂子弹, 火焰特效, 火焰伤害间隔, 篮球音效, 反弹偏移)
