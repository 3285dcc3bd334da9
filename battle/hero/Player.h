#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/buff/Buff容器.h"
#include "battle/hero/养成效果.h"
#include "battle/战场类型.h"
#include "config/config_enums.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/tween/Tween.h"

namespace eng {
class Animator;
class Camera;
class Canvas;
class GameObject;
class GraphicRaycaster;
class Image;
class RectTransform;
class SkeletonGraphic;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace eng
class Base武器;
class 保安武器;
class F进度条;
class 子弹;
class 龙头;
struct 武器词条Data;

// The hero of a battle scene (and, through 小怪, every unit that fights
// like it): hit points and named shields, the battle's stats and element
// bonuses, the effects that act on it and the weapons it carries. Each
// frame the battlefield lets it tick its weapons (unless held back, sealed
// or feared), its timed effects, and move by dragging. Every blow to it
// goes through 受伤. Its weapons are made by the factory 加武器 from ids and
// live as long as the hero does.
class Player : public eng::Component {
  ENG_COMPONENT(Player)

 public:
  Player();
  Player(const Player& o);
  ~Player() override;

  // ---- scene values ----
  场景引用<eng::SkeletonGraphic> 骨骼动画;
  场景引用<eng::GameObject> 箭头;
  bool b动态加载形象 = false;
  bool 已经加载形象 = false;
  std::string 动态形象;
  场景引用<eng::Text> 血量;
  bool 是否可以移动 = false;
  bool 不要开枪 = false;
  // Element attack and defence bonuses, in thousandths.
  std::vector<组合类<属性, float>> 属性攻击力加成;
  std::vector<组合类<属性, float>> 属性防御力加成;
  场景引用<eng::Image> 形象;
  // The hero's stats for this battle.
  std::vector<组合类<玩家常用属性, float>> 属性加成集合;
  std::string Idle动画名 = "bm-idle";
  std::string 技能动画名;
  bool skillIng = false;
  std::string 攻击动作 = "bm-attack";
  场景引用<eng::Image> 受伤白光;
  场景引用<eng::Image> 受伤白光战场;
  eng::Color 受伤透明{1, 1, 1, 0};
  float 幅度 = 1;
  float 白光速度 = 0.3f;
  eng::Sequence 受伤动画;
  eng::Sequence 受伤动画战场;
  // The weapons tick each frame; false stops all firing.
  bool 发射子弹 = false;
  bool x轴移动 = true;
  bool y轴移动 = false;
  bool 旋转控制 = false;
  float moveSpeed = 5;
  场景引用<eng::RectTransform> rect;
  场景引用<F进度条> 血条;
  场景引用<F进度条> 护盾;
  eng::Vec2 lastMousePosition;
  场景引用<eng::Animator> 动画;
  // Equipped weapons in creation order (owned by the hero, see 武器存放_).
  std::vector<Base武器*> 装备的武器;
  // The battle's guard skills (never ticked; owned, see 技能存放_).
  std::vector<保安武器*> 主动技能;
  float canvasSca = 1;
  场景引用<eng::Canvas> 画布;
  std::vector<场景引用<eng::GraphicRaycaster>> checks;
  float 总血量 = 0;
  // Named shield sources and their amounts.
  std::vector<组合类<std::string, float>> 护盾BuffS;
  float cur生命 = 0;
  std::optional<float> cur护盾;
  // Listeners of its hurts and of the heads' strikes, by their owner: one
  // per owner, so each adds and removes only its own.
  std::map<const void*, std::function<void(子弹*, Player*, float)>> 受伤事件;
  std::map<const void*, std::function<void(龙头*, Player*, float)>> 龙头攻击事件;
  场景引用<eng::GameObject> 受伤求助;
  eng::Vec2 冒泡偏移;
  // The bullet of the hit that left it at 0 or below; the head that struck
  // it last.
  子弹* 凶手 = nullptr;
  龙头* 犯人 = nullptr;
  std::function<void(Player*)> 主角死亡事件;
  // Further listeners of the death, by their owner: one per owner, so a
  // listener subscribed again is still held once.
  std::map<const void*, std::function<void(Player*)>> 主角死亡订阅;
  bool 死亡状态 = false;
  // A companion unit: its life drains quietly (no hurt sound, flash or
  // number) and its event lines carry its name.
  bool 配角 = false;
  bool 死亡保留武器 = false;
  // Effects on it, oldest first (inactive ones until the next clean-up).
  Buff容器 收到的Buff;
  bool player位移 = false;
  bool is恐惧 = false;
  // Seal state of the weapons: the battlefield's map, taken on first use.
  std::map<Base武器*, float>* 封印武器 = nullptr;
  float 动画延迟 = 0.5f;
  // The weapon the last 学习词条 had to create, -1 when it went to an
  // equipped weapon.
  int 新增武器 = -1;
  // The growth effects of this battle, in the order the preparation gave them.
  std::vector<养成效果> 养成效果表;
  float 延迟开枪 = 2;
  float cur延迟开启 = 0;
  场景引用<eng::SkeletonAnimation> 回血特效;

