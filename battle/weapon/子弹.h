#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/triggers/ITrigger.h"
#include "engine/physics/Collider2D.h"
#include "battle/weapon/文本键表.h"
#include "config/config_enums.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Collider2D;
class GameObject;
class RectTransform;
class SkeletonAnimation;
class SkeletonGraphic;
class TrailRenderer;
}  // namespace eng

class Base武器;
class Player;
class 子弹;
class 小怪列车;
class 车厢;
class 边界;
class AssetBundle隐藏动效慢慢加载;

// What an arena edge does to a bullet that touches it.
enum class 触发边界 { 忽视 = 0, 销毁 = 1, 反弹 = 2, 原路返回 = 3, 特殊逻辑 = 4 };

// Sides of an arena edge (one flag per edge) and the mask of sides a bullet
// reacts to. 指定边界 lies outside All.
enum class 边界类型 : int { No = 0, 上 = 1, 下 = 2, 左 = 4, 右 = 8, All = 15, 指定边界 = 16 };
inline constexpr 边界类型 operator|(边界类型 a, 边界类型 b) {
  return static_cast<边界类型>(static_cast<int>(a) | static_cast<int>(b));
}
inline constexpr 边界类型 operator&(边界类型 a, 边界类型 b) {
  return static_cast<边界类型>(static_cast<int>(a) & static_cast<int>(b));
}

// A bullet class for the generic creators (a weapon's 创建并初始化子弹, a
// bullet's split): its name for the logs and how a bullet of the class is
// taken from the pool or its template. Made by 子弹类型::Of<T>() (in
// 子弹类型.h).
struct 子弹类型 {
  const std::type_info* 类 = nullptr;
  // From the pool under the key `path`, else a copy of the template at
  // `path`, parented under `parent`; null when neither holds a T.
  子弹* (*创建或加载)(const std::string& path, eng::GameObject* parent, bool 显示等待) = nullptr;
  // The pool's throttled load: call gets the T now or in a later frame.
  void (*限制加载)(const std::string& path, eng::GameObject* parent, bool 显示等待,
                   std::function<void(子弹*)> call) = nullptr;
  // Readable class name.
  std::string 名字() const;
  template <class T>
  static const 子弹类型& Of();
};

// The base of every projectile and damaging area of the battle: a pooled
// scene component that its weapon takes from the pool, sets up (Init, then
// damage, crit, pierce, split) and lets run. It moves itself each frame
// (driven by the battlefield, in the order bullets came into play), finds
// carriages through the trigger contacts of its collider (or through the
// rectangle hit test), applies its hit mode, rolls its crit, and hands the
// blow to the carriage's damage entry or the hero's. It can split, bounce
// at the arena edges and end through its end animation; 销毁 returns it to
// the pool under its object's name.
//
// Subclasses that override one 子弹打中我 bring the other back with
// `using 子弹::子弹打中我;`.
class 子弹 : public eng::Component, public eng::TriggerHandler2D, public ITrigger {
  ENG_COMPONENT(子弹)

 public:
  // Hit modes: how often one target is hit.
  enum class 子弹攻击模式 {
    单次攻击_一次销毁 = 0,  // each carriage once; used up after 穿透 + 1 carriages
    单次攻击_多次攻击 = 1,  // each carriage once per continuous contact
    多重攻击 = 2,          // repeated hits, the period kept by the bullet
    车厢多重攻击 = 3,      // repeated hits, the period kept by the carriage
    多重攻击父级限制 = 4,  // repeated hits, the period kept by the weapon
  };

  子弹() = default;
  // Copies the template values; references follow the copy.
  子弹(const 子弹& o);
  ~子弹() override;

