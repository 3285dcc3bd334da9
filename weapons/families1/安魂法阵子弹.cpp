/*
 * Runs a resting field that puts effects on what lies in its rectangle. Hits deal with carriages
 * and their riders, while the frame step finds heads by scanning the battlefield. Bans are
 * recorded in the field's own containers; each frame first releases the holders that have left and
 * then adds new heads. 销毁 releases the rest before the base class ends the bullet. While the
 * weapon exists, it decides whether a ban may be recycled or must take the path for a target that
 * another field still holds.
 */
#include "weapons/families1/安魂法阵子弹.h"

#include <algorithm>
#include <optional>

#include "battle/buff/Buff减攻击.h"
#include "battle/buff/Buff减狂暴.h"
#include "battle/buff/Buff禁止开枪.h"
#include "battle/buff/减速buff.h"
#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/小怪.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/安魂法阵.h"
#include "weapons/families1/场地守护.h"

ENG_REGISTER_COMPONENT(安魂法阵子弹)

namespace {
constexpr const char* k减速 = "安魂法阵减速";
constexpr const char* k减攻击 = "安魂阵减攻击";
constexpr const char* k禁止开枪 = "安魂阵禁止开枪";
constexpr const char* k禁止狂暴 = "安魂阵禁止狂暴";

// The minion riding the carriage, when it carries one that is shown.
小怪* 骑乘小怪(车厢* 车) {
  if (!车) return nullptr;
  auto [has, seg] = 车->可携带信息(false);
  if (!has || !seg || !seg->列车携带) return nullptr;
  小怪* m = seg->列车携带->小怪.Get(seg->列车携带);
  return m && m->gameObject()->activeInHierarchy() ? m : nullptr;
}

eng::RectTransform* 形象框(const eng::Image* img) { return img ? img->rectTransform() : nullptr; }

}  // namespace

// Of this class's own members only the template settings are copied. The weapon pointer, the timer
// and the effect containers start from their defaults, so a copy takes over no bans.
安魂法阵子弹::安魂法阵子弹(const 安魂法阵子弹& o)
    : 子弹(o),
      攻击无伤害(o.攻击无伤害),
      减速保护(o.减速保护),
      减速保护时间(o.减速保护时间),
      测试车厢(场景引用<车厢>::ForCopy(o.测试车厢, o)),
      任意(场景引用<eng::RectTransform>::ForCopy(o.任意, o)) {}

void 安魂法阵子弹::Init() {
  子弹::Init();
  专属 = 专属武器<安魂法阵>();
  // A field may be used again from the pool, so the timer and the records of its last life are
  // reset.
  cur呆多久 = 0;
  专属Buff禁止开枪.clear();
  龙头减狂暴Buff.clear();
  龙头禁止开枪Buff.clear();
  龙头Buff减攻击Buff.clear();
}

bool 安魂法阵子弹::在范围内(const 龙头* head) const {
  const eng::RectTransform* mine = 矩形();
  if (!head || !mine) return false;
  const eng::RectTransform* look = 形象框(head->龙头形象.Get(head));
  return look && Common::是否在Image范围内(*look, *mine);
}

bool 安魂法阵子弹::在范围内(const 车厢* 车) const {
  const eng::RectTransform* mine = 矩形();
  if (!车 || !mine) return false;
  for (const 小怪列车* s : 车->All小怪) {
    if (!s) continue;
    const eng::RectTransform* look = 形象框(s->动画形象.Get(s));
    // One segment inside is enough for the whole carriage to count as inside.
    if (look && Common::是否在Image范围内(*look, *mine)) return true;
  }
  return false;
}

