#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {
class Camera;
}
class 车厢;
class 蛛网;

// The older spider flower (the factory makes it for no id): it fields
// spider companions from "武器/蜘蛛花/蜘蛛花配角", each carrying weapon 31
// (32 for a small one), and throws webs from them while they are out.
class 蜘蛛花2代 : public Base武器 {
 public:
  eng::Ref<eng::Camera> ui;
  float 蛛网冷却 = 0;
  float cur冷却 = 0;
  float 蛛网伤害加成 = 0;
  float 角色存活 = 6;
  eng::Ref<M1::CompLayer> 蜘蛛花层级;
  bool 持续变大 = false;
  float 最终大小 = 1;
  std::vector<Player*> 流落在外;
  bool 产生蛛之灵 = false;
  bool 命中减速 = false;
  float 减速幅度 = 0;
  float 减速时间 = 0;
  bool 产生蛛网 = false;
  float 蛛网速度 = 0;
  float 蛛网减速 = 0;
  float 蛛网时间 = 0;
  float 产生蛛网间隔 = 0;
  float 产生蛛之灵大小 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑(int count);
  Player* 新配角(bool 小蜘蛛, eng::Vec2 position);
  Player* 发射一把剑();
  void 前往战场并开枪(Player* play);
  // A small spider a companion's bullet spawned: life, effect, death, fire.
  void 送出小蜘蛛(Player* play);
  void 回收弓箭手(Player* play);
  void 产生蛛网子弹(int i);
  void 处理攻击事件(车厢* obj);
  蛛网* Get蛛网();
  float Get速度() const;
  eng::Camera* Getui();
  static std::string Get子弹路径() { return "武器/蜘蛛花/蜘蛛花配角"; }
};