  // ---- fields (template values marked "editor") ----
  场景引用<eng::RectTransform> rect;  // editor; its own rectangle when unset
  float 基础速度 = 10;
  float 速度 = 10;  // distance per 标准帧率 along its own up axis (arena units)
  float 暴击 = 0;
  float 暴击伤害 = 0.5f;
  int 攻击 = 10;
  int 穿透 = 1;
  int 分裂数量 = 0;
  float 发射间隔 = 0.3f;
  ::触发边界 触发边界 = ::触发边界::忽视;  // editor
  std::string 发射音效名;                  // editor
  场景引用<eng::GameObject> 预警Obj;       // editor
  Base武器* 我的武器 = nullptr;
  std::string 描述;  // editor
  std::string 唯一ID;
  bool 距离判断相反判断 = false;                  // editor
  场景引用<eng::SkeletonAnimation> 骨骼动画;      // editor
  场景引用<eng::SkeletonGraphic> 骨骼动画2D;      // editor
  std::string 当前动画名字;                       // editor
  bool 开始处理播放结束动画了 = false;
  bool 播放结束动画 = false;
  int 反弹次数 = 0;
  bool 基类触发分裂 = false;
  float 最长销毁时间 = 5;
  bool 我需要最长时间销毁 = false;  // editor
  float cur最长销毁时间 = 0;
  std::optional<float> 拖尾大小;
  场景引用<AssetBundle隐藏动效慢慢加载> 资源慢慢加载;  // editor
  边界类型 反应边界类型 = 边界类型::All;
  float 累计射程 = 0;
  float 标准帧率 = 1.f / 60.f;
  子弹攻击模式 攻击模式 = 子弹攻击模式::单次攻击_一次销毁;  // editor
  float 攻击间隔 = 0.5f;
  场景引用<eng::TrailRenderer> 拖尾;  // editor
  bool 已经销毁 = false;
  std::function<void(子弹*)> 子弹基类销毁回调;
  文本列表 碰撞冷却;
  文本列表 直接屏蔽;
  float 分裂角度偏移 = 80;
  bool 主角子弹 = true;
  文本键表<int> 单发攻击多次攻击计数;
  bool 骨骼动画销毁 = false;
  文本键表<float> 多重攻击冷却;

  // ---- the trigger interface ----
  void TriggerEnter(eng::Collider2D* other) final { 触发进入(other); }
  // Repeated hits of the modes 2 to 4; not for subclasses to replace.
  void TriggerStay(eng::Collider2D* other) final;
  void TriggerExit(eng::Collider2D* other) final { 触发离开(other); }
  // The physics step's callbacks for the bullet's own collider.
  void OnTriggerEnter2D(eng::Collider2D* other) final { TriggerEnter(other); }
  void OnTriggerStay2D(eng::Collider2D* other) final { TriggerStay(other); }
  void OnTriggerExit2D(eng::Collider2D* other) final { TriggerExit(other); }

