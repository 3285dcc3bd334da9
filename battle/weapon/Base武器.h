#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/weapon/子弹.h"
#include "battle/weapon/文本键表.h"
#include "battle/weapon/词条枚举.h"
#include "config/config_enums.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace M1 {
class CompLayer;
}
class Player;
class 小怪;
struct 武器Data;
struct 武器词条Data;

// The base of every weapon of the battle (the hero's, companions',
// minions', guard skills, dragon skills): a plain object in its owner's
// weapon list that holds the weapon's numbers for this battle (damage,
// cooldown, shots per volley, affix bonuses), ticks once per frame while
// its owner lets it, makes its bullets from the pool and hands each its
// share of those numbers. Families override the virtual operations to fire
// their own patterns.
//
// Families that override one of the generic creators bring the template
// forms back with `using Base武器::创建并初始化子弹;` (and the same for
// 限制创建并初始化子弹).
class Base武器 {
 public:
  // Bonuses by source key, in the order the sources came.
  using 来源加成 = std::vector<std::pair<std::string, std::map<词条枚举, float>>>;

  Base武器() = default;
  Base武器(const Base武器&) = delete;
  Base武器& operator=(const Base武器&) = delete;
  // Lets go of its live bullets (they fly on without a weapon).
  virtual ~Base武器();

  // ---- fields ----
  Base武器* 爷爷武器 = nullptr;  // the weapon that made this one (companions)
  武器枚举 ID = 武器枚举::无;
  int 累计伤害 = 0;
  int 攻击力 = 0;
  float Buff冷却 = 0;  // seconds added by effects; may be negative
  float Self冷却 = 0;  // the weapon's own cooldown in seconds
  eng::Ref<M1::CompLayer> 子弹层级;
  Player* 主人 = nullptr;
  ::套装类型 套装类型 = ::套装类型::无;
  int 固定一次发射数量 = 1;
  int 浮动一次发射数量 = 0;  // extra shots of the next volley only
  int 当前雷霆巨力数量 = 7;
  std::vector<int> 已学习词条;
  ::属性 属性 = ::属性::普;
  // Live bullets made by the base creators (the order is not kept).
  std::vector<eng::Ref<子弹>> 基类流落在外;
  float 喷火间隔减速 = 1;
  std::map<词条枚举, int> 词条效果;
  来源加成 Buff词条;
  float 基础速度 = 0;
  float 基础射程 = 0;
  std::shared_ptr<武器Data> myData;
  int 子弹攻击范围 = 10;
  float cur冷却 = 0;
  float 冷却额外 = 0;
  float 冷却额外计时 = 0;
  // Per-target hit periods shared by the weapon's bullets (mode 4).
  文本键表<float> 多重攻击冷却;
  bool 武器状态 = false;  // armed

  // ---- derived values ----
  float 冷却() const;
  // Shots of this volley; reading it spends the extra shots.
  int 一次发射数量();
  int 累计词条() const { return static_cast<int>(已学习词条.size()); }
  int Get流落在外() const;
  // Its level row, else its parent's; null (logged) without either.
  武器Data* MyData() const;
  float Get冷却比例() const;
  void cur冷却额外(float v) {
    冷却额外 = v;
    冷却额外计时 = 0;
  }
  // The weapon's class name, for the logs.
  std::string 类型名() const;

  // ---- virtual operations, in the base's order ----
  // The per-frame tick: the shared hit periods and the extra wait run down.
  virtual void 发射子弹();
  // One bullet of the class now, initialised and given the weapon's
  // numbers; null (logged) without a layer or a template.
  virtual 子弹* 创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型);
  // The battlefield kind's starting rotation of a new bullet.
  virtual void 各类战场初始化角度(子弹* 子弹);
  // One bullet through the pool's load throttle; call gets it on delivery.
  virtual void 限制创建并初始化子弹(const std::string& path, bool 显示等待, const 子弹类型& 类型,
                                    std::function<void(子弹*)> call);
  // Attack-range bonus as a fraction (the base only logs it).
  virtual void 武器攻击距离(float f);
  // Set-up of a hero or companion weapon from its rows and the battle.
  virtual void Init(Player* 主人, int 武器ID);
  // Set-up of a minion's weapon (level 0).
  virtual void Init敌人子弹(小怪* 主人, int 武器ID);
  // Takes the owner's stats.
  virtual void 主人属性加成(Player* p);
  virtual void 添加词条(const 武器词条Data& data);
  virtual void 忘记词条(const 武器词条Data& data);
  // Destroys its live bullets and disarms: later bullets go at once.
  virtual void 解除武器();

  // ---- generic forms ----
  template <class T>
  T* 创建并初始化子弹(const std::string& path, bool 显示等待 = false) {
    return static_cast<T*>(创建并初始化子弹(path, 显示等待, 子弹类型::Of<T>()));
  }
  template <class T>
  void 限制创建并初始化子弹(const std::string& path, bool 显示等待, std::function<void(T*)> call) {
    限制创建并初始化子弹(path, 显示等待, 子弹类型::Of<T>(), [call = std::move(call)](子弹* b) {
      if (call) call(static_cast<T*>(b));
    });
  }

  // ---- other operations ----
  // Once per volley: the owner's fire-triggered effects.
  void 发射子弹触发逻辑();
  // Entry k of the source key += value.
  void Addbuff词条(const std::string& key, 词条枚举 k, float value);
  // Speed, damage, size, crit, crit damage and pierce of a new bullet.
  void 简单处理子弹词条(子弹* 子弹) const;
  // The bonuses of one source; null when it has none.
  const std::map<词条枚举, float>* Buff词条Of(const std::string& key) const;
  // The entry of 词条效果, 0 when absent.
  int 词条(词条枚举 k) const;

 protected:
  // A volley in one row across the owner, `间距` apart (layer units), then
  // handed to the bullet layer keeping where it stands.
  void 排成一排(const std::vector<eng::Transform*>& 子弹集合, float 间距) const;
  // Tracks a new bullet in 基类流落在外 until it is destroyed.
  void 登记流落在外(子弹* 子弹);
  void 移出流落在外(子弹* 子弹);
  // Sets the bullet's weapon, runs its Init and names it after its path.
  void 准备子弹(子弹* 子弹, const std::string& path);
  // The owner of the weapon's waiting volleys: it dies with the weapon, so a
  // volley of a released weapon ends instead of resuming.
  eng::Object* 齐射寿命() { return &齐射寿命_; }

 private:
  // Expires with the weapon: a throttled delivery of a later frame checks it.
  std::shared_ptr<char> 寿命_ = std::make_shared<char>(0);
  eng::Object 齐射寿命_;
};
