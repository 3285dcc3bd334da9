#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"

class 毒剑;

// A poison sword: pierces and poisons every carriage it passes through;
// after its first hit it speeds up and steers toward a segment of another
// carriage; it may leave one poison pool per flight.
class 毒剑子弹 : public 子弹 {
  ENG_COMPONENT(毒剑子弹)

 public:
  毒剑子弹() = default;
  毒剑子弹(const 毒剑子弹& o);

  eng::Ref<eng::GameObject> 目标;
  场景引用<eng::GameObject> 携带中毒特效;  // editor: the poison's visual model
  bool 留下毒池 = false;
  bool 已经留下毒池 = false;
  int 中毒伤害 = 0;
  float 中毒间隔 = 0;
  bool 打中人 = false;
  float 打中加速 = 1.2f;
  float 转弯时间1 = 2;     // editor: degrees per frame at the ramp's start
  float 转弯时间2 = 8;     // editor: at its end
  float 满转弯时间 = 0.5f;  // editor
  float cur转弯时间 = 0;    // editor

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void set目标(eng::GameObject* t) { 目标 = eng::Ref<eng::GameObject>(t); }
  void Rotate();
  // A segment (of another carriage than pc when pc is given) to turn to.
  void 寻找目标(const std::string& pc);
};

ENG_FIELDS_DERIVED(毒剑子弹, 子弹, 携带中毒特效, 打中加速, 转弯时间1, 转弯时间2, 满转弯时间, cur转弯时间)
