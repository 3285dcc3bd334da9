#pragma once

#include <functional>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class SkeletonGraphic;
}
class Base武器;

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

  // Takes the starting weapon and the death callback for the battle.
  void 准备战斗(int 武器id, std::function<void(Player*)> 死亡回调);
  int 起始武器() const { return 起始武器_; }
  const std::function<void(Player*)>& 死亡回调() const { return 死亡回调_; }

  void 动画Idle();
  // Loads the hero's own look (dungeon kinds).
  eng::Task<> 动态加载形象();
  void 清除所有buff() {}

 private:
  int 起始武器_ = 0;
  std::function<void(Player*)> 死亡回调_;
};

ENG_FIELDS(Player, 动画, b动态加载形象)
