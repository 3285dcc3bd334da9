#pragma once

#include "battle/weapon/子弹.h"

class 战场管理;
class 神兽喷火;

// A range probe of the fire breath: it rides on its companion and keeps the
// breath's heads and trains near by the overlap of their pictures with its
// own range rather than by their lying inside the companion's rectangle.
class 神兽监听子弹 : public 子弹 {
  ENG_COMPONENT(神兽监听子弹)

 public:
  神兽喷火* 专属 = nullptr;
  场景引用<eng::RectTransform> 范围;  // editor
  战场管理* 战场 = nullptr;
  float 范围大小 = 0;
  float 随机移动范围 = 2;  // editor

  void Init() override;
  void 子弹运行() override;
};

ENG_FIELDS_DERIVED(神兽监听子弹, 子弹, 范围, 随机移动范围)
