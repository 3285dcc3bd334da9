#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"
#include "weapons/families2/兽群释放.h"

namespace eng {
class CanvasScaler;
}
class 神兽马儿;

// The stampede: releases herds of horses one after another from below the
// bottom of the screen at random x; each runs forward through the dragons,
// hitting every carriage it crosses. Between herds it waits, with no horse
// out, for its cooldown. Affixes make the horses turn back at the top or
// bottom edge and run off to a side, hit harder with each carriage struck,
// and frighten the dragons and their riders.
class 神兽万马奔腾 : public Base武器 {
 public:
  bool 轩辕剑阵 = true;
  float 轩辕剑阵发射中冷却 = 0;
  float 轩辕剑飞行时间 = 0;  // not read
  float 轩辕剑阵发射间隔 = 0.3f;
  int cur轩辕剑阵数量 = 0;
  兽群释放::缩放缓存 canvasScaler;
  int 轩辕剑阵发射中 = 0;  // 0 releasing a herd, 1 waiting
  bool 可回头 = false;
  bool 感受感受恐惧 = false;
  float 概率 = 0;  // kept from its affix; not read
  float 恐惧时间 = 0;
  bool 伤害叠加 = false;
  float 伤害叠加幅度 = 0;

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;

  神兽马儿* 触发轩辕剑阵发射一把剑();
  static std::string Get子弹路径轩辕剑阵() { return "武器/神兽/万马奔腾"; }
  eng::CanvasScaler* GetCanvasScaler();
};
