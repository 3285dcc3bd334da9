/*
 * Moves a bullet each frame, turns trigger contacts into blows and gives the bullet back to the
 * pool when it is done. Enabling puts it in 子弹调度 and disabling takes it out. A contact is resolved
 * to a carriage by ChangeTo车厢, then 攻击模式 decides whether it counts: modes 0 and 1 act when contact
 * begins, modes 2 to 4 while it lasts. Bullets are reused, so Init has to clear what the last
 * flight left, and it has to run before the weapon's numbers are set.
 */
#include "battle/weapon/子弹.h"

#include <cmath>
#include <cxxabi.h>
#include <exception>
#include <memory>

#include "battle/buff/增加伤害Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹调度.h"
#include "battle/战场管理.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(子弹)

namespace {

// The hero's key in the period tables of the repeated-hit modes.
const std::string k主角键 = "0";

// Bullets live in this box of world units and go outside it.
constexpr float k边界X = 9;
constexpr float k边界Y = 12;

eng::Random& 随机() { return eng::Context::Current().random(); }

}  // namespace

std::string 子弹类型::名字() const {
  if (!类) return "子弹";
  int status = 0;
  // __cxa_demangle returns malloc'ed memory, hence the unique_ptr with free as its deleter. If
  // demangling fails the raw type name is returned.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(类->name(), nullptr, nullptr, &status), std::free);
  return status == 0 && d ? std::string(d.get()) : std::string(类->name());
}

// Weapon, id, hit tables, destroy callback and flight state are left out, so a copy starts with
// their defaults. 调度位置_ also stays -1, because the copy is in no list yet. A new template field
// has to be added here by hand or copies lose it.
子弹::子弹(const 子弹& o)
    : eng::Component(o),
      rect(场景引用<eng::RectTransform>::ForCopy(o.rect, o)),
      基础速度(o.基础速度),
      速度(o.速度),
      暴击(o.暴击),
      暴击伤害(o.暴击伤害),
      攻击(o.攻击),
      穿透(o.穿透),
      分裂数量(o.分裂数量),
      发射间隔(o.发射间隔),
      触发边界(o.触发边界),
      发射音效名(o.发射音效名),
      预警Obj(场景引用<eng::GameObject>::ForCopy(o.预警Obj, o)),
      描述(o.描述),
      距离判断相反判断(o.距离判断相反判断),
      骨骼动画(场景引用<eng::SkeletonAnimation>::ForCopy(o.骨骼动画, o)),
      骨骼动画2D(场景引用<eng::SkeletonGraphic>::ForCopy(o.骨骼动画2D, o)),
      当前动画名字(o.当前动画名字),
      最长销毁时间(o.最长销毁时间),
      我需要最长时间销毁(o.我需要最长时间销毁),
      资源慢慢加载(场景引用<AssetBundle隐藏动效慢慢加载>::ForCopy(o.资源慢慢加载, o)),
      反应边界类型(o.反应边界类型),
      标准帧率(o.标准帧率),
      攻击模式(o.攻击模式),
      攻击间隔(o.攻击间隔),
      拖尾(场景引用<eng::TrailRenderer>::ForCopy(o.拖尾, o)),
      分裂角度偏移(o.分裂角度偏移),
      主角子弹(o.主角子弹) {}

子弹::~子弹() {
  // A negative place means the bullet is in no list. The context check covers bullets destroyed
  // after the engine context has gone.
  if (调度位置_ >= 0 && eng::Context::Exists())
    if (子弹调度* s = 子弹调度::查找()) s->退出(this);
}

void 子弹::OnEnable() { 子弹调度::当前().加入(this); }

void 子弹::OnDisable() {
  if (子弹调度* s = 子弹调度::查找()) s->退出(this);
}

eng::Vec2 子弹::向上() {
  // Most bullets keep their heading: the turn is worked out when it changes.
  const float r = transform().localRotation();
  // 朝向角_ starts at 1e30, so the first call computes the heading. A rotation of 0 gives (0, 1) and
  // 90 gives (-1, 0), so positive angles turn left.
  if (r != 朝向角_) {
    const float a = r * static_cast<float>(M_PI) / 180.f;
    朝向角_ = r;
    朝向_ = {-std::sin(a), std::cos(a)};
  }
  return 朝向_;
}

