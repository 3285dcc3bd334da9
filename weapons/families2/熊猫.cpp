/*
 * Runs two attacks: volleys of shells on a cooldown, and groups of bomb pandas started by an
 * affix. A volley is a coroutine that holds 发射完成 true while it works, then lets 连发 move the clock
 * forward for a burst. A bomb group is built by 炸弹熊猫6, sent off by 指挥出发, and reports back through
 * 通知到位 and 离开 until 一起爆炸 sets it off. The coroutines carry a weak copy of 活着_ and test it after
 * each wait, before the weapon is used again.
 */
#include "weapons/families2/熊猫.h"

#include <algorithm>
#include <cmath>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "weapons/families2/炸弹熊猫子弹.h"
#include "weapons/families2/熊猫坑子弹.h"
#include "weapons/families2/熊猫子弹.h"

namespace {
const 武器工厂::注册器 k注册(1200, [] { return std::make_unique<熊猫>(); });

void 播放(const std::string& name) {
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(name);
}
}  // namespace

void 熊猫::发射子弹() {
  // Works as a busy flag: 齐射 sets it at its start and clears it at its end, so neither the base's
  // firing nor this clock runs while a volley waits for the hero's animation.
  if (发射完成) return;
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 主觉发射子弹有连发(); }, false);
}

void 熊猫::主觉发射子弹有连发() { 主角发射子弹(触发连发).Forget(); }

eng::Task<> 熊猫::主角发射子弹(bool b) { return 齐射(this, 活着_, b); }

eng::Task<> 熊猫::齐射(熊猫* self, std::weak_ptr<char> alive, bool b) {
  self->发射完成 = true;
  // A burst volley skips the hero's animation and its delay; it only uses up the trigger.
  if (b) {
    self->触发连发 = false;
  } else {
    if (self->主人) self->主人->动画攻击(nullptr, true);
    eng::Task<> w = Common::异步等待(self->主人 ? self->主人->动画延迟 : 0);
    co_await w;
    if (alive.expired()) co_return;
  }
  if (!self->武器状态) co_return;
  // Must come before 连发, which may set the clock close to its end again.
  self->cur冷却 = 0;
  // One read per volley: a one-shot extra count joins this volley.
  const int n = self->一次发射数量();
  std::vector<熊猫子弹*> shells;
  float spacing = 0;
  for (int i = 0; i < n; ++i) {
    熊猫子弹* s = self->创建并初始化子弹<熊猫子弹>(self->Get子弹路径());
    // Shells that ended during creation are left out, so the row is centred on the remaining ones.
    if (!s || s->已经销毁) continue;
    shells.push_back(s);
    self->连发冷却 = s->发射间隔;
    spacing = s->子弹间距;
  }
  self->整理子弹(shells, spacing);
  self->连发(self->词条(词条枚举::真气连发数量));
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", static_cast<int>(shells.size())}, {"burst", b}});
  self->发射完成 = false;
}

// Counts the extra volleys. With n = 2, the first and second volleys each trigger another and the
// third resets cur连发, three in all. With a cooldown of 5 and 连发冷却 of 0.2 the clock is set to 4.8,
// so the next volley comes 0.2 later.
void 熊猫::连发(int n) {
  if (n <= 0) return;
  if (cur连发 < n) {
    ++cur连发;
    触发连发 = true;
    cur冷却 = 冷却() - 连发冷却;
  } else {
    cur连发 = 0;
  }
}

void 熊猫::整理子弹(const std::vector<熊猫子弹*>& 子弹集合, float 间距) {
  const eng::Vec2 p = 主人 ? 主人->transform().position() : eng::Vec2{};
  const float n = static_cast<float>(子弹集合.size());
  for (size_t k = 0; k < 子弹集合.size(); ++k) {
    熊猫子弹* s = 子弹集合[k];
    // Centres the row on the hero: three shells 0.8 apart stand at -0.8, 0 and 0.8. Position and
    // 飞行速度 must be set before Set目标, which reads the position and may start the flight at once.
    s->transform().set_position(p + eng::Vec2{static_cast<float>(k) * 间距 - (n - 1) * 间距 * 0.5f, 0});
    s->飞行速度 = 飞行速度;
    s->Set目标(nullptr, k == 0, 路径伤害);
  }
}

bool 熊猫::是否眩晕() {
  return 天赋2眩晕 && eng::Context::Current().random().Range(0, 100) <= 天赋2眩晕概率;
}

