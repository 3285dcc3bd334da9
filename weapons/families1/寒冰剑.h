#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

class 子弹;
class 寒冰剑子弹;

// The ice sword: each volley forms a fan of swords round the hero, holds it
// a moment, then releases every sword at once; a sword flies straight,
// splits once into small swords on its first hit, and may freeze the
// carriage it hits or slow the whole dragon.
class 寒冰剑 : public Base武器 {
 public:
  int 剑气攻击力 = 0;
  // A new volley may start only while true (false from forming to release).
  bool 发射完毕 = true;
  float 基础发射速度 = 1;  // hold time of a formed volley, seconds
  int 寒冰概率 = 5;
  float 寒冰时间 = 1;
  float 寒冰减速 = 0.1f;
  bool 触发冻结 = false;
  int 冻结概率 = 10;
  float 冻结时间 = 10;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  void 解除武器() override;

  // The small swords' damage: 参数1 of the level row, raised by 真气伤害.
  int Get剑气攻击力();
  void 开局2把剑(int c);
  寒冰剑子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* 子弹) const;
  // Forms the fan, holds it and releases it.
  eng::Task<> 整理子弹溶解(std::vector<eng::Ref<寒冰剑子弹>> 子弹集合, float 角度间隔);
  static std::string Get子弹路径() { return "武器/寒冰剑"; }
  static std::string Get小子弹路() { return "武器/寒冰小剑"; }

 private:
  static eng::Task<> 溶解过程(寒冰剑* self, std::vector<eng::Ref<寒冰剑子弹>> 子弹集合, float 角度间隔);
};
