#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

// The spirit butterflies: in cycles, a formation of homing swords leaves
// one every 0.1 s; the first sword of a cycle that strikes a carriage knocks
// it back. When every sword is gone and the cooldown has run, the hero is
// healed by a share of its hit points and may be made invincible a while.
class 灵蝶 : public Base武器 {
 public:
  int 轩辕剑阵数量 = 0;  // swords a cycle before the shot-count bonus
  eng::Ref<eng::GameObject> 无敌特效obj;
  int 轩辕剑阵发射中 = 0;  // 0 launching, 1 waiting for the swords and the cooldown
  float 轩辕剑阵发射中冷却 = 0;
  int cur轩辕剑阵数量 = 0;
  bool 一次一次后退 = false;
  float 击退时间 = 0;
  float 血量回复 = 0;
  bool 回血后无敌 = false;
  float 无敌时间 = 0;
  bool 击退后眩晕 = false;
  float 击退后眩晕时间 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  virtual std::string Get轩辕剑灵蝶_群攻() const { return "武器/灵蝶/灵蝶阵群攻子弹"; }
  // Whether a cycle's end heals the hero (not for the dungeon variant).
  virtual bool 回血() const { return true; }

  bool 主人是否满血() const;
  // The heal of a cycle's end and, with the affix, the invincibility.
  void Copy回血方法(const eng::GameObject* 特效);
  void 触发轩辕剑阵发射一把剑();
};