eng::RectTransform* 子弹::矩形() const {
  if (eng::RectTransform* r = rect.Get(this)) return r;
  return GetComponent<eng::RectTransform>();
}

// Motion comes first, then the periods. An entry at or below zero stays in the table and means
// that target is due again.
void 子弹::每帧(float dt) {
  子弹运行();
  for (auto& e : 多重攻击冷却)
    if (e.值 > 0) e.值 -= dt;
}

// ---- virtual operations ----

bool 子弹::特殊反弹处理(边界*) {
  更新唯一ID();
  单发攻击多次攻击计数.清空();
  return true;
}

// Rotation, scale, pierce, split count and crit are overwritten here, so callers set their own
// values afterwards. 攻击 is not reset and keeps its last value until someone assigns it.
void 子弹::Init() {
  速度 = 基础速度;
  碰撞冷却.清空();
  直接屏蔽.清空();
  transform().set_localRotation(0);
  transform().set_localScale({1, 1});
  更新唯一ID();
  穿透 = 0;
  分裂数量 = 0;
  累计射程 = 0;
  已经销毁 = false;
  反弹次数 = 0;
  暴击 = 0;
  暴击伤害 = 0.5f;
  基类触发分裂 = false;
  多重攻击冷却.清空();
  单发攻击多次攻击计数.清空();
  骨骼动画销毁 = false;
  // An end animation cut short by another end of the last flight must not
  // keep this flight from playing its own.
  开始处理播放结束动画了 = false;
  播放结束动画 = false;
  ++结束动画代_;
  if (!发射音效名.empty())
    if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(发射音效名);
  if (AssetBundle隐藏动效慢慢加载* art = 资源慢慢加载.Get(this)) art->检查资源();
  cur最长销毁时间 = 0;
}

void 子弹::子弹运行() {
  // The test uses the position from before this frame's move, so a bullet that crosses the edge is
  // destroyed on its next frame.
  const eng::Vec2 p = 子弹调度::世界位置(transform());
  if (p.x < -k边界X || p.x > k边界X || p.y < -k边界Y || p.y > k边界Y) 销毁();
  const auto& time = eng::Context::Current().time();
  if (time.timeScale() > 0) {
    // Dividing by 标准帧率 keeps the speed independent of the frame rate. With 速度 10 and 标准帧率 1/60, a
    // frame of 1/60 s moves 10 units and one of 1/30 s moves 20.
    const float step = 速度 * time.deltaTime() / 标准帧率;
    transform().set_localPosition(transform().localPosition() + 向上() * step);
    累计射程 += step;
  }
  if (已经销毁 && gameObject()->activeSelf()) gameObject()->SetActive(false);
  最长时间检查();
}

void 子弹::最长时间检查() {
  if (我需要最长时间销毁)
    Common::冷却触发事件(
        最长销毁时间, cur最长销毁时间,
        [this] {
          eng::Log::Error("由最长时间删除！！！！！！！");
          销毁();
        },
        true);
}

void 子弹::距离触发命中(eng::RectTransform*, 车厢*) {}

void 子弹::销毁() {
  if (已经销毁 || !gameObject()) return;
  if (ResourceHelp* pool = ResourceHelp::Instance()) {
    pool->F回收(gameObject()->name(), gameObject(), false);
  } else {
    gameObject()->SetActive(false);
  }
  已经销毁 = true;
  // The callback runs with 已经销毁 already true, so a nested 销毁 returns at once instead of recycling
  // the object twice.
  if (子弹基类销毁回调) 子弹基类销毁回调(this);
  if (eng::TrailRenderer* trail = 拖尾.Get(this)) {
    // The bullet is moved to the weapon's owner before the trail is cleared, so no streak from the
    // old end point is left for the next flight.
    if (我的武器 && 我的武器->主人) transform().set_position(我的武器->主人->transform().position());
    trail->Clear();
  }
  多重攻击冷却.清空();
}

void 子弹::子弹打中我(小怪列车*, 车厢* 车) {
  // A carriage already dead takes nothing: the blow counts nowhere.
  if (!车 || 车->死亡()) return;
  const int sum = 主人增伤(车);
  const auto [d, crit] = get最终伤害();
  // The owner's bonus is added after the crit and is not multiplied by it. With 攻击 10, a crit at
  // 0.5 and a bonus of 3, the carriage takes 18 while 累计伤害 grows by 15.
  车->受伤(this, sum + d, crit, true, false, 0);
  if (我的武器) 我的武器->累计伤害 += d;
  // The block on the carriage a split bullet came from ends with its first blow on another one.
  直接屏蔽.清空();
}

