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
class 蜘蛛人子弹3;
class 蛛网;
class 车厢;

// The spider flower: when the cooldown is full and none of its bullets is
// out, a squad of spider-men walks from the hero to random points of the
// spider area (interface layer 3), shows up there and attacks in a loop
// until its life runs out. Affixes let them grow, slow what they hit,
// spawn one small spider and throw webs that slow what crosses them.
class 蜘蛛花3 : public Base武器 {
 public:
  eng::Ref<eng::Camera> ui;
  float 蛛网冷却 = 0;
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
  void 武器攻击距离(float f) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑(int count);
  蜘蛛人子弹3* 新子弹3带人(bool 小蜘蛛);
  void 产生蛛网子弹(eng::Vec2 pos);
  蛛网* Get蛛网();
  void 处理攻击事件(车厢* obj);
  void 排序子弹();
  float Get速度() const;
  eng::Camera* Getui();

  // The companion path (nothing in the game starts it): spider companions
  // carrying weapon 31 (32 for a small one), listed in 流落在外 while out.
  Player* 新配角(bool 小蜘蛛, eng::Vec2 position);
  Player* 发射一把剑();
  void 前往战场并开枪(Player* play);
  void 回收弓箭手(Player* play);
  // The spider area's rectangle (interface layer 3).
  eng::RectTransform* 区域() const;

  static std::string Get子弹路径() { return "武器/蜘蛛花/蜘蛛花配角"; }
  static std::string Get贴身子弹路径() { return "武器/蜘蛛花/蜘蛛花贴身子弹"; }
  static std::string Get蛛网子弹路径() { return "武器/蜘蛛花/蜘蛛花蛛网子弹"; }
  static std::string Get蛛网路径() { return "武器/蜘蛛花/蜘蛛花蛛网"; }
  static std::string Get蜘蛛人路径() { return "武器/蜘蛛花/蜘蛛人子弹"; }
};
