#include "weapons/families1/来回火剑.h"

#include <cmath>

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "weapons/families1/来回火剑子弹.h"

namespace {
const 武器工厂::注册器 k注册(6000, [] { return std::make_unique<来回火剑>(); });
// The return point lies this far below the hero (world units).
constexpr float k回收下移 = 3;
}  // namespace

void 来回火剑::发射子弹() {
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑().Forget(); }, true);
}

void 来回火剑::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  if (const 武器Data* row = MyData()) 攻击范围 = static_cast<float>(row->射程);
}

void 来回火剑::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

来回火剑子弹* 来回火剑::发射一把剑() { return 创建并初始化子弹<来回火剑子弹>(Get子弹路径()); }

eng::Task<> 来回火剑::开局2把剑() { return 齐射(this, 活着_); }

eng::Task<> 来回火剑::齐射(来回火剑* self, std::weak_ptr<char> alive) {
  if (!self->主人) co_return;
  const eng::Vec2 back = self->主人->transform().position() - eng::Vec2{0, k回收下移};
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", self->连击次数}});
  for (int i = 0; i < self->连击次数; ++i) {
    if (来回火剑子弹* b = self->发射一把剑()) {
      if (self->刀刀暴击) b->暴击 = 1;
      self->不可继承子子弹词条(b);
      if (self->主人) b->transform().set_position(self->主人->transform().position());
      b->transform().set_localRotation(static_cast<float>(eng::Context::Current().random().Range(-15, 15)));
      // The reach counts in the arena's units, along the sword's heading.
      const float a = b->transform().localRotation() * static_cast<float>(M_PI) / 180.f;
      const eng::Vec2 local = b->transform().localPosition() + eng::Vec2{-std::sin(a), std::cos(a)} * self->攻击范围;
      const eng::GameObject* parent = b->gameObject()->parent();
      b->Set目标(parent ? parent->transform().TransformPoint(local) : local, back);
      if (i == self->连击次数 - 1) b->暴击 = 1;
    }
    eng::Task<> w = Common::异步等待(0.5f);
    co_await w;
    if (alive.expired() || !self->武器状态) co_return;
  }
}

void 来回火剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  const float p1 = static_cast<float>(data.参数1), p2 = static_cast<float>(data.参数2),
              p3 = static_cast<float>(data.参数3);
  switch (data.Id) {
    case 600003:
      连击次数 += data.参数3;
      break;
    case 600004:
      攻击范围 *= 1 + p1 / 100.f;
      break;
    case 600005:
      攻击带火焰 = true;
      火焰伤害百分比 = p1 / 100.f;
      火焰伤害持续时间 = p2 / 100.f;
      火焰伤害间隔 = p3 / 100.f;
      break;
    case 600006:
      攻击带重伤 = true;
      重伤幅度 = p1 / 100.f;
      重伤时间 = p2 / 100.f;
      重伤层数 = data.参数3;
      break;
    case 600007:
      连击次数 += data.参数1;
      break;
    case 600008:
      刀刀暴击 = true;
      break;
    default:
      break;
  }
}
