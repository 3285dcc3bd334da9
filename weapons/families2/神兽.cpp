/*
 * Sends out pooled companions and takes them back. 发射子弹 reaches the cooldown only when 流落在外 is not
 * above zero; 派出 then creates the companions 0.1 seconds apart, arms them and places them near the
 * hero. Each one's death event leads to 回收弓箭手, which returns it to the pool and lowers the count.
 */
#include "weapons/families2/神兽.h"

#include <memory>

#include "battle/buff/时间扣血Buff.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

namespace {
const 武器工厂::注册器 k注册(15000, [] { return std::make_unique<神兽>(); });

eng::Task<> 派出(神兽* self, int count) {
  for (int j = 0; j < count; ++j) {
    // Raised before the companion is set up, because its death event lowers the count again; a
    // failed creation takes it back here.
    ++self->流落在外;
    if (Player* c = self->发射一把剑()) {
      c->加武器(16000, self);
      self->前往战场并开枪(c);
    } else {
      --self->流落在外;
    }
    self->cur冷却 = 0;
    co_await eng::WaitSeconds(0.1f);
  }
  self->cur冷却 = 0;
}
}  // namespace

void 神兽::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  cur冷却 = 冷却() - 0.1f;
  const 武器Data* row = MyData();
  // 参数2 is in hundredths: 800 gives 8 seconds.
  角色存活 = row ? static_cast<float>(row->参数2) / 100.f : 6.f;
}

void 神兽::发射子弹() {
  Base武器::发射子弹();
  if (流落在外 > 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(数量).Forget(); }, false);
}

eng::Task<> 神兽::开局2把剑(int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", count}});
  eng::Task<> t = 派出(this, count);
  if (主人) t.BindOwner(主人);
  return t;
}

Player* 神兽::发射一把剑() {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool || !主人) return nullptr;
  eng::GameObject* parent = 主人->gameObject()->parent();
  return pool->F创建或加载<Player>(Get子弹路径(), Get子弹路径(), parent, false);
}

void 神兽::前往战场并开枪(Player* play) {
  if (!play) return;
  auto life = BaseBuff::新<时间扣血Buff>("限时存在");
  // Clearing has to come before AddBuff, or the new life buff would be wiped together with any old
  // ones.
  play->清除所有buff();
  auto& rnd = eng::Context::Current().random();
  const eng::Vec2 at = 主人 ? 主人->transform().position() : eng::Vec2{0, 0};
  play->transform().set_position(at + eng::Vec2{rnd.Range(-2.2f, 2.2f), rnd.Range(-4.f, -2.f)});
  play->配角 = true;
  play->Set生命值(角色存活);
  play->主角死亡事件 = [this](Player* p) { 回收弓箭手(p); };
  play->AddBuff(life);
  play->发射子弹 = true;
  if (战场管理* b = 战场管理::GetInstance()) b->配角.emplace_back(play);
}

void 神兽::回收弓箭手(Player* play) {
  if (!play) return;
  // Its fire weapon attached nothing to it: the flames burn out by themselves.
  play->装备的武器.clear();
  play->清除所有buff();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(Get子弹路径(), play->gameObject(), false);
  // Below zero means one return too many; the count goes back to 0 so that the next group is
  // counted correctly.
  if (--流落在外 < 0) {
    流落在外 = 0;
    eng::Log::Error("有重复删除剑");
  }
}