void 安魂法阵子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (!车 || 已经销毁) return;
  if (!场地守护::武器在场(我的武器)) {
    销毁();
    return;
  }
  // The base hit may end this field, so the reference and 已经销毁 are both tested before the effects
  // go on.
  eng::Ref<安魂法阵子弹> self(this);
  if (!攻击无伤害) {
    子弹::子弹打中我(怪, 车);
    if (!self || 已经销毁) return;
  }
  if (!专属) return;
  // One slow at a time on a dragon: any of its carriages still holding one
  // (its slow and its protection) keeps the next away.
  // None of the head's carriages holds it (龙头::检查Buff without its lists).
  if (龙头* head = 车->龙头老大; head && std::none_of(head->龙龙车厢.begin(), head->龙龙车厢.end(), [](const 车厢* c) {
                                    return c->收到的Buff.有Buff(k减速);
                                  })) {
    const float r = eng::Context::Current().random().Range(0.f, 1.f);
    // A 减速概率 of 0.3 slows on rolls up to 0.3.
    if (专属->减速概率 >= r) {
      auto slow = BaseBuff::新<减速buff>(k减速);
      // The field's 攻击 is the strength here: 30 is passed as 0.3. The protection time goes along
      // only when 减速保护 is on.
      slow->SetUp(static_cast<float>(攻击) / 100.f, 专属->时间,
                  减速保护 ? std::optional<float>(减速保护时间) : std::nullopt);
      车->AddBuff(slow);
    }
  }
  小怪* rider = 骑乘小怪(车);
  if (!rider) return;
  if (专属->攻击降低) {
    auto cut = BaseBuff::新<Buff减攻击>(k减攻击);
    cut->SetUp(专属->攻击降低幅度, 专属->攻击降低时间);
    rider->AddBuff(cut);
  }
  // Keyed by the carriage's 唯一ID, so further hits during the same stay add no second ban. The
  // attack cut above has no such record and is made anew on each hit.
  if (专属->禁止攻击 && !专属Buff禁止开枪.count(车->唯一ID)) {
    auto ban = BaseBuff::新<Buff禁止开枪>(k禁止开枪);
    // Set before it joins: joining recycles the key's effects beyond this
    // allowance, and another field may hold the same minion.
    ban->可叠加次数 = 99;
    rider->AddBuff(ban);
    专属Buff禁止开枪[车->唯一ID] = {eng::Ref<车厢>(车), ban};
  }
}

void 安魂法阵子弹::解除小怪禁枪(const std::string& id, Buff禁止开枪& ban) {
  if (!专属 || 专属->允许回收禁枪(id)) {
    ban.回收buff(true);
  } else {
    ban.不允许回收移除();
  }
}

