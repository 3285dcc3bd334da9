/*
 * Throws volleys of rings and keeps the formation that goes with them. 发射子弹 decides whether the
 * cooldown may run, and the cooldown starts the coroutine 发射过程, which creates the formation and
 * then the big, normal and small rings with a wait after each. 发射完成 is false while the volley is
 * being thrown and holds back the next one. 添加词条 sets the counts, factors and burn values that the
 * volley and its rings read.
 */
#include "weapons/families1/乾坤圈.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/乾坤圈子弹.h"
#include "weapons/families1/乾坤圈旋转子弹.h"
#include "weapons/families1/乾坤圈阵法.h"

namespace {
const 武器工厂::注册器 k注册(28000, [] { return std::make_unique<乾坤圈>(); });
}  // namespace

int 乾坤圈::除直发外子弹() const {
  int n = 0;
  for (const auto& r : 基类流落在外) {
    子弹* b = r.Get();
    // The leading :: names the class, since the bool member 乾坤圈阵法 hides it here. An entry whose
    // bullet is gone counts as a straight ring.
    if (!b || (!dynamic_cast<::乾坤圈阵法*>(b) && !dynamic_cast<乾坤圈旋转子弹*>(b))) ++n;
  }
  return n;
}

void 乾坤圈::发射子弹() {
  // The formation is taken down once no straight ring is out. This comes before the next check,
  // which lets the cooldown run only when nothing is out.
  if (乾坤圈阵法 && 当前阵法 && 除直发外子弹() == 0) {
    当前阵法->销毁();
    当前阵法 = eng::Ref<::乾坤圈阵法>();
  }
  if (Get流落在外() > 0 || !发射完成) return;
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 主觉发射子弹有连发(); }, true);
}

void 乾坤圈::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  // The weapon keeps its own range factor for the rings' turning point: 1 with f 0.2 becomes 1.2.
  攻击范围百分比 += f;
}

void 乾坤圈::主觉发射子弹有连发() { 主角发射子弹().Forget(); }

eng::Task<> 乾坤圈::主角发射子弹() {
  // Cleared before the coroutine is made, so 发射子弹 cannot prepare another volley while this one is
  // being thrown.
  发射完成 = false;
  eng::Task<> t = 发射过程(this, eng::Ref<Player>(主人));
  t.BindOwner(齐射寿命());
  return t;
}

eng::Task<> 乾坤圈::发射过程(乾坤圈* self, eng::Ref<Player> hero) {
  if (self->乾坤圈阵法) {
    if (auto* f = self->创建并初始化子弹<::乾坤圈阵法>(Get法阵路径(), false)) {
      self->当前阵法 = eng::Ref<::乾坤圈阵法>(f);
      if (hero) f->transform().set_position(hero->transform().position());
    }
  }
  int thrown = 0;
  // One ring of the path, its damage scaled; false once the weapon is gone.
  auto one = [&](const std::string& path, float factor) -> 乾坤圈子弹* {
    auto* ring = self->创建并初始化子弹<乾坤圈子弹>(path, false);
    if (!ring) return nullptr;
    // A negative factor leaves the damage alone, as the normal rings ask with -1. Otherwise the
    // product is cut to a whole number: 0.5 of 31 gives 15.
    if (factor >= 0) ring->攻击 = static_cast<int>(factor * static_cast<float>(ring->攻击));
    if (hero) ring->transform().set_position(hero->transform().position());
    ++thrown;
    return ring;
  };
  for (int i = 0; i < self->大乾坤圈; ++i) {
    乾坤圈子弹* ring = one(Get大子弹路径(), self->大乾坤圈伤害);
    // The gap comes from the ring just thrown. If none could be made the wait is 0, but the turn
    // is still used up.
    eng::Task<> w = Common::异步等待(ring ? ring->发射间隔 : 0.f);
    co_await w;
    // Weapon and hero may both have gone during the wait, so they are checked again before the
    // next ring is made.
    if (!self->武器状态 || !hero) co_return;
  }
  for (int i = 0; i < self->一次发射数量(); ++i) {
    乾坤圈子弹* ring = one(Get子弹路径(), -1);
    eng::Task<> w = Common::异步等待(ring ? ring->发射间隔 : 0.f);
    co_await w;
    if (!self->武器状态 || !hero) co_return;
  }
  for (int i = 0; i < self->小乾坤圈; ++i) {
    乾坤圈子弹* ring = one(Get小子弹路径(), self->小乾坤圈伤害);
    eng::Task<> w = Common::异步等待(ring ? ring->发射间隔 : 0.f);
    co_await w;
    if (!self->武器状态 || !hero) co_return;
  }
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"rings", thrown}, {"formation", self->乾坤圈阵法}});
  self->发射完成 = true;
}

乾坤圈旋转子弹* 乾坤圈::创建跟随乾坤圈(eng::GameObject* 目标) {
  auto* ring = 创建并初始化子弹<乾坤圈旋转子弹>(Get旋转子弹路径(), false);
  if (!ring) return nullptr;
  // The ring starts at the hero and closes in on its target point from there.
  ring->跟随目标 = eng::Ref<eng::GameObject>(目标);
  if (主人) ring->transform().set_position(主人->transform().position());
  return ring;
}

void 乾坤圈::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  // Table values are percentages, so 25 becomes 0.25. Counts and the stacked effect entries below
  // use the raw parameters instead.
  const float p1 = static_cast<float>(data.参数1) / 100.f, p2 = static_cast<float>(data.参数2) / 100.f,
              p3 = static_cast<float>(data.参数3) / 100.f;
  switch (data.Id) {
    case 2800000:
      // The base is kept apart so that later burn upgrades can be measured against it.
      基础火焰伤害 = 火焰伤害 = p1;
      火焰时长 = p2;
      火焰间隔 = p3;
      火焰已学 = true;
      break;
    case 2800004:
      // This affix multiplies where 武器攻击距离 adds: a factor of 1.2 with p1 0.5 becomes 1.8, so the
      // order in which they arrive matters.
      攻击范围百分比 *= 1 + p1;
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数2);
      break;
    case 2800005:
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数2);
      break;
    case 2800006:
      // Upgrades add a share of the base and do not compound: base 0.4 with p1 0.5 gives 0.6, then
      // 0.8.
      火焰伤害 += 基础火焰伤害 * p1;
      火焰时长 += p2;
      break;
    case 2800007:
      小乾坤圈伤害 = p1;
      固定一次发射数量 += data.参数2;
      小乾坤圈 += data.参数3;
      break;
    case 2800008:
      概率5倍伤害 = true;
      概率伤害加成 = p1;
      概率伤害加成概率 = p2;
      break;
    case 2800009:
      大乾坤圈伤害 = p1;
      大乾坤圈 += data.参数3;
      break;
    case 2800010:
      乾坤圈阵法 = true;
      break;
    default:
      break;
  }
}
