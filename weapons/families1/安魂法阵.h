#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 安魂法阵子弹;
class 龙头;

// The requiem formation: each cooldown lays one field at the centre of its
// layer (interface layer −1). The field slows the dragons it touches, cuts
// the attack of and forbids firing to the minions riding them, and, with
// the matching affixes, forbids firing and rage to the heads inside it and
// cuts their attack. The cooldown gathers only while no field lives, so
// the next field comes a full cooldown after the last one ended.
class 安魂法阵 : public Base武器 {
 public:
  float 呆多久 = 0;
  float 时间 = 0;
  float 减速概率 = 0;
  bool 攻速降低 = false;
  bool 攻击降低 = false;
  int 攻击降低幅度 = 0;
  float 攻击降低时间 = 0;
  bool 禁止攻击 = false;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  eng::Task<> 开局2把剑(int count);
  安魂法阵子弹* 发射一把剑();
  static std::string Get子弹路径() { return "武器/安魂法阵/安魂法阵"; }

  // Whether a ban may be undone: no other live field of this weapon still
  // holds the minion of that carriage, or the head.
  bool 允许回收禁枪(const std::string& 唯一ID) const;
  bool 允许回收禁枪龙(const 龙头* 龙头) const;
  bool 允许回收减狂暴龙(const 龙头* 龙头) const;

 private:
  static eng::Task<> 齐射(安魂法阵* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
