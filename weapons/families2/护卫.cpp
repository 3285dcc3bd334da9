/*
 * Drops guard units on trains and sets how long they live and how hard they hit. 发射子弹 waits until
 * no unit is left, then runs the cooldown and starts 开局2把剑, whose coroutine 落下 places the units
 * one after another. 添加词条 changes the numbers that units read from this weapon, some at landing
 * and some at each hit. The companion methods at the end move, arm and recycle Player guards,
 * which are tracked in 流落在外.
 */
#include "weapons/families2/护卫.h"

#include <algorithm>
#include <memory>

#include "battle/buff/免伤Buff.h"
#include "battle/buff/时间扣血Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families2/I死亡清除.h"
#include "weapons/families2/护卫贴身子弹.h"
#include "weapons/families2/贴身武器.h"

namespace {
const 武器工厂::注册器 k注册(14000, [] { return std::make_unique<护卫>(); });

eng::Task<> 落下(护卫* self, int count) {
  for (int j = 0; j < count; ++j) {
    护卫贴身子弹* unit = self->发射一把剑();
    // A failed drop ends the volley early but still reaches the cooldown reset below, so the next
    // try waits a full cooldown.
    if (!unit) break;
    unit->Set血量(self->角色存活);
    co_await eng::WaitSeconds(unit->发射间隔);
    // Leaves without touching the cooldown when the weapon was switched off during the wait.
    if (!self->武器状态) co_return;
  }
  self->cur冷却 = 0;
  self->cur冷却额外(self->角色存活);
}
}  // namespace

void 护卫::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  // Starts 0.1 short of full, so the first volley comes almost at once.
  cur冷却 = 冷却() - 0.1f;
  const 武器Data* row = MyData();
  // 参数1 = 50 makes guards strike with half of the dragon's attack; without a row they use all of
  // it.
  龙攻击加成 = row ? static_cast<float>(row->参数1) / 100.f : 1.f;
  角色存活 = row ? static_cast<float>(row->参数2) / 100.f : 6.f;
}

void 护卫::发射子弹() {
  Base武器::发射子弹();
  if (Get流落在外() != 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()).Forget(); }, true);
}

eng::Task<> 护卫::开局2把剑(int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", count}});
  eng::Task<> t = 落下(this, count);
  if (主人) t.BindOwner(主人);
  return t;
}

护卫贴身子弹* 护卫::发射一把剑() {
  auto* unit = 创建并初始化子弹<护卫贴身子弹>(Get子弹路径(), false);
  if (!unit || unit->已经销毁) return nullptr;
  战场管理* b = 战场管理::GetInstance();
  M1::CompLayer* layer = 子弹层级.Get();
  auto* area = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  // A train qualifies when it has an image and that image lies inside the weapon's layer
  // rectangle.
  小怪列车* t = b && area ? b->找目标([area](小怪列车* s) {
    eng::Image* img = s->动画形象.Get(s);
    eng::RectTransform* r = img ? img->rectTransform() : nullptr;
    return r && Common::是否在Image范围内(*r, *area);
  })
                          : nullptr;
  if (!t) return nullptr;
  unit->transform().set_position(t->transform().position());
  unit->transform().set_rotation(0);
  // Copied at landing: a later affix that changes the interval does not reach this unit through
  // here.
  unit->攻击间隔 = 攻击间隔;
  return unit;
}

float 护卫::Get移速() const {
  auto it = 词条效果.find(词条枚举::飞行速度);
  // The affix is a percentage: 20 gives 1.2 times 基础速度.
  return it == 词条效果.end() ? 基础速度 : 基础速度 * (1 + static_cast<float>(it->second) / 100.f);
}

void 护卫::贴身子弹处理(护卫贴身子弹* obj) const {
  if (obj) obj->攻击间隔 = 攻击间隔;
}

void 护卫::解除武器() { Base武器::解除武器(); }

