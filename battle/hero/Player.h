#pragma once

#include <functional>
#include <vector>

#include "battle/buff/Buff容器.h"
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

  // ---- status effects (Buff容器's protocol) ----
  Buff容器 收到的Buff;
  // Feared: the weapons do not tick (set and cleared by the fear effect).
  bool is恐惧 = false;
  // The stacking rule, then this unit holds b and b shows itself.
  void AddBuff(std::shared_ptr<BaseBuff> b);
  std::vector<std::shared_ptr<BaseBuff>> 检查Buff(const std::string& key) const { return 收到的Buff.检查Buff(key); }
  template <class T>
  std::vector<std::shared_ptr<T>> 检查Buff() const {
    return 收到的Buff.检查Buff<T>();
  }
  std::vector<std::shared_ptr<BaseBuff>> Get类型Buff(影响类型 type) const { return 收到的Buff.Get类型Buff(type); }
  void 清除一个Buff(const BaseBuff* b) { 收到的Buff.清除一个Buff(b); }
  void 清除无效buff() { 收到的Buff.清除无效buff(); }
  void 清除所有buff() { 收到的Buff.清除所有buff(); }
  // The unit's timed effects run one frame (effects added meanwhile too);
  // the unit's frame calls it while it fires.
  void 执行Buff() { 收到的Buff.每帧执行(true); }
  // A blow through every vulnerability of the unit, in order (kept a float).
  float 处理易伤(float f, 子弹* 子弹);

 protected:
  void OnDestroy() override;

 private:
  int 起始武器_ = 0;
  std::function<void(Player*)> 死亡回调_;
};

ENG_FIELDS(Player, 动画, b动态加载形象)
