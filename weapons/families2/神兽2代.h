#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

class 神兽带人子弹;
class 神兽喷火子弹;
class 车厢;

// The second beast design (the factory makes it for no id): beast units
// rise from the bottom of the battle area and breathe fire themselves; it
// tops its bullets out (beasts and flames) up to its volley count. Its
// tuning is what the fire breath reads from a grandparent of this kind.
class 神兽2代 : public Base武器 {
 public:
  float 应该的冷却 = 0.2f;
  std::vector<Player*> 神兽暂存;
  bool 反射中 = true;
  eng::Ref<M1::CompLayer> 出生层级;
  float 角色存活 = 6;
  float 移动时间 = 1;
  int 火焰数量 = 1;
  float 伤害频率 = 1;
  bool 扇形火焰 = false;
  bool 喷火浮动 = false;
  float 喷火时间 = 1;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  void 开局2把剑底下出发(int count);
  神兽带人子弹* 新配角底下出发(std::vector<int>& last);
  神兽喷火子弹* 发射一把剑(神兽带人子弹* 哥哥);
  std::string Get路径() const {
    return 扇形火焰 ? "武器/神兽/神兽2代喷火子弹扇形" : "武器/神兽/神兽2代喷火子弹";
  }
  static std::string Get子弹路径() { return "武器/神兽/神兽"; }
  float Get移动距离() const;
  bool 正在喷火中() const;
  void 一起销毁();

  // The companion form (nothing in the game asks for it): beast companions
  // enter from the screen's sides, each armed with the fire breath under
  // this weapon's tuning. The form is its own template (a Player holding
  // the picture "神兽"), pooled under its own key: the beast unit's
  // template is a bullet, and one pool key must hold one kind.
  eng::Task<> 开局2把剑(int count);
  Player* 新配角(int& dir);
  Player* 发射一把剑();
  void 前往战场并开枪(Player* play, int 方向);
  void 移动出现(Player* p, std::function<void()> action);
  void 回收弓箭手(Player* play);
  void 处理攻击事件(车厢*) {}
  static std::string Get配角路径() { return "武器/神兽/神兽2代配角"; }

 private:
  int 本次数量_ = 1;
};
