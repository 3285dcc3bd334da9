#pragma once

#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}
class 击退子弹;
class 龙头;
class 车厢;

// The black-tortoise shield: puts a named shield of its attack on the hero
// whenever the shield is down and its cooldown is full. While it stands,
// hits from minions and dragon skills and strikes of heads can send a
// knock-back wave at the attacking dragon, reflect part of the damage onto
// the attacking carriage and, for every share of the shield lost, blast the
// whole screen; when it breaks it can blast once more and knock every
// dragon back. It listens to the hero's hurts and strikes under its own key.
class 玄武护盾 : public Base武器 {
 public:
  std::string 光效 = "特效/护盾特效";
  float 护盾值 = 0;
  bool 护卫中 = false;
  eng::Ref<eng::GameObject> 光;
  int 击退距离 = 0;  // 0: no reaction to hits at all
  bool 反伤效果 = false;
  float 反伤百分比 = 0;
  bool 累计伤害全屏伤害 = false;
  float cur触发累计伤害里程 = 1;
  float 累计多少伤害 = 0;
  float 累计伤害攻击百分比 = 0;
  bool 护盾结束全屏伤害 = false;
  bool 护盾结束全屏击退 = false;
  int 护盾结束全屏击退距离 = 0;
  float 护盾结束攻击百分比 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  void 解除武器() override;

  // Raises the shield (count is not used).
  void 开局2把剑(int count);
  void 主人受伤(子弹* b, Player* p, float d);
  void 龙头攻击事件(龙头* h, Player* p, float d);
  击退子弹* 发射击退子弹(龙头* 龙, int 击退单位);
  void 发射全屏伤害(float 龙头老大攻击力);
  void 发射反伤子弹(车厢* 怪所属车厢, float 收到的攻击);

 private:
  // The dragon (and the carriage, for a minion) behind a bullet's weapon.
  static 龙头* 攻击者(const 子弹* b, 车厢** 车);
  // The hero's shield still holds a value.
  bool 护盾在() const;
  // The per-share blast when the lost share passed the next threshold.
  void 累计伤害检查(float 攻击力);
  // The shield broke: glow off, and the breaking blast of `攻击力`.
  void 破碎(bool 有攻击力, float 攻击力);
};
