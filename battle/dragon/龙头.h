#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/buff/Buff容器.h"
#include "battle/dragon/列车坐标.h"
#include "battle/dragon/列车块界.h"
#include "battle/dragon/路径事件.h"
#include "config/config_enums.h"
#include "config/dragon_tables/龙技能.h"
#include "config/neighbours/龙头接口.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "core/persisted_record/组合类3.h"
#include "core/persisted_record/组合类4.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Image;
class SkeletonGraphic;
class GameObject;
class CanvasGroup;
}  // namespace eng

class 战场管理;
class 小怪列车;
class 龙尾;
class 车厢;
class 路径;
class 龙路径集合;
class 龙配置;
class 龙车厢配置;
class AssetBundle隐藏动效慢慢加载;
class Base武器;
class 龙头武器;
class 车厢接口;
struct 龙Data;
struct 龙车厢Data;

// The head of one dragon and the owner of everything the dragon is: its
// sampled path, its train of segments and carriages, its hit-point total,
// its speed modifiers and its state. The battlefield takes it from the
// pool, gives it a path (设定目的地), lets it depart (出发) and sets it up
// from the dragon row (SetUp); from then on the battlefield ticks it once
// per frame (每帧执行), in the order of its dragon list.
//
// Positions on the path are arena positions: the battle canvas's own
// units. The pieces of a train are placed by local position, so their
// parents (the dragon's anchor and its carriages) stay at the arena origin,
// unturned and unscaled.
// Why a dragon is pushed back; the distances of the first four are the
// head's 回退单位List, the last two carry their own.
enum class 回退原因 { 龙子弹死亡 = 0, 龙攻击死亡 = 1, 龙攻击盾抵消 = 2, 龙攻击未死 = 3, 击退子弹触发 = 4, 主角技能 = 5 };

class 龙头 : public eng::Component {
  ENG_COMPONENT(龙头)

 public:
  enum class 龙头状态 { 正常 = 0, 加速 = 1, 减速 = 2, 眩晕 = 3, 击退 = 4 };

  // A pending recolouring of the train, from 身体 backwards.
  struct ChangeColorClass {
    小怪列车* 身体 = nullptr;
    int LoongId = 0;
    int speed = 1;
    int curspeed = 0;
    LoongState needstate = LoongState::普通;
    // Every segment from 身体 back to (not including) a tail takes the look.
    void 一口气();
    // One segment every `speed` calls; true when done.
    bool 动态U();
  };

  // A named speed modifier: key, seconds left, (kind, value). Kind +1 adds
  // the value to the speed factor, −1 subtracts it, 0 overrides it.
  using 速度项 = 组合类3<std::string, float, std::pair<int, float>>;
  using 开场事件项 = 组合类4<int, 路径事件, float, float>;
  // (entrance waypoint, exit waypoint, entrance rift, exit rift)
  using 裂缝项 = 组合类4<eng::Ref<路径>, eng::Ref<路径>, eng::Ref<AssetBundle隐藏动效慢慢加载>,
                         eng::Ref<AssetBundle隐藏动效慢慢加载>>;

  龙头() { 接口_.self = this; }
  龙头(const 龙头& o);

  // ---- the dragon ----
  std::vector<std::shared_ptr<龙车厢Data>> 龙头配置;
  std::shared_ptr<龙Data> 龙配置;
  std::vector<车厢*> 龙龙车厢;
  int 龙Id = 0;
  车厢* cur车厢 = nullptr;
  int 第n条龙 = 0;
  bool 不是屎壳郎 = true;
  bool 屎爆炸了 = false;
  int 龙头方向 = 1;
  int 总车厢 = 0;
  int 总箱子 = 0;
  int 总血量 = 0;
  int Cur血量 = 0;
  // The head's own homing weapon, made anew at every set-up; nothing fires
  // it (its skills are the weapons of 装备的武器).
  std::shared_ptr<龙头武器> 武器;
  std::vector<龙技能随机参数> 技能参数;
  // The dragon's skills (weapons with their id in ID).
  std::vector<Base武器*> 装备的武器;
  // Owns the skill weapons listed in 装备的武器.
  std::vector<std::shared_ptr<Base武器>> 技能武器存放;
  bool 发射子弹 = true;
  bool 禁止狂暴 = false;
  bool 恐惧 = false;

  // ---- template parts ----
  场景引用<eng::Image> 龙头形象;              // the displayed head position; the static head sprite
  场景引用<eng::SkeletonGraphic> 龙头动作2d;  // the animated head
  场景引用<eng::GameObject> 眩晕动画;
  场景引用<eng::GameObject> 冻结动画;
  场景引用<eng::GameObject> 动画形象;  // mirrored by the steering mode
  场景引用<eng::GameObject> 枪口;
  int 龙头携带列车 = 3;  // leading segments before the first carriage

