#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 雷霆战斧子弹;

// The thunder axe: each cooldown a volley of axes thrown one after another
// from the hero; an axe flies straight and pierces, and the first carriage
// it strikes calls down lightning at the axe (again after the axe's
// lightning cooldown). Affixes strengthen and multiply the lightning, stop
// an axe for a moment at its first hit, and let each axe release a roaming
// lightning ball, up to a number of balls for the weapon's life. The
// cooldown waits while a volley runs.
class 雷霆战斧 : public Base武器 {
 public:
  int 雷霆巨力子弹上限 = 0;  // 0: no limit yet (the first ball sets it)
  int cur雷霆巨力子弹 = 0;   // balls made so far, never lowered
  bool 发射中 = true;        // true while no volley runs
  float 落雷伤害 = 1;
  float 雷霆巨力攻击力 = 0;
  float 雷霆巨力持续时间 = 0;
  int 雷霆数量 = 1;
  bool 留下毒池 = false;
  bool 击中小怪停留 = false;
  float 击中小怪停留时间 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  // One volley of `count` axes, an axe's 发射间隔 apart (nobody waits for it).
  eng::Task<> 开局2把剑(int count);
  雷霆战斧子弹* 发射一把剑();
  void 不可继承子子弹词条(子弹* b);
  // A lightning strike's attack: 落雷伤害 × 参数1 of the level row.
  int Get雷霆之力攻击();
  // A roaming ball's attack: 雷霆巨力攻击力 × the attack raised by 真气伤害.
  int Get雷霆巨力攻击();
  static std::string Get子弹路径() { return "武器/雷霆战斧"; }
  static std::string Get雷霆子弹路径() { return "武器/雷霆之力子弹"; }
  static std::string Get雷霆巨力子弹路径() { return "武器/雷霆巨力"; }
  // Live lightning strikes of the weapon.
  int 落雷数量() const;

 private:
  static eng::Task<> 齐射(雷霆战斧* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