子弹* 子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  if (!我的武器) return nullptr;
  子弹* b = 我的武器->创建并初始化子弹(path, false, 类型);
  if (!b) return nullptr;
  // Set after creation, since the creator hands out the weapon's own numbers and would overwrite
  // these. 基类触发分裂 marks the new bullet as already split, which stops a chain of splits.
  b->穿透 = 99999;
  b->分裂数量 = 0;
  b->基类触发分裂 = true;
  if (小怪) b->transform().set_position(小怪->transform().position());
  b->transform().set_localRotation(transform().localRotation());
  Common::角度偏移(b->transform(), 分裂角度偏移);
  // The new bullet starts at the hit segment, so without this block it could strike the same
  // carriage immediately.
  if (车) b->直接屏蔽.加(车->唯一ID);
  return b;
}

void 子弹::子弹打中我(Player* 车) {
  if (!车) return;
  const auto [d, crit] = get最终伤害();
  车->受伤(this, static_cast<float>(d), 我的武器 ? 我的武器->属性 : 属性::普, crit, true);
}

void 子弹::触发进入(eng::Collider2D* other) {
  if (已经销毁 || !other) return;
  小怪列车* seg = ChangeTo车厢(other);
  车厢* car = seg ? seg->车厢归属 : nullptr;
  if (car && car->死亡()) return;
  switch (攻击模式) {
    case 子弹攻击模式::单次攻击_一次销毁: {
      if (!car) {
        if (主角子弹) return;
        Player* unit = ChangeToPlayer(other);
        if (!unit) return;
        eng::Ref<子弹> self(this);
        子弹打中我(unit);
        // The blow may destroy the bullet, so self is checked before its members are read. A unit
        // hit ends the flight unless 穿透 is 2 or more.
        if (self && 穿透 <= 1) 销毁();
        return;
      }
      if (直接屏蔽.包含(car->唯一ID)) return;
      eng::Ref<子弹> self(this);
      if (!碰撞冷却.包含(car->唯一ID)) {
        碰撞冷却.加(car->唯一ID);
        子弹打中我(seg, car);
        if (!self) return;
      }
      // 碰撞冷却 holds one entry per carriage hit. With 穿透 2 the first two carriages leave the count
      // at 1 and 2, and the third makes it 3 and uses the bullet up.
      if (static_cast<int>(碰撞冷却.数量()) > 穿透) 用完();
      return;
    }
    case 子弹攻击模式::单次攻击_多次攻击: {
      if (!car || 直接屏蔽.包含(car->唯一ID)) return;
      // The count is the number of this carriage's colliders now in contact. Two segments touching
      // give 1 with a blow, then 2 without one. Only after both have left is the entry removed,
      // and the next contact strikes again.
      if (int* count = 单发攻击多次攻击计数.找(car->唯一ID)) {
        if (*count <= 0) {
          *count = 1;
          子弹打中我(seg, car);
        } else {
          ++*count;
          子弹触发但冷却没打中(seg);
        }
      } else {
        单发攻击多次攻击计数.设(car->唯一ID, 1);
        子弹打中我(seg, car);
      }
      return;
    }
    default:
      return;
  }
}

void 子弹::子弹触发但冷却没打中(小怪列车*) {}

void 子弹::触发离开(eng::Collider2D* other) {
  if (攻击模式 != 子弹攻击模式::单次攻击_多次攻击 || !other) return;
  try {
    小怪列车* seg = ChangeTo车厢(other);
    车厢* car = seg ? seg->车厢归属 : nullptr;
    if (!car) return;
    // A missing entry is normal here: Init or a bounce may have emptied the table while the
    // contact was still going on.
    if (int* count = 单发攻击多次攻击计数.找(car->唯一ID))
      if (--*count <= 0) 单发攻击多次攻击计数.移除(car->唯一ID);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("Exit报错+") + e.what());
  }
}

// ---- the repeated hits ----

namespace {

// A hit through a period table: due when the key is missing or run down.
template <class Find, class Set>
bool 到期(Find&& find, Set&& set, float period) {
  if (float* left = find()) {
    if (*left > 0) return false;
    *left = period;
    return true;
  }
  set(period);
  return true;
}

}  // namespace

