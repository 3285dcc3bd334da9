#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}

// The bagua formation: each cooldown it marks carriages seen on screen,
// chest carriages first; a mark bullet sits on each and strikes it again and
// again for a while, harder the more hit points it still has (and with every
// strike once stacking is learnt). The cooldown gathers only while no mark
// lives. An affix adds a big strike on every carriage of every dragon,
// repeated Big8 seconds after the last one ended.
class 八卦阵 : public Base武器 {
 public:
  int s = 0;  // mark bullets alive
  int b = 0;  // big strikes alive
  float big8 = 1;
  float curbig8 = 1;
  eng::Ref<eng::RectTransform> 子弹层级Rect;
  float 攻击频率 = 1;
  float 持续时间 = 0;
  int 额外攻击比例 = 0;
  int 最多增伤层数 = 0;
  float 每层增伤值 = 0;
  bool 巨大伤害 = false;
  float 巨大伤害百分比 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  // One mark volley of up to i marks.
  void 开局2把剑(int i);
  void FireBig8();
  // The destroy callback: counts the bullets down.
  void destroySmall(子弹* 子弹);
  static std::string GetPath() { return "武器/八卦阵/八卦阵子弹"; }
  static std::string GetPath大子弹() { return "武器/八卦阵/八卦阵大子弹"; }

 private:
  void 数着销毁(子弹* x);
};
