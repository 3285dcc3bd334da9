#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

// The black-tortoise pestle: each cooldown throws pestles one after another
// that fly straight, pierce everything and bounce off the top and bottom
// edges (every edge on the ring battlefield); with its affix they grow in
// size and damage with the distance flown.
class 玄武杵 : public Base武器 {
 public:
  int 剑气攻击力 = 0;  // not used
  int 弹射次数 = 0;
  bool 触发伤害递增 = false;
  float 递增大小 = 0;
  float 递增伤害 = 0;
  float 累计运动 = 0;

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;

  void 主觉发射子弹有连发();
  eng::Task<> 主角发射子弹(int count);
  void 不可继承子子弹词条(子弹*) {}
  static std::string Get子弹路径() { return "武器/玄武杵/玄武杵"; }

 private:
  static eng::Task<> 连发(玄武杵* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
