/*
 * Sends out squads of archer units and makes their arrows. 发射子弹 runs the cooldown while nothing is
 * out and starts 开局2把剑, whose coroutine 派出 places the units one by one and then restarts the
 * cooldown. A unit later calls 发射一把剑 with its position to get an arrow. The last two methods
 * handle Player companions instead, using the same grid and lifetime.
 */
#include "weapons/families2/弓箭手.h"

#include "battle/buff/时间扣血Buff.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/弓箭手带人子弹.h"
#include "weapons/families2/追踪子弹.h"

namespace {
const 武器工厂::注册器 k注册(9000, [] { return std::make_unique<弓箭手>(); });

eng::Task<> 派出(弓箭手* self, int count) {
  std::vector<int> last;
  for (int j = 0; j < count; ++j) {
    弓箭手带人子弹* unit = self->发射一把剑(last);
    // Holds the cooldown at zero while the squad is still being sent, so that time does not count
    // towards the next one.
    self->cur冷却 = 0;
    if (j + 1 < count) {
      co_await eng::WaitSeconds(unit ? unit->发射间隔 : 0.3f);
      // The weapon may have been switched off during the wait; the rest of the squad is then
      // dropped.
      if (!self->武器状态) co_return;
    }
  }
  self->cur冷却 = 0;
  self->cur冷却额外(self->角色存活);
}
}  // namespace

void 弓箭手::Init(Player* p, int 武器ID) {
  子弹攻击范围 = 7;
  Base武器::Init(p, 武器ID);
  // Starts 0.1 short of full, so the first squad comes almost at once.
  cur冷却 = 冷却() - 0.1f;
  const 武器Data* row = MyData();
  // The table holds hundredths: 参数2 = 600 gives 6 seconds, which is also the fallback without a
  // row.
  角色存活 = row ? static_cast<float>(row->参数2) / 100.f : 6.f;
}

void 弓箭手::发射子弹() {
  Base武器::发射子弹();
  if (Get流落在外() != 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()).Forget(); }, false);
}

void 弓箭手::各类战场初始化角度(子弹* b) {
  if (b) b->transform().set_localRotation(0);
}

eng::Task<> 弓箭手::开局2把剑(int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", count}});
  eng::Task<> t = 派出(this, count);
  // Ties the coroutine to the hero, since it goes on using this weapon across its waits.
  if (主人) t.BindOwner(主人);
  return t;
}

弓箭手带人子弹* 弓箭手::发射一把剑(std::vector<int>& last) {
  auto* unit = 创建并初始化子弹<弓箭手带人子弹>(Get子弹路径(), false);
  if (!unit || unit->已经销毁) return nullptr;
  M1::CompLayer* layer = 子弹层级.Get();
  auto* rect = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  auto [index, point] = Common::获得范围内的随机坐标区块随机(rect, 6, 3, last, false);
  // Remembering the cell lets the next unit's draw take the used ones into account; the list lives
  // for one squad.
  last.push_back(index);
  const float heroY = 主人 ? 主人->transform().position().y : point.y;
  // Starts one unit below the hero's height, or below the target point without a hero, and then
  // rises to the cell.
  unit->transform().set_position({point.x, heroY - 1});
  unit->Set血量(角色存活);
  // Must be off until the rise ends, or the unit would shoot on its way up.
  unit->发射子弹 = false;
  eng::Ref<弓箭手带人子弹> keep(unit);
  eng::DOMoveY(unit->transform(), point.y, 0.5f).OnComplete([keep] {
    if (keep && !keep->已经销毁) keep->发射子弹 = true;
  });
  return unit;
}

追踪子弹* 弓箭手::发射一把剑(eng::Vec2 pos) {
  auto* a = 创建并初始化子弹<追踪子弹>(追踪子弹::路径(), false);
  if (!a || a->已经销毁) return nullptr;
  a->transform().set_position(pos);
  a->再次改坐标();
  不可继承子子弹词条(a);
  return a;
}

void 弓箭手::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  // Adds the split affix to the arrow by hand, after it has been created and placed.
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

void 弓箭手::添加词条(const 武器词条Data& d) {
  Base武器::添加词条(d);
  // Parameters are hundredths: 参数1 = 50 becomes 0.5, so 900006 turns a life of 6 into 9.
  const float p1 = static_cast<float>(d.参数1) / 100.f, p2 = static_cast<float>(d.参数2) / 100.f,
              p3 = static_cast<float>(d.参数3) / 100.f;
  switch (d.Id) {
    case 900006:
      角色存活 *= 1 + p1;
      break;
    case 900007:
      加成70 = true;
      加成70参数 = p2;
      加成70伤害加成 = p1;
      break;
    case 900008:
      加成50 = true;
      加成50参数 = p2;
      加成50分裂伤害 = p1;
      // Taken raw because it is a number of split arrows, not a percentage.
      加成50分裂数量 = d.参数3;
      break;
    case 900009:
      加成30 = true;
      加成30参数 = p1;
      break;
    case 900010:
      加成10 = true;
      加成10参数 = p1;
      斩杀概率 = p3;
      break;
    default:
      break;
  }
}

// ---- the companion path ----

int 弓箭手::前往战场并开枪(Player* play, std::vector<int>& last) {
  if (!play) return 0;
  auto life = BaseBuff::新<时间扣血Buff>("限时存在");
  M1::CompLayer* layer = 子弹层级.Get();
  auto* rect = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  auto [index, point] = Common::获得范围内的随机坐标区块随机(rect, 6, 3, last, false);
  play->transform().set_position({point.x, -2});
  play->配角 = true;
  play->清除所有buff();
  play->Set生命值(角色存活);
  play->主角死亡事件 = [this](Player* p) { 回收弓箭手(p); };
  eng::Ref<Player> keep(play);
  eng::DOMoveY(play->transform(), point.y, 0.5f).OnComplete([keep, life] {
    if (!keep) return;
    // The life buff is added on arrival, so the half second of rising is not taken from the
    // companion's time.
    keep->AddBuff(life);
    keep->发射子弹 = true;
    if (战场管理* b = 战场管理::GetInstance()) b->配角.emplace_back(keep.Get());
  });
  // Unlike the unit path, last is not extended here; the caller gets the index and has to add it.
  return index;
}

void 弓箭手::回收弓箭手(Player* play) {
  if (!play) return;
  play->装备的武器.clear();
  play->清除所有buff();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(Get配角路径(), play->gameObject(), false);
  // A count below zero means more returns than companions out; it is put back to 0, so the error
  // does not carry on.
  if (--流落在外 < 0) {
    流落在外 = 0;
    eng::Log::Error("有重复删除剑");
  }
}