  // ---- virtual operations, in the base's order ----
  // The edge rule 特殊逻辑: true lets the edge destroy the bullet.
  virtual bool 特殊反弹处理(边界* 自己);
  // Reset for a new flight.
  virtual void Init();
  // Per-frame motion and life.
  virtual void 子弹运行();
  // A match of the rectangle hit test; nothing in the base.
  virtual void 距离触发命中(eng::RectTransform* 范围, 车厢* 车);
  // Back to the pool (once per flight).
  virtual void 销毁();
  // A blow on a carriage: the hero's damage-adding effects, the crit roll.
  virtual void 子弹打中我(小怪列车* 怪, 车厢* 车);
  // One split bullet of the class: pierces everything, never splits,
  // starts at the hit segment turned by up to ±分裂角度偏移, and ignores the
  // carriage it came from until its first other hit.
  virtual 子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型);
  // A blow on the hero or another unit.
  virtual void 子弹打中我(Player* 车);
  // Contact begins: the hits of the modes 0 and 1.
  virtual void 触发进入(eng::Collider2D* other);
  // Mode 1: a contact with a carriage already touched; nothing in the base.
  virtual void 子弹触发但冷却没打中(小怪列车* 小怪);
  // Contact ends: mode 1 lets go of the carriage.
  virtual void 触发离开(eng::Collider2D* other);
  // Whether an edge with the rule 销毁 ends it on the ring battlefield,
  // where other bullets pass the edges; no in the base.
  virtual bool 环形边界销毁() const { return false; }

  // The sword side of a yin/yang sword bullet (true: yin); none for every
  // other bullet. The side-specific vulnerability reads it.
  virtual std::optional<bool> 阴阳剑侧() const { return std::nullopt; }

  // ---- other operations ----
  // Splits on a hit into 分裂数量 bullets of class T (once per bullet; with
  // a delay the bullets come 延迟 seconds of game time apart).
  template <class T>
  void 子弹触发分裂(const std::string& path, 小怪列车* 怪, 车厢* 车, float 延迟 = 0);
  // Whether 子弹触发分裂 would split now: a caller building the path asks
  // first, so a hit that cannot split builds no string.
  bool 会分裂() const { return 分裂数量 > 0 && !基类触发分裂; }
  template <class T>
  T* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车) {
    return static_cast<T*>(执行分裂(path, 小怪, 车, 子弹类型::Of<T>()));
  }
  // The firing weapon as the family's class, or null.
  template <class T>
  T* 专属武器() const {
    return dynamic_cast<T*>(我的武器);
  }
  // Damage and crit flag of one hit (the element is not used).
  std::pair<int, bool> get最终伤害(属性 敌人属性 = 属性::普) const;
  // The element counter of the firing weapon against the carriage, for
  // damage families hand to the carriage themselves; 克制 gets 0, 1 or -1.
  int 检查属性克制(float 攻击, 车厢* 车, int& 克制) const;
  // One bounce: false (and destroyed) when none is left.
  bool 修改反弹();
  void 更新唯一ID();
  void 加速度(int nvalue);
  float 射程() const;
  float Get拖尾大小();
  // The hit flash: a pooled effect at the segment for t seconds.
  eng::Task<> 播放受击光效(小怪列车* 怪, std::string p, float t);
  // Ends through the end animation when there is one, else at once.
  void 有骨骼动画时销毁();
  // Hides the trail for one frame (a pooled bullet moved to a new start).
  eng::Task<> 延迟Show拖尾();
  // Moves along its up axis by 速度 × the time scale; returns the distance.
  float 子弹前进();
  // The segment behind a collider (cached on the battlefield).
  static 小怪列车* ChangeTo车厢(eng::Collider2D* other);
  static Player* ChangeToPlayer(eng::Collider2D* other);

  // The bullet's rectangle for the rectangle hit test.
  eng::RectTransform* 矩形() const;
  // One frame (the battlefield drives it): 子弹运行, then the periods of
  // mode 2 run down by the scaled frame time.
  void 每帧(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The end animation: destroys the bullet when it has played.
  static eng::Task<> 等待结束动画播放完成(eng::Ref<子弹> self);
  // Mode 0 used up: the end animation, else destroyed at once.
  void 用完();
  // The long-life end: a bullet that asks for it is destroyed, with an
  // error, once it has flown 最长销毁时间.
  void 最长时间检查();

 private:
  friend class 子弹调度;
  friend class 子弹距离判断管理;
  // The hero's damage-adding effects on this blow (never negative each).
  int 主人增伤(车厢* 车);
  // Repeated hit through a period table of the modes 2 to 4.
  template <class Table>
  bool 周期命中(Table& table, const std::string& key);
  void 命中目标(小怪列车* 怪, 车厢* 车, Player* 单位);
  static eng::Task<> 延迟分裂(eng::Ref<子弹> self, const 子弹类型* 类型, std::string path, eng::Ref<小怪列车> 怪,
                              eng::Ref<车厢> 车, float 延迟, int n);

  friend class Base武器;
  // Its own up axis in its parent's space, for the heading it was taken at.
  eng::Vec2 向上();
  float 朝向角_ = 1e30f;
  eng::Vec2 朝向_{0, 1};
  int 调度位置_ = -1;      // place in the battle's bullet list
  int 流落在外位置_ = -1;  // place in its weapon's list of live bullets
  uint32_t 扫描号_ = 0;    // the rectangle test's last sweep that saw it
  uint32_t 结束动画代_ = 0;  // flights counted, so a stale end animation stops
};

ENG_FIELDS(子弹, rect, 基础速度, 速度, 暴击伤害, 攻击, 穿透, 发射间隔, 触发边界, 发射音效名, 预警Obj, 描述, 距离判断相反判断,
           骨骼动画, 骨骼动画2D, 当前动画名字, 最长销毁时间, 我需要最长时间销毁, 资源慢慢加载, 反应边界类型, 标准帧率, 攻击模式,
           攻击间隔, 拖尾, 分裂角度偏移, 主角子弹)

template <class T>
void 子弹::子弹触发分裂(const std::string& path, 小怪列车* 怪, 车厢* 车, float 延迟) {
  if (分裂数量 <= 0 || 基类触发分裂) return;
  const int n = 分裂数量;
  if (延迟 > 0) {
    延迟分裂(eng::Ref<子弹>(this), &子弹类型::Of<T>(), path, eng::Ref<小怪列车>(怪), eng::Ref<车厢>(车), 延迟, n)
        .Forget();
    return;
  }
  eng::Ref<子弹> self(this);
  for (int i = 0; i < n && self; ++i) 执行分裂(path, 怪, 车, 子弹类型::Of<T>());
  if (self) 基类触发分裂 = true;
}

// The generic creators' class table (needs the pool).
#include "battle/weapon/子弹类型.h"  // IWYU pragma: export
