#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"

class 灵蝶;
class 小怪列车;

// A homing flying sword of the spirit butterflies: seeks a random segment
// of a random dragon and steers toward it; the first sword of a cycle that
// strikes a carriage knocks it back. Its end plays the end animation and
// leaves at the latest 2 s past its longest life.
class 灵蝶轩辕剑 : public 子弹 {
  ENG_COMPONENT(灵蝶轩辕剑)

 public:
  灵蝶轩辕剑() = default;
  灵蝶轩辕剑(const 灵蝶轩辕剑& o);

  eng::Ref<小怪列车> 目标;
  float 转弯时间1 = 0.04f;  // editor: turn fraction a frame at the ramp's start
  float 转弯时间2 = 0.2f;   // editor: at its end
  float 满转弯时间 = 1;     // editor: seconds of the ramp
  float cur转弯时间 = 0;
  灵蝶* 武器 = nullptr;
  场景引用<eng::GameObject> 无敌特效;  // editor: the invincibility's model
  bool 已加buff = false;
  float 击退效果 = -1;  // editor
  bool 灵蝶销毁 = false;
  bool 副本子弹 = false;  // editor: the dungeon look

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  // Its lazily loaded art has arrived: the "lv" skin when there is one.
  void 检查资源后处理();
  void 寻找目标();
  void Rotate();

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(灵蝶轩辕剑, 子弹, 转弯时间1, 转弯时间2, 满转弯时间, 无敌特效, 击退效果, 副本子弹)
