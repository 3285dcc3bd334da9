#pragma once

#include "battle/enemy/龙主动触发武器.h"

// Skill 130: meteors fall from above the screen at random x, one per
// interval, a fixed number per run; no warning time.
class 龙流星群 : public 龙主动触发武器 {
 public:
  float 发射间隔 = 0.5f;
  bool 发射剑阵 = false;
  int cur轩辕剑阵数量 = 0;
  int 轩辕剑阵数量 = 0;
  float 轩辕剑阵发射中冷却 = 0.5f;

  void Init敌人子弹(小怪* 主人, int 武器ID) override;
  void 发射龙子弹() override;
  void 发射子弹() override;

 private:
  void 落下一颗();
};