熊猫坑子弹* 熊猫::Get熊猫坑子弹() {
  auto* s = 创建并初始化子弹<熊猫坑子弹>(Get坑子弹路径());
  if (s && !s->已经销毁) s->transform().set_localScale(s->transform().localScale() * 坑大小);
  return s;
}

// Replaces the current bomb group. It lists each carriage once, with its middle segment, sorts by
// distance from the hero and gives the nearest ones a bomb each. Asked for 6 with 4 carriages
// listed, it makes at most 4.
void 熊猫::炸弹熊猫6(int count) {
  战场管理* field = 战场管理::GetInstance();
  const eng::Vec2 p = 主人 ? 主人->transform().position() : eng::Vec2{};
  order.clear();
  if (field)
    for (龙头* head : field->all龙头) {
      if (!head) continue;
      for (车厢* c : head->龙龙车厢) {
        if (!c || c->All小怪.empty()) continue;
        if (std::any_of(order.begin(), order.end(), [c](const 目标记录& r) { return r.车.Is(c); })) continue;
        // Five segments give index 2, and so do four. A carriage whose middle segment has no image
        // is passed over.
        小怪列车* mid = c->All小怪[c->All小怪.size() / 2];
        const eng::Image* look = mid ? mid->动画形象.Get(mid) : nullptr;
        if (!look) continue;
        order.push_back({车厢句柄(c), eng::Ref<小怪列车>(mid), (look->transform().position() - p).Length()});
      }
    }
  std::stable_sort(order.begin(), order.end(), [](const 目标记录& a, const 目标记录& b) { return a.距离 < b.距离; });
  // 离开 erases from all子弹, so the old group is moved out before its bombs are ended; a bomb that
  // calls 离开 meanwhile finds nothing to erase.
  auto old = std::move(all子弹);
  all子弹.clear();
  for (auto& r : old)
    if (炸弹熊猫子弹* b = r.Get(); b && !b->已经销毁) b->销毁();
  爆破中_ = false;
  到位数量 = 0;
  std::vector<炸弹熊猫子弹*> made;
  for (int k = 0; k < count && !order.empty(); ++k) {
    炸弹熊猫子弹* b = 创建并初始化子弹<炸弹熊猫子弹>(Get炸弹熊猫子弹路径());
    if (!b || b->已经销毁) break;
    if (主人) b->gameObject()->SetParent(主人->gameObject(), false);
    b->transform().set_localPosition({0, 0});
    b->transform().set_localRotation(0);
    const 目标记录 r = order.front();
    b->Set目标(r.车.Get(), r.列车.Get(), 炸弹熊猫伤害比例 * static_cast<float>(b->攻击));
    b->Set皮肤(k);
    // A carriage handed out leaves the list, so no two bombs of the group share one; the rest stay
    // as spares for Find目标.
    order.erase(order.begin());
    all子弹.emplace_back(b);
    made.push_back(b);
  }
  整理炸弹熊猫子弹(made, made.empty() ? 0 : made.back()->以下放上间距);
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", static_cast<int>(made.size())}, {"bomb", true}});
}

void 熊猫::整理炸弹熊猫子弹(const std::vector<炸弹熊猫子弹*>& list, float 间距) {
  战场管理* field = 战场管理::GetInstance();
  const 战场类型 kind = field ? field->Type : 战场类型::以下克上;
  const int n = static_cast<int>(list.size());
  if (n == 0) return;
  for (int k = 0; k < n; ++k) {
    炸弹熊猫子弹* b = list[static_cast<size_t>(k)];
    if (!b) continue;
    const bool last = k >= n - 1;
    if (kind == 战场类型::环形) {
      // Whole-number division: four bombs stand at 0, 90, 180 and 270 degrees, while seven are 51
      // degrees apart and the last is at 306.
      const float angle = static_cast<float>(k * (360 / n));
      b->transform().set_localRotation(angle);
      const float a = b->transform().rotation() * 3.14159265f / 180.f;
      const eng::Vec2 up{-std::sin(a), std::cos(a)};
      b->set位移目标(up * b->四周偏移, angle, last);
    } else if (kind == 战场类型::以下克上) {
      // Leaves one slot empty in the row. Four bombs 150 apart take slots 0, 1, 3 and 4, giving x
      // = -300, -150, 150 and 300, so the hero's own place stays free.
      const int h = (n + 1) / 2;
      const float x = static_cast<float>(k + (k >= h ? 1 : 0)) * 间距 - static_cast<float>(n) * 间距 * 0.5f;
      b->set位移目标({x, 0}, 0, last);
    }
  }
}

