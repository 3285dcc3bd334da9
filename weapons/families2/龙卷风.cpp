/*
 * Turns each elapsed cooldown into a volley run as a coroutine, which launches one whirlwind,
 * waits, and picks a new random segment for the next. 发动黑色龙卷风 decides per shot between the plain
 * and the black kind. 添加词条 only changes fields and dictionary entries; the attack getters read
 * them when a bullet, split or lightning strike asks, so a new affix also counts for whirlwinds
 * already in flight.
 */
#include "weapons/families2/龙卷风.h"

#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "weapons/families2/龙卷风子弹.h"
#include "weapons/families2/龙卷风黑子弹.h"

namespace {
const 武器工厂::注册器 k注册(22000, [] { return std::make_unique<龙卷风>(); });

// A segment still in play.
bool 在场(const eng::Ref<小怪列车>& s) { return s && s->gameObject()->activeInHierarchy(); }
}  // namespace

void 龙卷风::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] {
    发射子弹触发逻辑();
    开局2把剑(一次发射数量()).Forget();
  }, false);
}

// The volley is not awaited and may outlast the weapon, so it gets a weak handle on 活着_, which
// expires with the weapon.
eng::Task<> 龙卷风::开局2把剑(int count) { return 齐射(this, 活着_, count); }

eng::Task<> 龙卷风::齐射(龙卷风* self, std::weak_ptr<char> alive, int count) {
  战场管理* field = 战场管理::GetInstance();
  if (!field) co_return;
  // Gathered once per volley, by handle: a segment gone meanwhile is passed over.
  std::vector<eng::Ref<小怪列车>> segments;
  for (龙头* h : field->all龙头)
    if (h)
      for (小怪列车* s : h->all列车s) segments.emplace_back(s);
  std::erase_if(segments, [](const eng::Ref<小怪列车>& s) { return !在场(s); });
  if (segments.empty()) co_return;
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}, {"black", self->发动黑色龙卷风}});
  auto& rnd = eng::Context::Current().random();
  for (int j = 0; j < count; ++j) {
    // Segments can go out of play during the wait between shots, so the list is thinned before
    // each pick; an empty list ends the volley early.
    std::erase_if(segments, [](const eng::Ref<小怪列车>& s) { return !在场(s); });
    if (segments.empty()) break;
    小怪列车* target = segments[static_cast<size_t>(rnd.Range(0, static_cast<int>(segments.size())))].Get();
    子弹* b = nullptr;
    if (self->发动黑色龙卷风) {
      龙卷风黑子弹* black = self->发射龙卷风黑子弹();
      self->不可继承子子弹词条(black);
      if (black) black->目标 = target;
      b = black;
    } else {
      龙卷风子弹* w = self->发射一把剑();
      self->不可继承子子弹词条(w);
      if (w) w->set目标(&target->transform());
      b = w;
    }
    // Every shot restarts the cooldown count, so the next volley is timed from the last bullet,
    // not the first.
    self->cur冷却 = 0;
    eng::Task<> wait = Common::异步等待(b ? b->发射间隔 : 0.3f);
    co_await wait;
    // The expiry test comes first because self may be gone after the wait; only then may 武器状态 be
    // read.
    if (alive.expired() || !self->武器状态) co_return;
  }
}

龙卷风子弹* 龙卷风::发射一把剑() {
  auto* b = 创建并初始化子弹<龙卷风子弹>(Get子弹路径(), false);
  if (b && !b->已经销毁 && 主人) b->transform().set_position(主人->transform().position());
  return b;
}

龙卷风黑子弹* 龙卷风::发射龙卷风黑子弹() {
  auto* b = 创建并初始化子弹<龙卷风黑子弹>(Get雷霆巨力子弹路径(), false);
  if (!b || b->已经销毁) return b;
  if (主人) b->transform().set_position(主人->transform().position());
  // Reads the attack the bullet was created with and overwrites it, so it must run just once per
  // bullet or the factors would multiply again.
  b->攻击 = Get雷霆巨力攻击(b);
  b->扶正形象();
  return b;
}

// Adds to the count the bullet already has, so call it once per bullet; a null bullet is accepted.
void 龙卷风::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

float 龙卷风::伤害系数() const {
  auto it = 词条效果.find(词条枚举::真气伤害);
  return it == 词条效果.end() ? 1.f : 1 + static_cast<float>(it->second) / 100.f;
}

int 龙卷风::Get雷霆巨力攻击(const 子弹* b) const {
  // The product is cut to a whole number: attack 15, factor 1.5 and a 真气伤害 entry of 50 give 33.75,
  // so 33.
  return static_cast<int>(雷霆巨力攻击力 * static_cast<float>(b ? b->攻击 : 0) * 伤害系数());
}

int 龙卷风::Get雷霆之力攻击() const { return static_cast<int>(落雷伤害 * static_cast<float>(攻击力) * 伤害系数()); }

int 龙卷风::Get龙卷小风攻击力() const {
  return static_cast<int>(龙卷小风攻击力 * static_cast<float>(攻击力) * 伤害系数());
}

void 龙卷风::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  // Parameters are in hundredths, 150 meaning 1.5, except those put in the dictionary. Repeats
  // differ by case: assigned values are replaced, dictionary entries add up, and 龙卷风伤害间隔 shrinks
  // further each time.
  switch (data.Id) {
    case 2200007:
      龙卷小风攻击力 = static_cast<float>(data.参数1) / 100.f;
      break;
    case 2200008:
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数2);
      break;
    case 2200009:
      龙卷风伤害间隔 -= static_cast<float>(data.参数1) / 100.f;
      break;
    case 2200010:
      发动黑色龙卷风 = true;
      雷霆巨力攻击力 = static_cast<float>(data.参数1) / 100.f;
      落雷间隔 = static_cast<float>(data.参数2) / 100.f;
      落雷伤害 = static_cast<float>(data.参数3) / 100.f;
      break;
    default:
      break;
  }
}
