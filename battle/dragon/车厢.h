#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/buff/Buff容器.h"
#include "config/config_enums.h"
#include "config/dragon_tables/LoongBodyModel.h"
#include "config/neighbours/车厢接口.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {
class RectTransform;
class SkeletonGraphic;
}  // namespace eng

class 龙头;
class 小怪列车;
class 子弹;
class Base武器;
struct 龙车厢Data;
struct 武器词条Data;

// A carriage: a run of train segments of one dragon that share one pool of
// hit points, the dragon's element and one rider on the middle segment.
// Every kind of damage to a dragon's body goes through its single damage
// entry 受伤. The battlefield takes it from the pool and fills it while the
// train enters (携带, then Add小怪 for each new segment).
class 车厢 : public eng::Component {
  ENG_COMPONENT(车厢)

 public:
  车厢() { 接口_.self = this; }
  车厢(const 车厢& o);

  龙头* 龙头老大 = nullptr;
  // Hit rectangles, one per segment (its body picture).
  std::vector<eng::RectTransform*> 检测范围;
  std::vector<小怪列车*> All小怪;
  int 容量 = 10;
  int Max碰撞 = 5;
  // Per segment position: above 0 switches that segment's hit area on.
  std::vector<int> 平均分配;
  int Index = 0;
  std::string 唯一ID;
  // Hit cooldowns of bullets that hit each carriage at intervals (seconds).
  std::map<std::string, float> 车厢判断攻击间隔;
  // Template of the small death explosion.
  场景引用<eng::SkeletonGraphic> 爆炸;
  std::shared_ptr<武器词条Data> 车厢词条;
  ::LoongState LoongState = ::LoongState::普通;
  int 生命 = 0;
  int cur生命 = 0;
  bool 受伤动画中 = false;
  float 爆炸间隔 = 0.1f;
  float 受伤最大值 = 1.1f;
  std::shared_ptr<龙车厢Data> curData;
  // The pool key it was taken under (its object is renamed to its Index).
  std::string 池键 = "车厢";

  bool 死亡() const { return cur生命 <= 0; }
  int 剩余空位() const;
  属性 Get属性() const;
  const std::shared_ptr<龙车厢Data>& GetCurData() const { return curData; }
  龙身外观 车身Icon() const;
  小怪列车* 最后一辆车() const { return All小怪.empty() ? nullptr : All小怪.back(); }
  // The first segment whose rider is there and shown.
  小怪列车* 携带车() const;

  // Takes the row: hit points for the level, the hit-area plan.
  void 携带(std::shared_ptr<龙车厢Data> 车厢数据);
  void Add小怪(小怪列车* 怪);
  // Whether the rider goes on a segment now, and which one.
  std::pair<bool, 小怪列车*> 可携带信息(bool 严查) const;
  // Sets the hit points; the first rider pulses to the new value.
  void 修改cur生命值(int vCur生命);

  // The damage entry: vulnerability, element counter and miss, at least 1,
  // the number, the rider, the flash, the death with its chest, and the
  // dragon's total (only for a blow that carries a bullet).
  void 受伤(子弹* 子弹, int 攻击力, bool 暴击, bool 允许宝箱, bool 使用大爆炸, int 克制);
  // After every blow, with the hit points left (carriages carried by bullets follow it).
  virtual void 血量变化(int cur) { (void)cur; }
  // The element counter of a weapon against this carriage (0 is a miss).
  int 处理属性(int 攻击, const Base武器* 对方) const;
  // The same from the attacker's element and its element attack (points).
  int 处理属性(int 攻击, 属性 对方属性, float 属性攻击) const;

  // ---- status effects (the protocol is Buff容器's) ----
  Buff容器 收到的Buff;
  // The stacking rule, then this carriage holds b and b shows itself.
  void AddBuff(std::shared_ptr<BaseBuff> b);
  std::vector<std::shared_ptr<BaseBuff>> 检查Buff(const std::string& key) const { return 收到的Buff.检查Buff(key); }
  template <class T>
  std::vector<std::shared_ptr<T>> 检查Buff() const {
    return 收到的Buff.检查Buff<T>();
  }
  template <class T, class F>
  void 重置Buff(const std::string& key, F&& 处理) {
    收到的Buff.重置Buff<T>(key, std::forward<F>(处理));
  }
  std::vector<std::shared_ptr<BaseBuff>> Get类型Buff(影响类型 type) const { return 收到的Buff.Get类型Buff(type); }
  void 清除一个Buff(const BaseBuff* b) { 收到的Buff.清除一个Buff(b); }
  void 清除无效buff() { 收到的Buff.清除无效buff(); }
  // Every effect recycled (its visual back in the pool), the list empty.
  void 清除所有buff() { 收到的Buff.清除所有buff(); }

  // Whether any segment shows the effect visual of that key.
  bool check特效s(const std::string& key) const;
  // Shows or hides the vulnerability marker of the riders.
  void 处理易伤特效(bool b);

  // Back to the pool after a death (its segments too).
  void 回收车厢();
  // Back to the pool when the head recycles its whole train (the head
  // takes the segments back itself).
  void 回收车厢龙头发起();
  // The hurt flash: half a second of game time in which every segment glows
  // up and swells to 受伤最大值 and back. A hit while it runs does not
  // restart it.
  void 播放受伤动画();
  // The death explosions.
  eng::Task<> Test动画(bool 使用大爆炸);

  // Per frame (the battlefield drives it): the hit cooldowns run down.
  void 每帧执行(float dt);

  // The carriage as the tables act on it.
  车厢接口* 接口() { return &接口_; }

 private:
  struct 接口实现 : 车厢接口 {
    车厢* self = nullptr;
    int cur生命() const override { return self->cur生命; }
    void 修改cur生命值(int v) override { self->修改cur生命值(v); }
    void 受伤(int 攻击力, bool 暴击, bool 允许宝箱, bool 使用大爆炸, int 克制) override {
      self->受伤(nullptr, 攻击力, 暴击, 允许宝箱, 使用大爆炸, 克制);
    }
  };
  // The same-colour chain: carriages of the colour next to this one, nearest
  // first, toward the head (up) or the tail.
  std::vector<车厢*> 牵连(bool 向上) const;
  static eng::Task<> 慢慢执行诛九族(std::vector<std::pair<std::string, eng::Ref<车厢>>> 队);
  void 诛九族();

  接口实现 接口_{};
  // Which life's hurt flash may still act: a recycled carriage's flash must
  // not reach its next life.
  int 受伤动画代_ = 0;
  // The running flash: its game-time clock and the peak scale it started with.
  float 受伤动画时间_ = 0;
  float 受伤动画峰值_ = 1;
  // The glow and scale at that point of the flash (0 to 1), on every segment;
  // true when it wrote them and they are the rest values (no glow, scale 1).
  bool 受伤动画一步(float f);
  // One frame of the flash of that life; false once it is over.
  bool 推进受伤动画(int 代);

 public:
  // The world's spare flash loops (a service of the engine context, so a
  // reset world starts with none).
  struct 受伤动画池;
  // How many of them the current world holds (none before its first flash).
  static size_t 空闲受伤动画数();

 private:
  // A frame loop that advances flashes it is handed, then waits for the next.
  static eng::Task<> 受伤动画循环(受伤动画池* pool);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