void 护卫::添加词条(const 武器词条Data& d) {
  Base武器::添加词条(d);
  const float p1 = static_cast<float>(d.参数1) / 100.f;
  switch (d.Id) {
    case 1400000:
      概率免伤 = true;
      免伤概率 = 1;
      攻击间隔 = p1;
      break;
    case 1400001:
    case 1400008:
      // Multiplies, so these affixes compound: 参数1 = 50 turns 6 seconds into 9, and a second one
      // into 13.5.
      角色存活 *= 1 + p1;
      break;
    case 1400002:
      // Scales the current interval, so it matters that 1400000 has set one before: 0.5 with 参数1 =
      // 20 becomes 0.4.
      攻击间隔 *= 1 - p1;
      break;
    case 1400005:
    case 1400010:
      // Adds to the share instead of multiplying: two affixes of 20 take 1 to 1.4.
      龙攻击加成 += p1;
      break;
    case 1400006:
      消失反击 = true;
      消失伤害 = p1;
      break;
    default:
      break;
  }
}

// ---- the companion path ----

bool 护卫::前往战场并开枪(Player* play) {
  if (!play) return false;
  auto life = BaseBuff::新<时间扣血Buff>("限时存在");
  // Set before anything else so that the handler is in place when 主角死亡 is called below.
  play->主角死亡事件 = [this](Player* p) { 回收弓箭手(p); };
  if (概率免伤) {
    auto shield = BaseBuff::新<免伤Buff>("护卫免伤");
    shield->免伤概率 = 免伤概率;
    play->AddBuff(shield);
  }
  战场管理* b = 战场管理::GetInstance();
  龙头* h = b ? b->随机一个头() : nullptr;
  // With no dragon or no points there is nowhere to stand, so the companion is ended and the
  // caller gets false.
  if (!h || h->丧心病狂所有坐标.empty()) {
    play->主角死亡();
    return false;
  }
  const auto& points = h->丧心病狂所有坐标;
  const int k = eng::Context::Current().random().Range(0, static_cast<int>(points.size()));
  play->transform().set_position(points[static_cast<size_t>(k)].Pos);
  play->Set生命值(角色存活);
  play->AddBuff(life);
  return true;
}

void 护卫::回收弓箭手(Player* play) {
  if (!play) return;
  // Has to run before the weapon list is cleared, because the attached bullets are reached through
  // those weapons.
  for (Base武器* w : play->装备的武器)
    if (auto* c = dynamic_cast<I死亡清除*>(w)) c->死亡清除子弹();
  play->装备的武器.clear();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(Get子弹路径(), play->gameObject(), false);
  auto it = std::find(流落在外.begin(), 流落在外.end(), play);
  if (it == 流落在外.end()) {
    eng::Log::Error("有重复删除剑");
    return;
  }
  流落在外.erase(it);
}

void 护卫::监听目标() {
  战场管理* b = 战场管理::GetInstance();
  if (!b) return;
  const float dt = eng::Context::Current().time().deltaTime();
  // Walks a copy, so a companion recycled during the loop does not invalidate the iteration.
  for (Player* p : std::vector<Player*>(流落在外)) {
    eng::RectTransform* mine = p ? p->rect.Get(p) : nullptr;
    if (!mine) continue;
    bool touching = false;
    for (龙头* h : b->all龙头)
      for (小怪列车* s : h->all列车s) {
        eng::Image* img = s->动画形象.Get(s);
        if (img && img->rectTransform() && Common::判断图片有重叠(*mine, *img->rectTransform())) touching = true;
      }
    // A guard already overlapping a train holds its place; the others walk to their target.
    if (touching) continue;
    for (Base武器* w : p->装备的武器) {
      auto* near = dynamic_cast<贴身武器*>(w);
      if (!near) continue;
      // A target that is gone or inactive is replaced, and if none is found the guard waits this
      // frame.
      if (!near->目标 || !near->目标->gameObject()->activeInHierarchy()) near->目标 = eng::Ref<小怪列车>(b->找目标());
      小怪列车* t = near->目标.Get();
      if (!t) continue;
      const eng::Vec2 from = p->transform().position(), to = t->transform().position();
      const float step = Get移速() * dt;
      const eng::Vec2 d = to - from;
      // Lands exactly on the target when one step covers the distance, which also avoids dividing
      // by a zero length. At distance 10 and step 2 it moves by a fifth of d.
      p->transform().set_position(d.Length() <= step ? to : from + d * (step / d.Length()));
    }
  }
}