// The first contact hits at once and stores the full period, and later ones wait until it has run
// down. Overshoot is not carried over: with 攻击间隔 0.5 and frames of 0.2 s the value goes 0.3, 0.1,
// -0.1, so the next hit comes after 0.6 s.
template <class Table>
bool 子弹::周期命中(Table& table, const std::string& key) {
  if constexpr (std::is_same_v<Table, 文本键表<float>>) {
    // One lookup: a missing key comes in at the full period, due now.
    auto [left, added] = table.加入(key, 攻击间隔);
    if (added) return true;
    if (*left > 0) return false;
    *left = 攻击间隔;
    return true;
  } else {
    return 到期(
        [&]() -> float* {
          auto it = table.find(key);
          return it == table.end() ? nullptr : &it->second;
        },
        [&](float v) { table.emplace(key, v); }, 攻击间隔);
  }
}

void 子弹::命中目标(小怪列车* 怪, 车厢* 车, Player* 单位) {
  if (车) {
    子弹打中我(怪, 车);
  } else if (单位) {
    子弹打中我(单位);
  }
}

void 子弹::TriggerStay(eng::Collider2D* other) {
  if (已经销毁 || !other) return;
  const auto mode = 攻击模式;
  if (mode != 子弹攻击模式::多重攻击 && mode != 子弹攻击模式::车厢多重攻击 && mode != 子弹攻击模式::多重攻击父级限制) return;
  小怪列车* seg = ChangeTo车厢(other);
  车厢* car = seg ? seg->车厢归属 : nullptr;
  if (car && car->死亡()) return;
  Player* unit = nullptr;
  if (!car) {
    // With no carriage behind the collider, only a bullet that is not the hero's goes on, and only
    // the hero's own object counts as its target.
    if (主角子弹) return;
    战场管理* b = 战场管理::GetInstance();
    Player* hero = b ? b->主角.Get(b) : nullptr;
    if (!hero || other->gameObject() != hero->gameObject()) return;
    unit = hero;
  } else if (直接屏蔽.包含(car->唯一ID)) {
    return;
  }
  const std::string& key = car ? car->唯一ID : k主角键;
  switch (mode) {
    case 子弹攻击模式::多重攻击:
      if (周期命中(多重攻击冷却, key)) 命中目标(seg, car, unit);
      return;
    case 子弹攻击模式::车厢多重攻击:
      // Modes 3 and 4 need a carriage, so they never strike the hero. Sharing the table means
      // several bullets together hit one carriage once per period.
      if (car && 周期命中(car->车厢判断攻击间隔, key)) 命中目标(seg, car, nullptr);
      return;
    case 子弹攻击模式::多重攻击父级限制:
      if (car && 我的武器 && 周期命中(我的武器->多重攻击冷却, key)) 命中目标(seg, car, nullptr);
      return;
    default:
      return;
  }
}

// ---- other operations ----

std::pair<int, bool> 子弹::get最终伤害(属性) const {
  int d = 攻击;
  bool crit = false;
  if (暴击 > 0) {
    const float r = 随机().Value();
    // With 暴击 0.2 about one hit in five crits. 攻击 10 and 暴击伤害 0.5 then give 15, with any fraction
    // cut off.
    if (r < 暴击) {
      d = static_cast<int>((1 + 暴击伤害) * static_cast<float>(攻击));
      crit = true;
    }
  }
  return {d, crit};
}

// 克制 is written before the early return, so the caller can read it even without a carriage or
// weapon.
int 子弹::检查属性克制(float 攻击力, 车厢* 车, int& 克制) const {
  克制 = 0;
  if (!车 || !我的武器) return static_cast<int>(攻击力);
  const int k = Common::属性克制(我的武器->属性, 车->Get属性());
  克制 = k;
  if (k == 0) return static_cast<int>(攻击力);
  float bonus = 0;
  if (我的武器->主人)
    for (const auto& e : 我的武器->主人->属性攻击力加成)
      if (e.t1 == 我的武器->属性) {
        bonus = e.t2;
        break;
      }
  const float a = bonus / 1000.f;
  // The bonus is in thousandths: 200 gives a = 0.2, so a strong element turns 100 into about 130.
  if (k > 0) return static_cast<int>((1.1f + a) * 攻击力);
  const float r = 随机().Value();
  if (r <= 0.3f - a / 1000.f) return 0;
  return static_cast<int>((0.3f + a) * 攻击力);
}