  // ---- path ----
  std::string 路径详情;
  eng::Ref<龙路径集合> 路径详情Obj;
  eng::Ref<路径> 目的地Index;
  eng::Ref<路径> 下个目标路径;
  std::vector<列车坐标> 丧心病狂所有坐标;
  float 龙头Index = 0;
  float cur龙头Index = 0;
  std::multimap<int, eng::Ref<路径>> 有事件的路径;
  std::multimap<int, eng::Ref<路径>> 重回事件;
  std::vector<开场事件项> 开场事件执行;
  std::vector<开场事件项> 开场事件重回;
  bool 第一次加速 = false;
  bool 有传送 = false;
  std::vector<裂缝项> 保存裂缝;
  bool 龙头已到底 = false;
  float 第一帧移动 = 0;
  int 列车隔几帧 = 10;
  bool 正在被回退 = false;
  std::function<void()> 回退完成;

  // ---- train ----
  bool 开始移动 = false;
  bool 全部生成 = false;
  std::vector<小怪列车*> all列车s;
  // Where the last 更新坐标 put all列车s, block by block.
  列车块界 列车块;
  龙尾* 跟着龙尾 = nullptr;
  std::vector<ChangeColorClass> 变身任务;
  LoongState curState = LoongState::普通;
  int 位移次数 = 0;
  eng::Vec2 V3big{1, 1};
  eng::Vec2 last;
  bool 到达地点miss攻击待在原地 = false;
  bool 测试龙行为 = false;
  // Push-back distance in samples per reason.
  std::vector<组合类<回退原因, int>> 回退单位List;

  // ---- speed ----
  std::vector<速度项> 龙头速度计算;
  float 龙头加速2 = 1;
  龙头状态 cur状态 = 龙头状态::正常;
  float time = 0.016666668f;
  std::function<void(龙头状态, float)> 龙头状态改变;
  float 实际速度 = 0;
  float 龙的初速度 = 1;
  bool 冻结击退保护 = false;
  bool 冻结保护 = false;
  float 保护时间 = 1;
  float cur保护时间 = 0;

  // ---- steering mode and path preview (authoring tools) ----
  float 转圈圈保护 = 10;
  float cur转圈圈 = 0;
  int 起伏分段 = 40;
  float 上偏移 = 0;
  float 下偏移 = 0;
  int 转向偏移 = 10;
  bool cur向左 = false;
  bool 已有坐标 = false;
  float 巨龙转弯速度 = 0.2f;
  std::vector<组合类<float, float>> 区间转速;
  bool 使用区间转速 = false;
  // Preview tables (the registry's when none is given) and path template.
  std::shared_ptr<::龙配置> 龙测试Data;
  std::shared_ptr<龙车厢配置> 龙车厢配置Test;
  int 测试龙ID = 1000;
  std::string 龙路径集合Test;
  int 显示长度 = 5000;
  int 车厢长度 = 100;

  // ---- death (used by the death sequence) ----
  float 渐变消失时间 = 1;
  float 龙尾消失 = 0.1f;
  float 龙缩回时间 = 0.5f;

  // ---- set-up and departure ----
  // Builds the dragon from its row (after 设定目的地 and 出发).
  void SetUp(const 龙Data& 龙data, int i);
  void 出发();
  void Init();
  // Gives the head its path set.
  void 设定目的地(龙路径集合* 集合);

  // ---- per frame ----
  // The head's work of one frame (the battlefield calls it).
  void 每帧执行();
  // One movement step.
  void 列车移动();
  // One manual step on the dungeon-2 battlefield; false when the head
  // arrived instead.
  bool 手动控制移动();

  // ---- speed ----
  // The current (key, speed in samples per frame); sets the state on the way.
  std::pair<std::string, float> Get龙头加速();
  void 龙头加速(const std::string& key, float 寒冰之力, float 寒冰时间);
  void set几秒后恢复加速(const std::string& key, float 寒冰之力, float 寒冰时间);
  void 紧固(const std::string& key, float time);
  void 紧固不可覆盖(const std::string& key, float time) { 紧固(key, time); }
  void 龙头击退(const std::string& key, float 击退之力, float 击退时间);
  void 清除加速();
  void Set龙头状态(龙头状态 type, float 速度);
  void Play动画(const std::string& name, bool loop);

  // ---- path (sampling and following) ----
  void 记录点();
  void 下一个坐标();
  static std::vector<eng::Vec2> GenerateBezierPoints(eng::Vec2 start, eng::Vec2 end, eng::Vec2 controlPoint,
                                                     float spacing);
  static eng::Vec2 CalculateQuadraticBezierPoint(float t, eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2);
  static std::vector<eng::Vec2> GenerateSmoothPoints(eng::Vec2 start, eng::Vec2 end, float spacing);
  void 检查路径加速事件();
  // 1 when the display moved forward, −1 when it went back, 0 when it stood.
  int 龙头缓慢同步();
  void 更新坐标(bool 龙头回退 = false);
  void 立即同步();
  // Samples left before the end; −1 before the path is sampled.
  int 差多少单位到底() const;

