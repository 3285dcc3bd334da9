#pragma once

#include <vector>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

class 灵光阵;
class 灵光光线子弹;
class 龙头;

// A light orb of the spirit-light formation: stands by the hero, collects
// the dragon heads within the formation's range and keeps up to 光线数量
// beams on them, beam k from muzzle k. It never moves, leaves the area or
// expires on its own; its weapon's removal (or seal) takes it away.
class 灵光阵子弹 : public 子弹 {
  ENG_COMPONENT(灵光阵子弹)

 public:
  灵光阵子弹() = default;
  灵光阵子弹(const 灵光阵子弹& o);

  bool 开始发射 = false;
  // Heads it may aim at; a head may be listed more than once (it weighs more).
  std::vector<eng::Ref<龙头>> 目标s;
  灵光阵* 专属 = nullptr;
  int 光线数量 = 1;
  // Its live beams (a beam back in the pool may serve another orb: 光球 tells).
  std::vector<eng::Ref<灵光光线子弹>> 光线子弹;
  // Whether the beam is on and still this orb's.
  bool 是我的光线(const 灵光光线子弹* beam) const;
  std::vector<场景引用<eng::GameObject>> 光线枪口;  // editor: muzzles, in order
  float 四周偏移 = 150;                            // editor: ring radius
  float 归位时间 = 1;                              // editor: seconds of a move to its place
  // The hover: the picture bobs up and down while the orb is active.
  场景引用<eng::GameObject> 形象;  // editor
  float 浮动高度 = 8;              // editor
  float 浮动速度 = 3;              // editor: radians per second

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;

  // Shows the first i muzzles and hides the others.
  void Set光效数量(int i);
  void Set浮动(bool on);
  bool 浮动() const { return 浮动_; }
  // Moves to its place (local to the hero) and turns to the angle over 归位时间.
  void set位移目标(eng::Vec2 newPosition, float angle);
  // Drops the heads that went or left the beam range; the entries kept.
  int 有效龙头();
  // Muzzle k (muzzles are reused in turn when there are more beams).
  eng::GameObject* 枪口(int k) const;

 private:
  // The weapon is gone, disarmed or sealed, or its hero left the level:
  // the orb must not stay.
  bool 武器失效() const;
  bool 浮动_ = false;
  float 浮动计时_ = 0;
};

ENG_FIELDS_DERIVED(灵光阵子弹, 子弹, 光线枪口, 四周偏移, 归位时间, 形象, 浮动高度, 浮动速度)