bool 子弹::修改反弹() {
  // 反弹次数 1 allows one bounce, leaving 0, and the next makes it -1 and destroys the bullet.
  // Clearing the contact counts lets mode 1 strike a carriage again after the bounce.
  反弹次数 -= 1;
  if (反弹次数 < 0) {
    销毁();
    return false;
  }
  更新唯一ID();
  单发攻击多次攻击计数.清空();
  return true;
}

void 子弹::更新唯一ID() {
  // Written into the text's own storage: a reused bullet allocates nothing.
  // Fifteen digits (the draw's top 60 bits) fit a text's inline storage, so
  // the copies the flights keep to tell a reused bullet allocate nothing
  // either; the ids keep their order.
  static constexpr char hex[] = "0123456789abcdef";
  constexpr int kDigits = 15;
  const uint64_t v = (static_cast<uint64_t>(随机().NextU32()) << 32) | 随机().NextU32();
  唯一ID.resize(kDigits);
  for (int i = 0; i < kDigits; ++i) 唯一ID[static_cast<size_t>(i)] = hex[(v >> (60 - 4 * i)) & 0xF];
}

void 子弹::加速度(int nvalue) { 速度 = (1 + static_cast<float>(nvalue) / 100.f) * 基础速度; }

float 子弹::射程() const { return 我的武器 ? 我的武器->基础射程 : 0; }

// The width is read from the trail once and kept, so later changes to startWidth do not show here.
// A missing trail gives 0 and is not remembered.
float 子弹::Get拖尾大小() {
  if (!拖尾大小) {
    eng::TrailRenderer* trail = 拖尾.Get(this);
    if (!trail) return 0;
    拖尾大小 = trail->startWidth;
  }
  return *拖尾大小;
}

eng::Task<> 子弹::播放受击光效(小怪列车* 怪, std::string p, float t) {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool || !怪) co_return;
  M1::CompLayer* layer = 我的武器 ? 我的武器->子弹层级.Get() : nullptr;
  eng::GameObject* fx = pool->F创建或加载<eng::GameObject>(p, p, layer ? layer->gameObject() : nullptr, false);
  if (!fx) co_return;
  // The effect may be destroyed during the wait, so it is held by a Ref. Nothing after the wait
  // touches the bullet, which may be gone by then.
  eng::Ref<eng::GameObject> keep(fx);
  fx->transform().set_position(怪->transform().position());
  fx->transform().set_localScale({150, 150});
  co_await Common::异步等待(t);
  if (keep)
    if (ResourceHelp* still = ResourceHelp::Instance()) still->F回收("特效/Hit", keep.Get(), false);
}

// Unlike 用完, this starts no animation: it waits for the one already on track 0, so the caller has
// to set that first. Further calls in the same flight do nothing while 骨骼动画销毁 is true.
void 子弹::有骨骼动画时销毁() {
  if (!骨骼动画.Get(this) || 当前动画名字.empty()) {
    销毁();
    return;
  }
  if (骨骼动画销毁) return;
  骨骼动画销毁 = true;
  等待结束动画播放完成(eng::Ref<子弹>(this)).Forget();
}

void 子弹::用完() {
  if (已经销毁) return;
  eng::SkeletonAnimation* anim = 骨骼动画.Get(this);
  // The bullet keeps flying and can still hit while its end animation plays. A second call in that
  // time fails this test and destroys it at once.
  if (anim && !当前动画名字.empty() && !开始处理播放结束动画了) {
    开始处理播放结束动画了 = true;
    if (eng::AnimationState* state = anim->AnimationState()) state->SetAnimation(0, 当前动画名字, false);
    等待结束动画播放完成(eng::Ref<子弹>(this)).Forget();
    return;
  }
  销毁();
}

