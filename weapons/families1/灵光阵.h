#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/core/Vec2.h"

class 灵光阵子弹;
class 灵光光线子弹;

// The spirit-light formation: keeps a set of light orbs around the hero
// (one new orb a frame while its live bullets, orbs and beams alike, are
// fewer than its shot count); each orb fires beams at the dragon heads in
// range, which strike the first carriage behind the head, may stun it, mark
// it for a combined stun and release split balls. No cooldown of its own.
// Its bullets live under interface layer 5.
class 灵光阵 : public Base武器 {
 public:
  float 灵光射程 = 0;  // radius in which orbs collect heads (bullet-layer units)
  int 光线数量 = 1;    // beams per orb, for orbs made from now on
  float 眩晕概率 = 0;
  float 眩晕时间 = 0;
  float 光球伤害 = 0;  // factor on a beam's attack for its split balls
  bool 合击眩晕 = false;
  float 合击眩晕加时间 = 0;
  int 合击眩晕层数 = 0;  // kept from its affix; the combined stun comes at 3 marks
  float 合击眩晕保护时间 = 0;
  // Drawn by the ring arrangement and applied nowhere.
  eng::Vec2 环形偏移角度范围{-30, 30};

  void 发射子弹() override;
  void 武器攻击距离(float f) override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  // One new orb on the hero, then every orb arranged again.
  void 主角发射子弹();
  static std::string Get子弹路径() { return "武器/灵光阵/灵光阵"; }
  static std::string Get光线子弹路径() { return "武器/灵光阵/灵光光线子弹"; }
  static std::string Get分裂子弹路径() { return "武器/灵光阵/灵光分裂子弹"; }
  // The orbs' places around the hero by the battlefield kind.
  void 整理子弹(const std::vector<灵光阵子弹*>& 子弹集合, float 间距);
  灵光光线子弹* 创建光线子弹();

  // Its live orbs (kept in a list of its own so arranging allocates nothing
  // once warm).
  const std::vector<灵光阵子弹*>& 活着的光球();
  // The distance of two world points in the bullet layer's units, the units
  // of its ranges.
  float 层距离(eng::Vec2 a, eng::Vec2 b) const;

 private:
  std::vector<灵光阵子弹*> 光球_;
};
