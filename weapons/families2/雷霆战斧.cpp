/*
 * Throws the volleys and supplies the numbers for what the axes release. A full cooldown starts
 * 齐射, a coroutine that clears 发射中, throws the axes one by one and sets it again, which lets 发射子弹
 * resume the cooldown. The axes call back for the attack values of lightning and balls, and keep
 * the count of balls in this weapon.
 */
#include "weapons/families2/雷霆战斧.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/雷霆之力子弹.h"
#include "weapons/families2/雷霆战斧子弹.h"

namespace {
const 武器工厂::注册器 k注册(17000, [] { return std::make_unique<雷霆战斧>(); });
}  // namespace

void 雷霆战斧::发射子弹() {
  Base武器::发射子弹();
  // Returning before the cooldown call keeps the clock still, so a long volley cannot overlap the
  // next one.
  if (!发射中) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] {
    发射子弹触发逻辑();
    开局2把剑(一次发射数量()).Forget();
  }, true);
}

void 雷霆战斧::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  雷霆巨力子弹上限 = 0;
}

eng::Task<> 雷霆战斧::开局2把剑(int count) { return 齐射(this, 活着_, count); }

eng::Task<> 雷霆战斧::齐射(雷霆战斧* self, std::weak_ptr<char> alive, int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  self->发射中 = false;
  for (int j = 0; j < count; ++j) {
    雷霆战斧子弹* axe = self->发射一把剑();
    // The wait comes from the axe just thrown; 0.3 seconds stands in when none was created.
    eng::Task<> w = Common::异步等待(axe ? axe->发射间隔 : 0.3f);
    co_await w;
    // The weapon may be destroyed during the wait, and self is a plain pointer, so the token must
    // be tested before self is read again.
    if (alive.expired()) co_return;
    // Taken off or sealed mid-volley: the volley ends, and the cooldown
    // must be free to run once the weapon is armed again.
    if (!self->武器状态) break;
  }
  self->发射中 = true;
}

雷霆战斧子弹* 雷霆战斧::发射一把剑() {
  auto* axe = 创建并初始化子弹<雷霆战斧子弹>(Get子弹路径(), false);
  if (!axe || axe->已经销毁) return axe;
  if (主人) axe->transform().set_position(主人->transform().position());
  不可继承子子弹词条(axe);
  return axe;
}

void 雷霆战斧::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

int 雷霆战斧::Get雷霆之力攻击() {
  const 武器Data* row = MyData();
  // The product is cut to a whole number, and a missing level row gives 0. A factor of 1.5 and 参数1
  // of 40 give 60.
  return static_cast<int>(落雷伤害 * static_cast<float>(row ? row->参数1 : 0));
}

int 雷霆战斧::Get雷霆巨力攻击() {
  float f = 1;
  // 真气伤害 is in percent: 20 makes the factor 1.2, so an attack of 100 with 雷霆巨力攻击力 at 0.5 gives 60.
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end()) f = 1 + static_cast<float>(it->second) / 100.f;
  return static_cast<int>(雷霆巨力攻击力 * (static_cast<float>(攻击力) * f));
}

int 雷霆战斧::落雷数量() const {
  int n = 0;
  // The list holds the weapon's bullets of other kinds too, and may hold empty references; the
  // cast drops both.
  for (const auto& r : 基类流落在外)
    if (auto* s = dynamic_cast<雷霆之力子弹*>(r.Get()); s && !s->已经销毁) ++n;
  return n;
}

void 雷霆战斧::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 1700006:
      落雷伤害 += static_cast<float>(data.参数1) / 100.f;
      break;
    case 1700007:
      击中小怪停留 = true;
      击中小怪停留时间 = static_cast<float>(data.参数2) / 100.f;
      break;
    case 1700008:
      雷霆数量 += data.参数3;
      break;
    case 1700009:
      留下毒池 = true;
      雷霆巨力攻击力 = static_cast<float>(data.参数1) / 100.f;
      雷霆巨力持续时间 = static_cast<float>(data.参数2) / 100.f;
      break;
    default:
      break;
  }
}
