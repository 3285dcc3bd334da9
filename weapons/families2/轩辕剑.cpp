/*
 * Runs two independent launchers from one tick. Homing volleys wait until no sword is out, then a
 * coroutine throws them one by one. Once affix 200009 sets 轩辕剑阵, the formation alternates between
 * releasing a herd and waiting out its own cooldown.
 */
#include "weapons/families2/轩辕剑.h"

#include <memory>

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/手枪子弹.h"
#include "weapons/families2/兽群释放.h"
#include "weapons/families2/轩辕剑子弹.h"

namespace {
const 武器工厂::注册器 k注册(2000, [] { return std::make_unique<轩辕剑>(); });
}  // namespace

void 轩辕剑::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  const 武器Data* row = MyData();
  // Hundredths of a second: 参数2 of 250 gives 2.5 s; a missing row gives 0.
  轩辕剑飞行时间 = static_cast<float>(row ? row->参数2 : 0) / 100.f;
}

void 轩辕剑::发射子弹() {
  Base武器::发射子弹();
  if (Get流落在外() == 0)
    Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()).Forget(); }, true);
  if (!轩辕剑阵) return;
  if (轩辕剑阵发射中 == 1) {
    Common::冷却触发事件(轩辕剑阵冷却, cur轩辕剑阵冷却, [this] {
      轩辕剑阵发射中 = 0;
      cur轩辕剑阵数量 = 0;
    }, true);
  } else if (兽群释放::释放一帧(轩辕剑阵发射间隔, 轩辕剑阵发射中冷却, [this] { 触发轩辕剑阵发射一把剑(); },
                                cur轩辕剑阵数量, [this] { return 轩辕剑阵数量; })) {
    轩辕剑阵发射中 = 1;
  }
}

eng::Task<> 轩辕剑::开局2把剑(int c) { return 齐射(this, 活着_, c); }

// Static, with the weak token copied into the coroutine frame, so the check after a wait need not
// touch the weapon.
eng::Task<> 轩辕剑::齐射(轩辕剑* self, std::weak_ptr<char> alive, int c) {
  self->cur冷却额外(self->轩辕剑飞行时间);
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", c}});
  for (int i = 0; i < c; ++i) {
    self->发射一把剑();
    eng::Task<> w = Common::异步等待(self->轩辕剑发射间隔);
    co_await w;
    // The token must be tested first: after the wait the weapon may be gone, and self->武器状态 would
    // then read freed memory.
    if (alive.expired() || !战场管理::GetInstance() || !self->武器状态) co_return;
  }
}

轩辕剑子弹* 轩辕剑::发射一把剑(float) {
  auto* s = 创建并初始化子弹<轩辕剑子弹>(Get子弹路径(), false);
  if (!s || s->已经销毁) return s;
  if (主人) s->transform().set_position(主人->transform().position());
  s->cur运行 = 0;
  s->转弯相反 = -1;
  s->冷却时间 = 轩辕剑飞行时间;
  // The volley reads this for its next wait, so the spacing comes from the sword just created.
  轩辕剑发射间隔 = s->发射间隔;
  return s;
}

eng::CanvasScaler* 轩辕剑::GetCanvasScaler() { return 兽群释放::画布缩放(canvasScaler); }

手枪子弹* 轩辕剑::触发轩辕剑阵发射一把剑() {
  if (cur轩辕剑阵数量 == 0)
    if (auto* log = 战斗日志::当前())
      log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"formation", true}, {"bullets", 轩辕剑阵数量}});
  auto* s = 创建并初始化子弹<手枪子弹>(Get子弹路径轩辕剑阵(), false);
  // Counted even when creation failed, so a failed sword still uses up its place in the herd.
  ++cur轩辕剑阵数量;
  if (!s || s->已经销毁) return s;
  s->transform().set_localPosition(兽群释放::出发点(GetCanvasScaler()));
  const auto it = 词条效果.find(词条枚举::真气体积);
  // A bonus of 30 gives a scale of 1.3.
  const float scale = it != 词条效果.end() ? 1 + static_cast<float>(it->second) / 100.f : 1.f;
  s->transform().set_localScale({scale, scale});
  s->transform().set_localRotation(0);
  s->穿透 = 99999;
  s->我的武器 = this;
  s->速度 = 轩辕剑阵速度;
  const 武器Data* row = MyData();
  // 参数1 is a percentage: 150 turns an attack of 200 into 300.
  s->攻击 = static_cast<int>(static_cast<float>(s->攻击) * static_cast<float>(row ? row->参数1 : 0) / 100.f);
  轩辕剑阵发射间隔 = s->发射间隔;
  return s;
}

void 轩辕剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 200005:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数2);
      break;
    case 200009:
      轩辕剑阵 = true;
      轩辕剑阵冷却 = static_cast<float>(data.参数2) / 100.f;
      // With 参数2 at 1000 the cooldown is 10 s and the counter starts at 9.9.
      cur轩辕剑阵冷却 = static_cast<float>(data.参数2) / 100.f - 0.1f;
      轩辕剑阵数量 = data.参数3;
      轩辕剑阵速度 = static_cast<float>(data.参数1) / 100.f;
      break;
    default:
      break;
  }
}
