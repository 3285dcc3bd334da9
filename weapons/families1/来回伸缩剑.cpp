#include "weapons/families1/来回伸缩剑.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/来回伸缩剑子弹.h"

namespace {
const 武器工厂::注册器 k注册(34000, [] { return std::make_unique<来回伸缩剑>(); });
}  // namespace

void 来回伸缩剑::发射子弹() {
  Base武器::发射子弹();
  if (Get流落在外() > 0 || 发射中) return;
  if (cur连击次数 < 连击次数 - 1) {
    Common::冷却触发事件(连击冷却, cur连击冷却, [this] {
      ++cur连击次数;
      开局2把剑().Forget();
      cur冷却 = 0;
    }, true);
  } else {
    Common::冷却触发事件(冷却(), cur冷却, [this] {
      cur连击次数 = 0;
      cur连击冷却 = 0;
      开局2把剑().Forget();
    }, true);
  }
}

void 来回伸缩剑::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  攻击范围 += f;
}

eng::Task<> 来回伸缩剑::开局2把剑() { return 齐射(this, 活着_); }

eng::Task<> 来回伸缩剑::齐射(来回伸缩剑* self, std::weak_ptr<char> alive) {
  self->发射中 = true;
  int blades = 0;
  for (int i = 0;; ++i) {
    const int n = self->一次发射数量();
    if (i >= n) break;
    来回伸缩剑子弹* b = self->发射一把剑();
    ++blades;
    const bool last = i == n - 1;
    if (b) {
      self->发射间隔 = b->发射间隔;
      if (self->刀刀暴击 || last) b->暴击 = 1;
    }
    if (!last) {
      eng::Task<> w = Common::异步等待(self->发射间隔);
      co_await w;
      if (alive.expired()) co_return;
    }
  }
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", blades}, {"combo", self->cur连击次数}});
  self->发射中 = false;
}

来回伸缩剑子弹* 来回伸缩剑::发射一把剑() {
  auto* b = 创建并初始化子弹<来回伸缩剑子弹>(Get子弹路径());
  if (!b) return nullptr;
  if (主人) b->transform().set_position(主人->transform().position());
  b->Set目标();
  if (主人) b->transform().set_position(主人->transform().position());
  b->gameObject()->SetAsFirstSibling();
  连击冷却 = b->发射间隔;
  return b;
}

void 来回伸缩剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  const float p1 = static_cast<float>(data.参数1), p2 = static_cast<float>(data.参数2),
              p3 = static_cast<float>(data.参数3);
  switch (data.Id) {
    case 3400000:
      固定一次发射数量 = data.参数3;
      break;
    case 3400004:
      攻击范围 += p1 / 100.f;
      break;
    case 3400005:
      攻击带火焰 = true;
      火焰伤害百分比 = p1 / 100.f;
      火焰伤害持续时间 = p2 / 100.f;
      火焰伤害间隔 = p3 / 100.f;
      break;
    case 3400006:
      攻击带重伤 = true;
      重伤幅度 = p1 / 100.f;
      重伤时间 = p2 / 100.f;
      重伤层数 = data.参数3;
      break;
    case 3400007:
      固定一次发射数量 += data.参数1;
      break;
    case 3400008:
      刀刀暴击 = true;
      break;
    default:
      break;
  }
}
