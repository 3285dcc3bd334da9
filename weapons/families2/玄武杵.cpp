/*
 * Throws a volley on each cooldown: 发射子弹 ends in 连发, a detached coroutine that creates the bullets
 * one by one and hands each its edges and bounces. It can outlast the weapon, so it is static and
 * watches 活着_ through a weak pointer.
 */
#include "weapons/families2/玄武杵.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/玄武杵子弹.h"

namespace {
const 武器工厂::注册器 k注册(25000, [] { return std::make_unique<玄武杵>(); });
}  // namespace

void 玄武杵::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 主觉发射子弹有连发(); }, true);
}

void 玄武杵::主觉发射子弹有连发() {
  发射子弹触发逻辑();
  主角发射子弹(一次发射数量()).Forget();
}

eng::Task<> 玄武杵::主角发射子弹(int count) { return 连发(this, 活着_, count); }

eng::Task<> 玄武杵::连发(玄武杵* self, std::weak_ptr<char> alive, int count) {
  战场管理* field = 战场管理::GetInstance();
  const 边界类型 edges = field && field->Type == 战场类型::环形 ? 边界类型::All : 边界类型::上 | 边界类型::下;
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  for (int i = 0; i < count; ++i) {
    auto* b = self->创建并初始化子弹<玄武杵子弹>(Get子弹路径(), false);
    float gap = 0.3f;
    if (b && !b->已经销毁) {
      b->反应边界类型 = edges;
      // Kept as the base for growth, since the bullet later rewrites 攻击 from it.
      b->初始攻击力 = b->攻击;
      b->反弹次数 = self->弹射次数;
      if (self->主人) b->transform().set_position(self->主人->transform().position());
      gap = b->发射间隔;
    }
    eng::Task<> w = Common::异步等待(gap);
    co_await w;
    // alive is tested first because self must not be read once the weapon is gone. A weapon
    // switched off drops the rest of the volley.
    if (alive.expired() || !self->武器状态) co_return;
  }
}

void 玄武杵::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  if (data.Id == 2500005) {
    弹射次数 = 1;
  } else if (data.Id == 2500008) {
    触发伤害递增 = true;
    递增大小 = static_cast<float>(data.参数2) / 100.f;
    递增伤害 = static_cast<float>(data.参数1) / 100.f;
    累计运动 = static_cast<float>(data.参数3) / 100.f;
  }
}
