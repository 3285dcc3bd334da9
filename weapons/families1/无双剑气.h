#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"

namespace eng {
class Image;
}

// A sword-qi: flies straight ahead through every carriage until its range
// is used up or it leaves the screen; its animation freezes after 时间停止
// seconds. Also used on its own (the basketball's shock wave, companions).
class 无双剑气 : public 子弹 {
  ENG_COMPONENT(无双剑气)

 public:
  无双剑气() = default;
  无双剑气(const 无双剑气& o);

  场景引用<eng::Image> Icon;  // editor: fill image, driven by Set进度
  bool 开始发射 = false;
  float 剑气攻击射程 = 0;
  float 时间停止 = 0.5f;  // editor
  float 配置射程 = 0;     // editor: base range; the weapon's range when not above 0
  float cur时间停止 = 0;

  void Init() override;
  void 子弹运行() override;

  // The range: the base range times the factor.
  void Set射程(float 剑气射程百分比);
  void Set进度(float i);
  // false mirrors the sword-qi (a back swing).
  void Set方向(bool 从左往右);
  float 基础射程() const { return 配置射程 > 0 ? 配置射程 : 射程(); }
};

ENG_FIELDS_DERIVED(无双剑气, 子弹, Icon, 时间停止, 配置射程)
