/*
 * Fires volleys of poison swords and holds the poison stats that upgrades change. A finished
 * cooldown starts a coroutine that creates a sword, waits 发射间隔 and repeats. Damage, interval and
 * the pool flag are copied into a sword when it is fired, while duration, stack limit, slow and
 * pool chance are read from the weapon at the moment of a hit. A sword that leaves a pool asks
 * this weapon to build it.
 */
#include "weapons/families1/毒剑.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/毒剑子弹.h"
#include "weapons/families1/毒液池.h"

namespace {
const 武器工厂::注册器 k注册(5000, [] { return std::make_unique<毒剑>(); });
}  // namespace

void 毒剑::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()).Forget(); }, false);
}

eng::Task<> 毒剑::开局2把剑(int count) {
  eng::Task<> t = 发射过程(this, eng::Ref<Player>(主人), count);
  t.BindOwner(齐射寿命());
  return t;
}

eng::Task<> 毒剑::发射过程(毒剑* self, eng::Ref<Player> hero, int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  for (int i = 0; i < count; ++i) {
    if (毒剑子弹* s = self->发射一把剑()) self->不可继承子子弹词条(s);
    // Reset after each sword, so the next cooldown counts from the last sword of the volley.
    self->cur冷却 = 0;
    // 发射一把剑 copies this gap from the new sword, so it has to run before the wait.
    eng::Task<> w = Common::异步等待(self->发射间隔);
    co_await w;
    // The weapon may have been disarmed or the hero removed during the wait; the rest of the
    // volley is then dropped.
    if (!self->武器状态 || !hero) co_return;
  }
}

毒剑子弹* 毒剑::发射一把剑() {
  auto* s = 创建并初始化子弹<毒剑子弹>(Get子弹路径(), false);
  if (!s) return nullptr;
  if (主人) s->transform().set_position(主人->transform().position());
  const 武器Data* row = MyData();
  s->中毒伤害 = static_cast<int>(中毒伤害加成 * static_cast<float>(row ? row->参数1 : 0));
  // 参数2 is in hundredths: 50 with a factor of 0.8 gives an interval of 0.4.
  s->中毒间隔 = 中毒间隔加成 * static_cast<float>(row ? row->参数2 : 0) / 100.f;
  s->留下毒池 = 留下毒池;
  发射间隔 = s->发射间隔;
  return s;
}

void 毒剑::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

int 毒剑::Get毒液攻击() const {
  float a = static_cast<float>(攻击力);
  // The bonus is a percentage: 攻击力 200 with 25 here gives 250, and a 毒液攻击 of 0.5 makes that 125.
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    a *= 1 + static_cast<float>(it->second) / 100.f;
  return static_cast<int>(a * 毒液攻击);
}

毒液池* 毒剑::Get毒液池(const std::string& path) {
  auto* pool = 创建并初始化子弹<毒液池>(path, false);
  if (!pool) return nullptr;
  M1::Window管理器* windows = M1::Window管理器::Instance();
  if (M1::CompLayer* layer = windows ? windows->GetLayer(-1) : nullptr)
    pool->gameObject()->SetParent(layer->gameObject(), false);
  pool->攻击 = Get毒液攻击();
  pool->冷却 = 毒液时间;
  return pool;
}

void 毒剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  const float p1 = static_cast<float>(data.参数1) / 100.f, p2 = static_cast<float>(data.参数2) / 100.f,
              p3 = static_cast<float>(data.参数3) / 100.f;
  switch (data.Id) {
    case 500000:
      // This replaces the duration, as 500007 does with 0, so the one applied last decides.
      中毒持续时间 = p2;
      break;
    case 500003:
      中毒伤害加成 += p1;
      中毒间隔加成 -= p2;
      break;
    case 500005:
      中毒减速 = true;
      减速幅度 = p1;
      减速时间 = p2;
      减速层数 = data.参数3 - 1;
      break;
    case 500006:
      毒层数 += data.参数1;
      break;
    case 500007:
      中毒伤害加成 += p1;
      中毒持续时间 = 0;
      break;
    case 500008:
      留下毒池 = true;
      毒液攻击 = p3;
      毒液时间 = p1;
      毒液概率 = p2;
      break;
    case 500009:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      固定一次发射数量 += data.参数2;
      break;
    default:
      break;
  }
}