// Static and given a Ref, because the bullet can be destroyed or reused between frames. The flight
// number tells a reused bullet from the one this wait began with, so an old wait cannot end a new
// flight.
eng::Task<> 子弹::等待结束动画播放完成(eng::Ref<子弹> self) {
  if (!self) co_return;
  const uint32_t flight = self->结束动画代_;
  self->播放结束动画 = true;
  eng::SkeletonAnimation* anim = self->骨骼动画.Get(self.Get());
  eng::AnimationState* state = anim ? anim->AnimationState() : nullptr;
  // The entry is taken once, so the end animation must be on track 0 by now. Without an entry
  // there is nothing to wait for and the bullet is destroyed directly.
  eng::TrackEntryPtr entry = state ? state->GetCurrent(0) : nullptr;
  if (!entry || !entry->animation()) {
    self->开始处理播放结束动画了 = false;
    self->销毁();
    co_return;
  }
  // Until the entry has played the end animation through (or the flight
  // ended another way meanwhile).
  while (true) {
    co_await eng::NextFrame();
    if (!self || self->结束动画代_ != flight || self->已经销毁) co_return;
    if (entry->animationName() == self->当前动画名字 && entry->trackTime() >= entry->duration()) break;
  }
  self->开始处理播放结束动画了 = false;
  self->播放结束动画 = false;
  self->销毁();
}

eng::Task<> 子弹::延迟Show拖尾() {
  eng::TrailRenderer* trail = 拖尾.Get(this);
  if (!trail) co_return;
  eng::Ref<eng::TrailRenderer> keep(trail);
  const float t = trail->time;
  trail->time = 0;
  co_await eng::NextFrame();
  if (!keep) co_return;
  keep->time = t;
  keep->set_enabled(true);
}

// The step depends on the time scale but not on the frame time: 速度 10 at scale 2 moves 20 per
// call. It is not added to 累计射程, so a caller that tracks range uses the returned distance.
float 子弹::子弹前进() {
  const float step = 速度 * eng::Context::Current().time().timeScale();
  transform().set_localPosition(transform().localPosition() + 向上() * step);
  return step;
}

小怪列车* 子弹::ChangeTo车厢(eng::Collider2D* other) {
  if (!other) return nullptr;
  eng::GameObject* g = other->gameObject();
  // The segment found last time, kept on the collider: it holds while the
  // segment lives and the collider still sits on or under it (a hit area is
  // its segment's child for life), which saves the battlefield's map.
  if (eng::Component* kept = other->owner.Get()) {
    const eng::GameObject* home = kept->gameObject();
    // The cast relies on owner holding a 小怪列车, as stored at the end of this function. Putting
    // another component type there would break it.
    for (const eng::GameObject* x = g; x; x = x->parent())
      if (x == home) return static_cast<小怪列车*>(kept);
  }
  小怪列车* found = nullptr;
  战场管理* b = 战场管理::GetInstance();
  if (b) {
    auto it = b->缓存列车.find(g);
    if (it != b->缓存列车.end()) found = it->second;
  }
  // The nearest segment going up the parents wins and is cached under the collider's own object. A
  // failed search is not remembered, so such a collider is searched again each time.
  if (!found)
    for (eng::GameObject* x = g; x && !found; x = x->parent())
      if ((found = x->GetComponent<小怪列车>()) && b) b->缓存列车.emplace(g, found);
  if (found) other->owner.Reset(found);
  return found;
}

Player* 子弹::ChangeToPlayer(eng::Collider2D* other) {
  return other && other->gameObject() ? other->gameObject()->GetComponent<Player>() : nullptr;
}

int 子弹::主人增伤(车厢* 车) {
  // The firing hero's damage-adding effects, each counted when not negative.
  Player* hero = 我的武器 ? 我的武器->主人 : nullptr;
  if (!hero) return 0;
  int sum = 0;
  hero->收到的Buff.遍历类型(影响类型::增加伤害, [&](BaseBuff& e) {
    if (auto* add = dynamic_cast<增加伤害Buff*>(&e)) sum += std::max(0, add->增加伤害(this, 车));
  });
  return sum;
}

// The arguments are held by value or Ref, as the caller's may be gone after the first wait. 类型 is
// a bare pointer and has to stay valid throughout. With n 3 and 延迟 0.2 the bullets come at about
// 0, 0.2 and 0.4 s.
eng::Task<> 子弹::延迟分裂(eng::Ref<子弹> self, const 子弹类型* 类型, std::string path, eng::Ref<小怪列车> 怪,
                           eng::Ref<车厢> 车, float 延迟, int n) {
  for (int i = 0; i < n; ++i) {
    if (!self) co_return;
    self->执行分裂(path, 怪.Get(), 车.Get(), *类型);
    co_await Common::异步等待(延迟);
  }
  if (self) self->基类触发分裂 = true;
}
