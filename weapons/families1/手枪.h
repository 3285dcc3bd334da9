#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}
class 子弹;

// The pistol, the hero's starting weapon: each cooldown a volley of
// 一次发射数量 bullets side by side across the hero's facing; a learnt burst
// count makes further volleys follow 连发冷却 apart before the next full
// cooldown. Affixes add split damage, critical bonuses, a chance to slow the
// dragon head (ice power) and a timed spell of unlimited bursts. The base of
// the three dungeon variants.
class 手枪 : public Base武器 {
 public:
  int 剑气攻击力 = 0;
  float 连发冷却 = 0;
  float 金色技能无冷却 = 0;
  float 金色技能无冷却倒计时 = 0;
  int 备用冷却 = 0;
  bool 发动金色无冷却技能 = false;
  int 发动金色无冷却概率 = 0;
  bool 发动金色寒冰之力 = false;
  float 寒冰之力减速 = 0;
  float 寒冰之力时间 = 0;
  int 发动寒冰之力概率 = 0;
  bool 触发连发 = false;
  // A volley has started and no bullet of it has arrived yet.
  bool 发射子弹中 = false;
  int cur连发 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  void 忘记词条(const 武器词条Data& data) override;

  // One volley (the dungeon variants fire theirs differently).
  virtual void 主觉发射子弹有连发();
  // A kept text: the path is asked for on every volley and split.
  virtual const std::string& Get子弹路径() const;
  // Lays the bullets of a volley out in a row across the hero's facing.
  virtual void 整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间距);

  // The awaitable volley: b marks a burst volley; 额外操作 runs on every
  // arriving bullet.
  eng::Task<> 主角发射子弹(bool b, std::function<void(子弹*)> 额外操作);
  // The secondary (split) damage: 参数1 of the level row, raised by 真气伤害.
  int Get剑气攻击力();
  // The burst step with `time` in place of the learnt burst count.
  void 连发(int time);
  // Hands the weapon's split count and slow to one bullet.
  void 不可继承子子弹词条(子弹* 子弹);
  // One bullet of class T through the throttled creator.
  void 限制子弹(const 子弹类型& 类型, const std::string& path, std::function<void(子弹*)> call);

 protected:
  // The burst count learnt (the 真气连发数量 entry, 0 when absent).
  int 连发数量() const;
  void 加冰之力(const 武器词条Data& data);
  void 加无冷却技能(const 武器词条Data& data);
  // The count of the next volley when fixed at its start (-1: the volley
  // reads the shot count when it fires): a volley that waits for the
  // attack animation must not take a count set after it began.
  int 下轮定数_ = -1;

 private:
  struct 一轮;
  void 到达(const std::shared_ptr<一轮>& v, 子弹* b);
  // The volley is complete: the row layout and the burst step.
  void 齐了(const std::shared_ptr<一轮>& v);
  static eng::Task<> 发射过程(手枪* self, eng::Ref<Player> hero, bool b, std::function<void(子弹*)> 额外操作,
                              int 定数);
};
