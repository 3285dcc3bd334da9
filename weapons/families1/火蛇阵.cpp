/*
 * Raises volleys of formations at random points and supplies the fireballs they throw. 发射子弹 counts
 * the cooldown and starts 齐射, which creates the formations one by one with a pause after each.
 * 开始冷却 is true for the whole volley and blocks the cooldown, so a new volley can't overlap the
 * last. The formations call back into 发射火蛇火球 for their ammunition.
 */
#include "weapons/families1/火蛇阵.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/火蛇火球子弹.h"
#include "weapons/families1/火蛇阵子弹.h"

namespace {
const 武器工厂::注册器 k注册(27000, [] { return std::make_unique<火蛇阵>(); });
}  // namespace

void 火蛇阵::Init(Player* p, int 武器ID) {
  // Formations and fireballs live on interface layer 6.
  子弹攻击范围 = 6;
  Base武器::Init(p, 武器ID);
  开始冷却 = false;
}

void 火蛇阵::发射子弹() {
  Base武器::发射子弹();
  if (开始冷却) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] {
    // Set before the volley starts, so that a volley of 0, which has no wait, can still clear it.
    开始冷却 = true;
    开局2把剑(一次发射数量()).Forget();
  }, true);
}

eng::Task<> 火蛇阵::开局2把剑(int count) { return 齐射(this, 活着_, count); }

eng::Task<> 火蛇阵::齐射(火蛇阵* self, std::weak_ptr<char> alive, int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  for (int j = 0; j < count; ++j) {
    M1::CompLayer* layer = self->子弹层级.Get();
    const eng::Vec2 p =
        Common::获得范围内的随机坐标(layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr);
    火蛇阵子弹* f = self->发射一把剑();
    // Used when no formation could be made, so a failed one still takes its turn in the volley.
    float gap = 0.5f;
    if (f) {
      f->transform().set_position(p);
      gap = f->攻击间隔;
    }
    eng::Task<> w = Common::异步等待(gap);
    co_await w;
    // The weapon may be gone after the wait, so self must not be touched before this test.
    if (alive.expired()) co_return;
  }
  // Reached after the last pause too: 3 formations at 0.5 seconds take 1.5 seconds before the
  // cooldown counts again.
  self->开始冷却 = false;
}

火蛇阵子弹* 火蛇阵::发射一把剑() {
  auto* f = 创建并初始化子弹<火蛇阵子弹>(Get子弹路径());
  // A bullet already destroyed while being set up is treated as not made.
  if (!f || f->已经销毁) return nullptr;
  f->呆多久 = 呆多久;
  f->transform().set_localRotation(0);
  return f;
}

火蛇火球子弹* 火蛇阵::发射火蛇火球() {
  auto* ball = 创建并初始化子弹<火蛇火球子弹>(Get火球路径());
  return ball && !ball->已经销毁 ? ball : nullptr;
}

void 火蛇阵::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  // Parameters are in hundredths, so 500 means 5 seconds and 20 means a fifth.
  const float p1 = static_cast<float>(data.参数1) / 100.f, p2 = static_cast<float>(data.参数2) / 100.f,
              p3 = static_cast<float>(data.参数3) / 100.f;
  switch (data.Id) {
    case 2700000:
      呆多久 = p2;
      break;
    case 2700001:
      呆多久 += p2;
      break;
    case 2700005:
      // Repeated widening multiplies: 20 taken twice gives 1.2 × 1.2 = 1.44.
      攻击范围 *= 1 + p1;
      break;
    case 2700006:
      火焰灼烧 = true;
      火焰伤害 = p1;
      火焰时间 += p2;
      火焰间隔 = p3;
      break;
    case 2700007:
      攻击重伤 = true;
      攻击重伤幅度 = p1;
      攻击重伤时间 = p2;
      break;
    case 2700008:
      火焰灼烧伤害递增 = true;
      火焰伤害递增幅度 = p1;
      // Taken as a whole number, not in hundredths.
      火焰伤害递增上限 = data.参数3;
      break;
    case 2700009:
      火焰时间 *= 2;
      break;
    default:
      break;
  }
}