  // ---- read-only values ----
  float 攻击力() const;
  int Get容量() const;
  eng::Vec2 下个目标() const;
  int 最新一辆车() const;
  int 小怪数量() const;
  eng::Vec2 头像坐标() const { return 头像坐标_; }

  // ---- small operations ----
  void 设大小(float x, float y);
  void 全员死亡龙头第一(float 死亡Index) { 龙头Index = 死亡Index; }
  void 暂停和继续() { 开始移动 = !开始移动; }
  void 保存龙路径() {}
  void 修改龙头特效() {}

  // ---- hit points, push-backs and death ----
  // The dragon's total loses what a carriage absorbed; the skills roll.
  void 实际扣血(int i, Base武器* p);
  // A destroyed carriage leaves the train, which closes the gap.
  void 移除车厢(车厢* who);
  void Set全部生成();
  void 击退(回退原因 原因, int 指定距离);
  void 复活回退(bool die);
  void miss攻击等待();
  void 检查并再次攻击();
  // The strike animation; `call` once it ends (at once without an animated view).
  void Play动画攻击(std::function<void()> call);
  // The death sequence: the train closes up, the head dies and fades;
  // `call` runs exactly once, when the fade is over.
  void Play动画死亡(std::function<void()> call);
  void 继续动画死亡(std::function<void()> call);
  void 测试死亡();
  void 回收();
  void 回收武器();
  // The skill weapons (the dragon skills' subsystem equips them).
  void 触发武器(int index, const std::string& 技能资源);
  void 装备武器并执行(武器枚举 武器, const std::string& 技能资源);
  // Fires skill type from every skill row that allows it at the hit points
  // left, without a roll; a good bullet of the first dungeon gets the chest kind.
  void 直接触发执行武器(武器枚举 type, 宝箱类型 宝箱);
  // Per frame: the skill weapons count their cooldowns down and tick.
  void 技能每帧();

  // ---- status effects on the head itself (Buff容器's protocol) ----
  Buff容器 收到的Buff;
  void AddBuff(std::shared_ptr<BaseBuff> b);
  std::vector<std::shared_ptr<BaseBuff>> 检查Buff自己(const std::string& key) const { return 收到的Buff.检查Buff(key); }
  // The active effects of the key on every carriage of the dragon, in
  // carriage order.
  std::vector<std::shared_ptr<BaseBuff>> 检查Buff(const std::string& key) const;
  template <class T>
  std::vector<std::shared_ptr<T>> 检查Buff() const {
    return 收到的Buff.检查Buff<T>();
  }
  std::vector<std::shared_ptr<BaseBuff>> Get类型Buff(影响类型 type) const { return 收到的Buff.Get类型Buff(type); }
  void 清除一个Buff(const BaseBuff* b) { 收到的Buff.清除一个Buff(b); }
  void 清除无效buff() { 收到的Buff.清除无效buff(); }
  void 清除所有buff() { 收到的Buff.清除所有buff(); }
  // One frame of the timed effects: every carriage's, then the head's own.
  void 执行Buff();

  // The head as the tables act on it.
  龙头接口* 接口() { return &接口_; }

  // ---- authoring tools ----
  void 龙测试后重新收集坐标();
  // Writes the samples to "龙路径坐标信息.json" in the directory; the file's path.
  std::string 保存坐标信息(const std::string& 目录) const;
  eng::Task<> 测试路径开始();
  void 展示3节看尾巴();
  void Rotate();
  void 旋转找目标(eng::Vec2 目标);
  void 检查动画形象方向(float 渐变);
  bool 检查龙头方向(float 渐变) const;
  void 向前移动();
  void 记录坐标();

  // Whether an animated view is there to play on (set, shown, with data);
  // animation callbacks are called at once when it is not.
  bool 有动画形象() const;
  战场管理* 战场() const;

 protected:
  void OnDestroy() override;

 private:
  void Set2d龙头();
  void 排队变色(LoongState state);
  // Places the head image on sample k.
  void 头像到(int k);
  // Arena position of an object.
  static eng::Vec2 位置(const eng::GameObject* g);
  void 放置头(eng::Vec2 arena);
  static eng::Task<> 延迟坐标(eng::Ref<AssetBundle隐藏动效慢慢加载> tran, eng::Ref<路径> target, eng::Vec2 加点偏移,
                              bool 世界坐标);
  static void 裂缝检查资源(AssetBundle隐藏动效慢慢加载* f);
  小怪列车* 收下一节(小怪列车* got);

  // The fade group of the dragon's anchor (made when missing).
  eng::CanvasGroup* 淡出组();

  struct 接口实现 : 龙头接口 {
    龙头* self = nullptr;
    float 龙的初速度() const override { return self->龙的初速度; }
    void Set龙的初速度(float v) override { self->龙的初速度 = v; }
    std::vector<车厢接口*> 龙龙车厢() const override;
    void 紧固(const std::string& key, float t) override { self->紧固(key, t); }
  };

  eng::Ref<战场管理> 战场_;
  eng::Vec2 头像坐标_;
  接口实现 接口_{};
};
