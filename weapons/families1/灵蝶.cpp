/*
 * Runs the weapon's cycle as two stages held in 轩辕剑阵发射中. Stage 0 releases swords one by one until
 * the cycle's count is reached; stage 1 waits until none is left out, then lets the cooldown run,
 * heals the hero and returns to stage 0. The swords share 一次一次后退 with the weapon: the first to
 * knock a carriage back sets it, and only the end of the cycle clears it.
 */
#include "weapons/families1/灵蝶.h"

#include <memory>

#include "battle/buff/无敌buff.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/util/Random.h"
#include "weapons/families1/灵蝶轩辕剑.h"

namespace {
const 武器工厂::注册器 k注册(13000, [] { return std::make_unique<灵蝶>(); });
constexpr const char* k无敌 = "灵蝶回血无敌";
constexpr float k发射间隔 = 0.1f;
}  // namespace

void 灵蝶::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  const 武器Data* row = MyData();
  轩辕剑阵数量 = row ? row->参数3 : 0;
}

void 灵蝶::发射子弹() {
  Base武器::发射子弹();
  if (轩辕剑阵发射中 == 0) {
    Common::冷却触发事件(k发射间隔, 轩辕剑阵发射中冷却, [this] { 触发轩辕剑阵发射一把剑(); }, true);
    // The shot count adds to the formation less one: 5 swords with a shot count of 2 make 5 + 2 -
    // 1 = 6.
    if (cur轩辕剑阵数量 >= 轩辕剑阵数量 + 一次发射数量() - 1) 轩辕剑阵发射中 = 1;
    return;
  }
  // The cooldown waits for the last sword of the formation.
  if (Get流落在外() > 0) return;
  // The callback only raises a flag, so the reset and the heal below run here, after the cooldown
  // call has returned.
  bool 到时 = false;
  Common::冷却触发事件(冷却(), cur冷却, [&到时] { 到时 = true; }, true);
  if (!到时) return;
  一次一次后退 = false;
  轩辕剑阵发射中 = 0;
  轩辕剑阵发射中冷却 = k发射间隔;
  cur轩辕剑阵数量 = 0;
  // A hero at full hit points gets neither the heal nor the invincibility.
  if (!主人是否满血() && 回血()) Copy回血方法(无敌特效obj.Get());
}

void 灵蝶::触发轩辕剑阵发射一把剑() {
  if (cur轩辕剑阵数量 == 0)
    if (auto* log = 战斗日志::当前())
      log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", 轩辕剑阵数量 + 固定一次发射数量 - 1}});
  // Counted before the sword is made, so a failed creation still uses up its place and the cycle
  // can end.
  ++cur轩辕剑阵数量;
  auto* s = 创建并初始化子弹<灵蝶轩辕剑>(Get轩辕剑灵蝶_群攻());
  if (!s || s->已经销毁) return;
  if (eng::GameObject* model = s->无敌特效.Get(s)) 无敌特效obj = eng::Ref<eng::GameObject>(model);
  eng::Random& rng = eng::Context::Current().random();
  战场管理* field = 战场管理::GetInstance();
  if (field && field->Type == 战场类型::环形) {
    if (主人) {
      s->transform().set_position(主人->transform().position());
      s->transform().set_rotation(主人->transform().rotation() + rng.Range(-100.f, 100.f));
    }
    return;
  }
  // Just below the bottom edge of the screen, anywhere across it.
  const float w = eng::Screen::width(), h = eng::Screen::height();
  s->transform().set_localPosition({rng.Range(-w / 2, w / 2), -h / 2 - 150});
}

bool 灵蝶::主人是否满血() const {
  const 战场管理* field = 战场管理::GetInstance();
  const Player* hero = field ? field->主角.Get(field) : nullptr;
  return hero && hero->cur生命 >= hero->总血量;
}

void 灵蝶::Copy回血方法(const eng::GameObject* 特效) {
  战场管理* field = 战场管理::GetInstance();
  Player* hero = field ? field->主角.Get(field) : 主人;
  if (!hero) return;
  hero->回血(static_cast<int>(hero->总血量 * 血量回复));
  if (!回血后无敌) return;
  // An invincibility already held is topped up instead of a second one being added beside it.
  const auto held = hero->检查Buff(k无敌);
  if (!held.empty()) {
    for (const auto& e : held)
      if (auto* inv = dynamic_cast<无敌buff*>(e.get())) inv->智能补充时间(无敌时间);
    return;
  }
  auto inv = BaseBuff::新<无敌buff>(k无敌);
  inv->SetUp(无敌时间, 特效);
  hero->AddBuff(inv);
}

void 灵蝶::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  const float p1 = static_cast<float>(data.参数1) / 100.f, p2 = static_cast<float>(data.参数2) / 100.f;
  switch (data.Id) {
    case 1300000:
      击退时间 = p2;
      血量回复 = p1;
      // Sets the base values that 1300007 and 1300008 multiply, so it has to come first: a 击退时间 of
      // 0.5 with 参数1 at 20 becomes 0.6, while 0 would stay 0.
      break;
    case 1300007:
      击退时间 *= 1 + p1;
      break;
    case 1300008:
      血量回复 *= 1 + p1;
      break;
    case 1300009:
      回血后无敌 = true;
      无敌时间 = p2;
      break;
    case 1300010:
      击退后眩晕 = true;
      击退后眩晕时间 = p1;
      break;
    default:
      break;
  }
}
