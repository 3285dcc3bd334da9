#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "core/persisted_record/组合类.h"

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class SkeletonGraphic;
}
class Base武器;
class 子弹;
class 龙头;

// The hero of a battle scene, as far as the battlefield prepares it: its
// look, its movement and firing switches and the starting weapon it is
// given. Its fighting (stats, weapons, damage) comes with the hero's own
// subsystem.
class Player : public eng::Component {
  ENG_COMPONENT(Player)

 public:
  Player() = default;
  Player(const Player& o);

  场景引用<eng::SkeletonGraphic> 动画;
  bool 已经加载形象 = true;
  bool b动态加载形象 = false;
  bool 是否可以移动 = false;
  bool 发射子弹 = true;
  bool 不要开枪 = false;
  std::vector<Base武器*> 装备的武器;
  // Element attack bonuses in thousandths (element counter of hits).
  std::vector<组合类<属性, float>> 属性攻击力加成;
  bool 死亡状态 = false;
  // The bullet of the hit that killed it; the head that struck it last.
  子弹* 凶手 = nullptr;
  龙头* 犯人 = nullptr;

  // Takes the starting weapon and the death callback for the battle.
  void 准备战斗(int 武器id, std::function<void(Player*)> 死亡回调);
  int 起始武器() const { return 起始武器_; }
  const std::function<void(Player*)>& 死亡回调() const { return 死亡回调_; }

  // Dies once: the death callback, and the weapons stop.
  void 主角死亡();
  void 动画Idle();
  // Loads the hero's own look (dungeon kinds).
  eng::Task<> 动态加载形象();
  void 清除所有buff() {}

  // ---- what the weapons and bullets use of the hero ----
  // The hero's stats for this battle (the first pair of each stat counts).
  std::vector<组合类<玩家常用属性, float>> 属性加成集合;
  float 总血量 = 0;
  float cur生命 = 0;
  // The hero's damage entry: (dead, damage taken). Hit points only so far;
  // effects, defence and shields come with the hero's fighting.
  std::pair<bool, int> 受伤(子弹* 子弹, float f, ::属性 属性, bool 暴击, bool 冒血);
  // The skill animation of an active-skill affix (none without a look).
  void 技能动画() {}

 private:
  int 起始武器_ = 0;
  std::function<void(Player*)> 死亡回调_;
};

ENG_FIELDS(Player, 动画, b动态加载形象)