namespace {

// Lifts the bans of a head list whose entries fail keep, from the last
// entry to the first; allowed says whether no other field holds the head.
template <class Entry, class Keep, class Allowed>
void 解除龙头(std::vector<Entry>& list, Keep&& keep, Allowed&& allowed) {
  // Walks backwards so that erasing entry k does not shift the entries still to be visited.
  for (size_t k = list.size(); k-- > 0;) {
    if (keep(list[k])) continue;
    // Taken out of the list before allowed is asked, because that question also searches this
    // field's lists and would otherwise find this very entry.
    Entry e = std::move(list[k]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    if (!e.t2) continue;
    if (allowed(e.t1.Get())) {
      e.t2->回收buff(true);
    } else {
      e.t2->不允许回收移除();
    }
  }
}

}  // namespace

void 安魂法阵子弹::子弹运行() {
  if (已经销毁) return;
  if (!场地守护::武器在场(我的武器)) {
    // 专属 is a plain pointer, so it is dropped once 我的武器 is empty; the releases below then recycle
    // without asking.
    if (!我的武器) 专属 = nullptr;
    销毁();
    return;
  }
  // This may run 销毁 on the spot. The containers are empty afterwards, so the release loops find
  // nothing, and the later test of 已经销毁 keeps new bans from being handed out.
  Common::冷却触发事件(呆多久, cur呆多久, [this] { 销毁(); }, true);

  // Minions whose carriage has left the field.
  const auto bans = 专属Buff禁止开枪;
  // Loops over a copy because entries are erased from the member map on the way.
  for (const auto& [id, e] : bans) {
    // A carriage that no longer exists reads as null, which 在范围内 answers with false, so its ban is
    // released as well.
    if (在范围内(e.t1.Get())) continue;
    专属Buff禁止开枪.erase(id);
    if (e.t2) 解除小怪禁枪(id, *e.t2);
  }
  auto 在内 = [this](const auto& e) { return 在范围内(e.t1.Get()); };
  解除龙头(龙头禁止开枪Buff, 在内, [this](const 龙头* h) { return !专属 || 专属->允许回收禁枪龙(h); });
  解除龙头(龙头减狂暴Buff, 在内, [this](const 龙头* h) { return !专属 || 专属->允许回收减狂暴龙(h); });
  // Attack cuts run out their own life; the field only forgets them.
  for (size_t k = 龙头Buff减攻击Buff.size(); k-- > 0;) {
    // Forgetting an ended cut here lets the last loop of this method give a head that is still
    // inside a new one in the same frame.
    const auto& e = 龙头Buff减攻击Buff[k];
    if (!e.t2 || !e.t2->激活 || !在范围内(e.t1.Get()))
      龙头Buff减攻击Buff.erase(龙头Buff减攻击Buff.begin() + static_cast<std::ptrdiff_t>(k));
  }

  if (已经销毁 || !专属) return;
  战场管理* field = 战场管理::GetInstance();
  if (!field) return;
  // Without this test a head that stays inside would get another ban every frame.
  auto 已记 = [](const auto& list, const 龙头* h) {
    for (const auto& e : list)
      if (e.t1.Get() == h) return true;
    return false;
  };
  if (专属->禁止攻击)
    for (龙头* h : field->all龙头) {
      if (!h || 已记(龙头禁止开枪Buff, h) || !在范围内(h)) continue;
      auto ban = BaseBuff::新<Buff禁止开枪>(k禁止开枪);
      ban->可叠加次数 = 99;
      h->AddBuff(ban);
      龙头禁止开枪Buff.push_back({eng::Ref<龙头>(h), ban});
    }
  if (专属->攻速降低)
    for (龙头* h : field->all龙头) {
      if (!h || 已记(龙头减狂暴Buff, h) || !在范围内(h)) continue;
      auto ban = BaseBuff::新<Buff减狂暴>(k禁止狂暴);
      ban->可叠加次数 = 99;
      h->AddBuff(ban);
      龙头减狂暴Buff.push_back({eng::Ref<龙头>(h), ban});
    }
  if (专属->攻击降低)
    for (龙头* h : field->all龙头) {
      if (!h || !在范围内(h)) continue;
      bool found = false;
      for (auto& e : 龙头Buff减攻击Buff)
        if (e.t1.Get() == h) {
          // A head already recorded has its cut's time set again each frame it stays inside,
          // instead of receiving a second cut.
          if (e.t2) e.t2->更新时长(专属->攻击降低时间);
          found = true;
        }
      if (found) continue;
      auto cut = BaseBuff::新<Buff减攻击>(k减攻击);
      cut->SetUp(专属->攻击降低幅度, 专属->攻击降低时间);
      h->AddBuff(cut);
      龙头Buff减攻击Buff.push_back({eng::Ref<龙头>(h), cut});
    }
}

void 安魂法阵子弹::解除全部() {
  // The map is emptied before any ban is lifted, so that 允许回收禁枪 does not count this field's own
  // entries.
  const auto bans = std::move(专属Buff禁止开枪);
  专属Buff禁止开枪.clear();
  for (const auto& [id, e] : bans)
    if (e.t2) 解除小怪禁枪(id, *e.t2);
  // Keeps no entry, so both head lists are emptied completely.
  auto 全部 = [](const auto&) { return false; };
  解除龙头(龙头禁止开枪Buff, 全部, [this](const 龙头* h) { return !专属 || 专属->允许回收禁枪龙(h); });
  解除龙头(龙头减狂暴Buff, 全部, [this](const 龙头* h) { return !专属 || 专属->允许回收减狂暴龙(h); });
}

void 安魂法阵子弹::销毁() {
  if (已经销毁) return;
  // A weapon that is gone leaves no one to ask: its fields end together.
  if (!我的武器) 专属 = nullptr;
  // Has to run before the containers are cleared below, since they are the field's record of whom
  // it banned. Attack cuts are not lifted here, only forgotten.
  解除全部();
  子弹::销毁();
  专属Buff禁止开枪.clear();
  龙头减狂暴Buff.clear();
  龙头禁止开枪Buff.clear();
  龙头Buff减攻击Buff.clear();
}

// Tests whether pictures overlap, whereas the field's own work goes by 是否在Image范围内, so the two
// answers can differ.
void 安魂法阵子弹::判断重叠() const {
  const eng::RectTransform* mine = 矩形();
  bool any = false;
  if (车厢* car = 测试车厢.Get(this); car && mine)
    for (const 小怪列车* s : car->All小怪)
      if (const eng::RectTransform* look = s ? 形象框(s->动画形象.Get(s)) : nullptr)
        any = any || Common::判断图片有重叠(*look, *mine);
  eng::Log::Info(std::string("范围内") + (any ? "True" : "False"));
}

void 安魂法阵子弹::判断范围内() const {
  const bool in = 在范围内(测试车厢.Get(this));
  eng::Log::Info(std::string("范围内") + (in ? "True" : "False"));
}

void 安魂法阵子弹::判断重叠任意() const {
  const eng::RectTransform* mine = 矩形();
  const eng::RectTransform* other = 任意.Get(this);
  const bool in = mine && other && Common::是否在Image范围内(*other, *mine);
  eng::Log::Info(std::string("范围内") + (in ? "True" : "False"));
}
