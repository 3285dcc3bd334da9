#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 阴阳剑子弹;

// The yin-yang swords: every cooldown a pair, one yin and one yang sword,
// starting at the two sides of the bullet layer, turning toward a common
// meeting point, crossing there and curving on toward a far point ahead of
// the hero. A hit marks the carriage with the sword's side for half a
// second; the other side's hit on a marked carriage makes it vulnerable.
class 阴阳剑 : public Base武器 {
 public:
  float 易伤时间 = 3;
  float 单件易伤时间 = 3;
  bool 一把剑易伤 = false;
  bool 另一把增伤 = false;
  float 一把剑易伤加成 = 0;
  float 易伤加成 = 0;
  int 易伤层数 = 0;
  float 集合时间 = 1;
  float 汇合伤害加成 = 0;
  bool 汇合后增伤 = false;
  float 汇合角度 = 90;  // recomputed at every launch
  float 汇合Lerp = 0;
  float 基础发射速度 = 1;  // not read
  float 汇合速度 = 1;      // not read

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  // One pair (c is not read).
  void 开局2把剑(int c = 0);
  阴阳剑子弹* 发射一把剑(bool 阴剑);
  void 不可继承子子弹词条(子弹* b);
  // Places a pair at the sides and points it at the meeting point.
  void 整理子弹2代(阴阳剑子弹* 阴剑, 阴阳剑子弹* 阳剑);
  // The pair gathered below the hero and slid to its column over 集合时间
  // (nothing calls it).
  void 整理子弹(阴阳剑子弹* 阴剑, 阴阳剑子弹* 阳剑);
  // The pair from below the two bottom corners, turned inward (nothing calls it).
  void 整理子弹3代(阴阳剑子弹* 阴剑, 阴阳剑子弹* 阳剑);
  static std::string Get子弹路径(bool 阴剑) { return 阴剑 ? "武器/阴阳剑阴" : "武器/阴阳剑阳"; }

 private:
  // Half the bullet layer's width (the screen's, in layer units).
  float 半宽() const;
  static eng::Task<> 集合(eng::Ref<阴阳剑子弹> a, eng::Ref<阴阳剑子弹> b, float time);
};
