#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng
class 龙头;

// The base of a dragon's own skills: a weapon held by a head, not by the
// hero. A run stops the head, plays its attack animation (the head moves on
// when it ends), prepares the skill's bullets hidden with their warning
// markers, waits the warning time, then launches them.
class 龙主动触发武器 : public Base武器 {
 public:
  std::string 参数路径;  // the skill row's asset text; often the bullets' template
  float 延迟 = 0;        // warning time, set while preparing
  float cur延迟 = 0;
  eng::Ref<Player> 主角;
  bool 开始警告 = false;
  eng::Ref<龙头> 龙;

  // One run of the skill (its row's asset text).
  virtual void 执行(const std::string& path);
  // Drives an animated marker: -1 hides it, 0 stops, 1 shows and plays;
  // it moves to the hero in every case.
  virtual void 开始预警(eng::Animator* 预警, int index);
  // The bullets' destroy callback: their warning marker goes back to the pool.
  virtual void 子弹回收(子弹* z);
  // Prepares the bullets of a run (hidden).
  virtual void 发射龙子弹() {}
  // Launches what the run prepared.
  virtual void 龙子弹开始发射() {}
  // Set-up for the owning head, once, right after the head made it.
  virtual void Init龙的子弹(龙头* 主人, int 武器ID);

  // The chest kind of a direct firing (only the good bullet uses it).
  virtual void Set宝箱类型(宝箱类型 宝箱) { (void)宝箱; }

  // The head's per-frame tick (after it counted cur冷却 down).
  void 发射子弹() override;

  // A copy of the battlefield's warning marker from the pool "预警" (null
  // without a battlefield or template); hidden when 隐藏.
  static eng::GameObject* 取预警(bool 隐藏);
  // Back to the pool "预警", left where it is.
  static void 还预警(eng::GameObject* marker);
  // The bullet's marker back to the pool and forgotten (safe after the skill ended).
  static void 还子弹预警(子弹* z);
  // Installs the marker's return before the bullet's existing destroy
  // callback (which keeps the weapon's list of live bullets).
  static void 装上子弹回收(子弹* z);
  // The hero's position (the origin without one).
  eng::Vec2 主角位置() const;

 protected:
  // A bullet of the class made hidden (copies of a live template come out
  // shown): it waits for the launch.
  template <class T>
  T* 隐藏子弹(const std::string& path) {
    T* b = 创建并初始化子弹<T>(path, true);
    藏起(b);
    return b;
  }
  static void 藏起(子弹* b);
  // Expires with the skill: its awaitable sequences stop after a wait.
  std::shared_ptr<char> 存活 = std::make_shared<char>(0);
  // The bullet at the head's figure (the head itself without one).
  void 放到龙头(子弹* b) const;
  // The head's muzzle (null without one).
  eng::GameObject* 龙枪口() const;
  // The head stops for the attack animation and moves on when it ends.
  void 停下攻击();
};