  // ---- hit points and shields ----
  void Set生命值(float f);
  void Init();
  void 满血();
  // The battle's maximum hit points: the 生命 stat with the opening affixes
  // and fruits.
  float Get生命值() const;
  void 加护盾(float f, const std::string& buff名);
  void 清除护盾(const std::string& buff名);
  float 总护盾() const;
  // The single damage entry; 子弹 may be null (a head's strike, an effect).
  // (dead, damage taken as an integer).
  std::pair<bool, int> 受伤(子弹* 子弹, float f, 属性 属性, bool 暴击, bool 冒血);
  void 触发龙头攻击事件(龙头* 龙, float 攻击力);
  void 触发受伤事件(子弹* 子弹, float f);
  void 回血(int i);
  void updateLiftText();

  // ---- death and leaving ----
  void 主角死亡();
  void 其余死亡逻辑();
  void 离开游戏() {}
  void 重生();
  void 移除全部武器();

  // ---- effects (Buff容器's protocol) ----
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
  // The unit's timed effects run one frame (effects added meanwhile too).
  void 执行Buff() { 收到的Buff.每帧执行(true); }
  // A blow through every vulnerability of the unit, in order (kept a float).
  float 处理易伤(float f, 子弹* 子弹);

  // ---- animation ----
  void 动画Idle();
  void 技能动画();
  // The attack animation, then call (after idle when 立即Idle); call at
  // once when the look is not loaded or a skill animation plays.
  void 动画攻击(std::function<void()> call, bool 立即Idle);
  void Play动画(const std::string& name);
  eng::Task<> 动态加载形象();

  // ---- targets and helpers ----
  eng::Transform* 给敌人一个目标();
  eng::Canvas* GetCanvas();
  eng::Camera* GetCamera();
  void 一点点冷却();

  // ---- weapon factory and affixes ----
  // Builds, sets up and equips one weapon; null for an id the factory does
  // not know (logged "没注册武器+" and the id).
  Base武器* 加武器(int id, Base武器* 爷爷武器);
  void 准备战斗(int id, std::function<void(Player*)> 死亡回调);
  void 准备战斗(int id);
  // Uses guard skill index (paid: through a rewarded ad); nothing when
  // index is outside 主动技能.
  void 执行主动技能(int index, std::function<void(bool)> call);
  // The starting weapon id of the last preparation.
  int 起始武器() const { return 起始武器_; }
  // Weapons the hero still keeps, held or disarmed but not yet released.
  size_t 存放的武器数() const { return 武器存放_.size(); }
  // Frees every weapon the hero no longer holds (their waiting volleys end
  // with them); a new battle does it first.
  void 释放不再持有的武器();
  void 开枪(int id);
  void 学习词条(const std::shared_ptr<武器词条Data>& data);
  void 忘记词条(const std::shared_ptr<武器词条Data>& data);
  void 处理养成特殊词条(const std::vector<std::shared_ptr<武器词条Data>>& all);
  static bool is副本(战场类型 type, int id);
  void 加养成效果(养成效果 e);

  // The per-frame work (the battlefield calls it in its unit step).
  void 每帧执行();
  // Drag movement by the pointer's movement in canvas units.
  void OnMouseMove(eng::Vec2 v);
  void 主角移动范围();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void 射击与效果();
  void 移动();
  void 播放受伤动画();
  // A companion's hit: hit points and bar only.
  std::pair<bool, int> 配角受伤(子弹* 子弹, float f);
  // The 易伤 effects' pass over an incoming blow; the timed effects' tick.
  float 易伤处理(float f, 子弹* 子弹) const;
  // The growth effects that act on every new weapon.
  void 养成效果加入武器(Base武器& w);
  void 效果每帧();
  static eng::Task<> 求助冒泡(eng::Ref<Player> self);

  std::function<void(eng::Vec2)> _onMouseMoveAction;
  eng::Ref<eng::Camera> c_;
  eng::Ref<eng::Canvas> _canvas;
  // Every weapon the factory made for this hero, disarmed or not: a volley
  // that is still waiting must never outlive its weapon.
  std::vector<std::unique_ptr<Base武器>> 武器存放_;
  // The guard skills of every preparation: a palm strike still running
  // keeps its skill.
  std::vector<std::unique_ptr<保安武器>> 技能存放_;
  // Disarms the guard skills and rebuilds them from the system-level track.
  void 重建主动技能();
  int 起始武器_ = 0;
};

ENG_FIELDS(Player, 骨骼动画, 箭头, b动态加载形象, 动态形象, 血量, 形象, Idle动画名, 技能动画名, 攻击动作, 受伤白光,
           受伤白光战场, 受伤透明, 幅度, 白光速度, x轴移动, y轴移动, 旋转控制, moveSpeed, rect, 血条, 护盾, 动画, 画布,
           checks, 受伤求助, 冒泡偏移, 死亡保留武器, 动画延迟, 延迟开枪, 回血特效)
