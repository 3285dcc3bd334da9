/*
 * Lays a field when the cooldown fills and answers the questions its fields ask before they lift a
 * ban. The volley hands a new field its duration at creation, while the field reads the other
 * affix values from the weapon as it works. The release checks search 基类流落在外, the weapon's list of
 * bullets still out.
 */
#include "weapons/families1/安魂法阵.h"

#include "battle/buff/Buff减狂暴.h"
#include "battle/buff/Buff禁止开枪.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/安魂法阵子弹.h"

namespace {
const 武器工厂::注册器 k注册(31000, [] { return std::make_unique<安魂法阵>(); });
}  // namespace

void 安魂法阵::Init(Player* p, int 武器ID) {
  子弹攻击范围 = -1;
  Base武器::Init(p, 武器ID);
  const 武器Data* row = MyData();
  // 参数2 is in hundredths of a second: 250 gives a field of 2.5 seconds.
  呆多久 = row ? static_cast<float>(row->参数2) / 100.f : 0.f;
}

void 安魂法阵::发射子弹() {
  // The cooldown gathers only while no field lives.
  if (Get流落在外() != 0) return;
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(1).Forget(); }, true);
}

eng::Task<> 安魂法阵::开局2把剑(int count) { return 齐射(this, 活着_, count); }

eng::Task<> 安魂法阵::齐射(安魂法阵* self, std::weak_ptr<char> alive, int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  for (int i = 0; i < count; ++i) {
    安魂法阵子弹* f = self->发射一把剑();
    self->cur冷却 = 0;
    const float gap = f ? f->发射间隔 : 0.3f;
    if (i + 1 == count) break;
    eng::Task<> w = Common::异步等待(gap);
    co_await w;
    // The weapon may be gone after the wait, so the token is tested before self is touched.
    if (alive.expired() || !self->武器状态) co_return;
  }
}

安魂法阵子弹* 安魂法阵::发射一把剑() {
  auto* f = 创建并初始化子弹<安魂法阵子弹>(Get子弹路径(), false);
  if (!f) return nullptr;
  f->呆多久 = 呆多久;
  f->transform().set_localPosition({0, 0});
  return f;
}

namespace {

// Whether a live field of the weapon other than the asking one holds the
// head in one of its lists with an active effect.
template <class List>
bool 有场持有(const 安魂法阵& w, const 龙头* head, List 安魂法阵子弹::*list) {
  for (const auto& r : w.基类流落在外) {
    auto* f = dynamic_cast<安魂法阵子弹*>(r.Get());
    if (!f || f->已经销毁) continue;
    // An effect that has already ended does not count as held.
    for (const auto& e : f->*list)
      if (e.t1.Get() == head && e.t2 && e.t2->激活) return true;
  }
  return false;
}

}  // namespace

// Any entry for the carriage counts here, whether or not its ban is still active, unlike in the
// checks for heads.
bool 安魂法阵::允许回收禁枪(const std::string& id) const {
  for (const auto& r : 基类流落在外) {
    auto* f = dynamic_cast<安魂法阵子弹*>(r.Get());
    if (f && !f->已经销毁 && f->专属Buff禁止开枪.count(id)) return false;
  }
  return true;
}

bool 安魂法阵::允许回收禁枪龙(const 龙头* head) const {
  return !有场持有(*this, head, &安魂法阵子弹::龙头禁止开枪Buff);
}

bool 安魂法阵::允许回收减狂暴龙(const 龙头* head) const {
  return !有场持有(*this, head, &安魂法阵子弹::龙头减狂暴Buff);
}

void 安魂法阵::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  const float p1 = static_cast<float>(data.参数1) / 100.f, p2 = static_cast<float>(data.参数2) / 100.f,
              p3 = static_cast<float>(data.参数3) / 100.f;
  switch (data.Id) {
    case 3100000:
      时间 = p2;
      减速概率 = p3;
      break;
    case 3100001:
      攻击力 += data.参数1;
      break;
    case 3100002:
      呆多久 += p2;
      break;
    case 3100004:
    case 3100007:
      减速概率 += p1;
      break;
    case 3100006:
      // Scales the value held now, so it builds on what 3100000 set: 2 seconds with 参数1 = 50
      // become 3.
      时间 *= 1 + p1;
      break;
    case 3100008:
      攻速降低 = true;
      break;
    case 3100009:
      攻击降低 = true;
      攻击降低幅度 += data.参数1;
      攻击降低时间 = p2;
      break;
    case 3100010:
      禁止攻击 = true;
      break;
    default:
      break;
  }
}
