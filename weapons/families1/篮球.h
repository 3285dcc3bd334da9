#pragma once

#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class 子弹;
class 车厢;
class 篮球子弹;
class 旋风篮球;

// The basketball: each cooldown a row of balls across the hero's facing
// that bounce off the arena edges and off the carriages they hit until
// their carriage hits are used up. Talents add bursts, extra carriage hits
// and burning balls; affixes add a whirlwind ball that stays on the hero
// and a one-off shock wave of sword-qi at random segments.
class 篮球 : public Base武器 {
 public:
  float 连发冷却 = 0;
  float 旋风篮球冷却 = 0;
  float cur旋风篮球 = 0;
  bool 旋风篮球 = false;
  eng::Ref<::旋风篮球> 旋风qiu;
  float 旋转伤害 = 1;
  bool 触发连发 = false;
  // A volley has started and is not finished: the tick fires nothing.
  bool 发射子弹中 = false;
  float 间距 = 0.45f;  // in hundreds of units
  int cur连发 = 0;
  int 弹射次数Add = 0;
  bool 火焰篮球 = false;
  float 灼烧时间 = 0;
  float 灼烧伤害 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;

  virtual void 主觉发射子弹有连发();
  virtual void 整理子弹(const std::vector<eng::Transform*>& 子弹集合);
  virtual std::string Get子弹路径() const;
  virtual std::string Get旋风子弹路径() const;
  virtual std::string Get子弹震荡路径() const { return "武器/篮球/篮球剑气"; }

  // The awaitable volley; b marks a burst volley.
  eng::Task<> 主角发射子弹(bool b);
  void 发射旋风篮球();
  // The burst step with `time` in place of the learnt burst count.
  void 连发(int time);
  void 不可继承子子弹词条(子弹* 子弹);
  // count sword-qi, one after another, at random segments of the field.
  eng::Task<> 一次性播放震荡波(int add, int count);

  // The burn of a ball or whirlwind ball on a living carriage.
  void 灼烧(子弹* 子弹, 车厢* 车, const eng::GameObject* 火焰特效, float 火焰伤害间隔) const;

 private:
  static eng::Task<> 发射过程(篮球* self, eng::Ref<Player> hero, bool b);
  static eng::Task<> 震荡过程(篮球* self, eng::Ref<Player> hero, int count);
};
