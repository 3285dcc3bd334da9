#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "battle/buff/影响类型.h"
#include "engine/core/SmallBlocks.h"
#include "engine/json/Json.h"

class Base武器;
class 车厢;
class Player;
class 龙头;
class 子弹;

// A status effect: a small plain object named by its key, kept by one holder
// (a carriage, a dragon head or a unit) in its effect list. The holder
// applies the stacking rule when it is added, ticks it when it is timed and
// consults it by kind; the effect ends once (回收buff) and is never reused.
class BaseBuff {
 public:
  explicit BaseBuff(std::string key);
  virtual ~BaseBuff() = default;
  BaseBuff(const BaseBuff&) = delete;
  BaseBuff& operator=(const BaseBuff&) = delete;

  // A new effect of class T, from the small-block pools: hits make effects
  // by the hundred a second and each lives a few seconds.
  template <class T, class... A>
  static std::shared_ptr<T> 新(A&&... a) {
    return std::allocate_shared<T>(eng::SmallBlockAllocator<T>{}, std::forward<A>(a)...);
  }

  // Kept for the weapons that may name their effects; nothing fills it.
  Base武器* 照成的武器 = nullptr;
  // True until recycled; inactive effects are invisible to every query.
  bool 激活 = true;
  车厢* 车 = nullptr;
  Player* 主角 = nullptr;
  // How many other active effects of the key may stay when this one joins.
  std::int32_t 可叠加次数 = 0;
  std::string buff名;
  影响类型 Type = 影响类型::无;
  龙头* 龙 = nullptr;
  // Element-counter result of the applying bullet (1, -1 or 0), passed on
  // when the effect damages a carriage.
  std::int32_t 克制 = 0;
  // Unique per effect: 64 bits from the battle's generator, drawn as the
  // id text used to be (two draws), so the draws after it stay the same;
  // a number needs no text allocated per effect.
  std::uint64_t 唯一id = 0;
  // Raised by 智能补充时间; no expiry reads it.
  float 多久后回收 = 0;

  // Ends the effect: inactive, its change undone, and with 并移除 taken
  // out of its holder's list. A second call does nothing.
  virtual void 回收buff(bool 并移除);
  // The damage hook of the 易伤 kind; `子弹` is null for effect ticks.
  virtual float 处理属性(float 攻击力, 子弹* 子弹);
  // Run by the holder right after the effect joined its list.
  virtual void 处理特效() {}
  // Run by 回收buff.
  virtual void 解除特效() {}

  void 智能补充时间(float 武器无敌时间);
  void 重置时间(float, int) {}

  // Whether the effect sits on a holder at all.
  bool 有持有者() const { return 车 || 主角 || 龙; }
  // One line of the battle's event record about this effect ("added",
  // "refreshed", "recycled", "ended", "ticked"); nothing while nobody listens.
  // The details are built by the caller, so a caller with details asks
  // 有人记录 first: a tick must not build a record nobody reads.
  void 记日志(const char* what) const;
  void 记日志(const char* what, eng::Json extra) const;
  static bool 有人记录();
};