void 熊猫::指挥出发() {
  到位数量 = 0;
  播放(熊猫飞);
  依次出发(this, 活着_, all子弹).Forget();
}

// Takes the list by value, because 离开 may change all子弹 between two departures.
eng::Task<> 熊猫::依次出发(熊猫* self, std::weak_ptr<char> alive, std::vector<eng::Ref<炸弹熊猫子弹>> bombs) {
  for (auto& r : bombs) {
    炸弹熊猫子弹* b = r.Get();
    if (!b || b->已经销毁) continue;
    b->出发();
    eng::Task<> w = Common::异步等待(b->发射间隔);
    co_await w;
    if (alive.expired()) co_return;
  }
  (void)self;
}

void 熊猫::通知到位() {
  // The tally does not decide the explosion; 检查全部到位 reads the bombs' states instead.
  ++到位数量;
  检查全部到位();
}

void 熊猫::检查全部到位() {
  if (爆破中_ || all子弹.empty()) return;
  // Counted on the bombs still in the group, so a bomb lost after the
  // others arrived does not leave them waiting.
  for (auto& r : all子弹) {
    炸弹熊猫子弹* b = r.Get();
    if (b && !b->已经销毁 && b->state < 2) return;
  }
  // Set before the wait starts, so a further report during it cannot start a second explosion.
  爆破中_ = true;
  一起爆炸(this, 活着_).Forget();
}

eng::Task<> 熊猫::一起爆炸(熊猫* self, std::weak_ptr<char> alive) {
  eng::Task<> w = Common::异步等待(self->就位等待);
  co_await w;
  if (alive.expired()) co_return;
  播放(self->熊猫爆);
  // Empties the group first, so 离开 called from an exploding bomb changes nothing here.
  auto bombs = std::move(self->all子弹);
  self->all子弹.clear();
  self->order.clear();
  for (auto& r : bombs)
    if (炸弹熊猫子弹* b = r.Get(); b && !b->已经销毁) b->开始爆破();
  self->爆破中_ = false;
}

void 熊猫::离开(炸弹熊猫子弹* b) {
  auto it = std::find_if(all子弹.begin(), all子弹.end(), [b](const eng::Ref<炸弹熊猫子弹>& r) { return r.Get() == b; });
  if (it == all子弹.end()) return;
  all子弹.erase(it);
  bool departed = false;
  for (auto& r : all子弹)
    if (炸弹熊猫子弹* o = r.Get(); o && o->state >= 1) departed = true;
  // The lost bomb may have been the last one awaited: with states 3, 3 and 1, losing the 1 lets
  // the others explode.
  if (departed) 检查全部到位();
}

// Uses up records from the nearest on, dropping those whose segment or carriage is gone; null once
// none is left.
小怪列车* 熊猫::Find目标() {
  while (!order.empty()) {
    目标记录 r = order.front();
    order.erase(order.begin());
    if (小怪列车* s = r.列车.Get(); s && r.车.Get()) return s;
  }
  return nullptr;
}

void 熊猫::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  const float p1 = static_cast<float>(data.参数1);
  if (data.词条名字 == "连发") {
    Common::字典添加或叠加(词条效果, 词条枚举::真气连发数量, data.参数1);
  } else if (data.词条名字 == "飞行速度") {
    // 飞行速度 multiplies the flight time, so a smaller value is faster: 20 gives 0.8, and a second 20
    // gives 0.64.
    飞行速度 *= 1 - p1 / 100.f;
  } else if (data.词条名字 == "熊猫天赋1") {
    路径伤害 = true;
  } else if (data.词条名字 == "熊猫天赋2") {
    天赋2眩晕 = true;
    天赋2眩晕时间 = static_cast<float>(data.参数2) / 100.f;
    天赋2眩晕概率 = data.参数1;
  } else if (data.词条名字 == "熊猫天赋3") {
    if (战场管理* field = 战场管理::GetInstance())
      if (Player* hero = field->主角.Get(field)) hero->Set生命值(hero->Get生命值() * (1 + p1 / 100.f));
  } else if (data.词条名字 == "主动技能") {
    // The ratio must be set first, since 炸弹熊猫6 works out each bomb's damage from it.
    炸弹熊猫伤害比例 = p1 / 100.f;
    炸弹熊猫6(data.参数3);
  }
  // Ids are tested apart from the names, so one affix can act through both. Sizes add up: 25 twice
  // gives 1.5.
  if (data.Id == 120011) 坑大小 += p1 / 100.f;
  if (data.Id == 120010) 最后暴击 = true;
}
