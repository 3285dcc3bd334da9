/*
 * Sends squads of spider units, supplies the webs and slows they cause, and also manages pooled
 * companions. 发射子弹 waits until none of its bullets is out, then 开局2把剑 logs the shot and runs 派出,
 * which creates units through 新子弹3带人 and starts their walks. The units call back into the weapon
 * for the area, sibling order, hit effects and web bullets; affixes change the shared fields they
 * read.
 */
#include "weapons/families2/蜘蛛花3.h"

#include <algorithm>
#include <memory>

#include "battle/buff/减速buff.h"
#include "battle/buff/时间扣血Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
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
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/I死亡清除.h"
#include "weapons/families2/蛛网.h"
#include "weapons/families2/蛛网子弹.h"
#include "weapons/families2/蜘蛛人子弹3.h"

namespace {
const 武器工厂::注册器 k注册(11000, [] { return std::make_unique<蜘蛛花3>(); });

eng::Task<> 派出(蜘蛛花3* self, int count) {
  for (int j = 0; j < count; ++j) {
    蜘蛛人子弹3* unit = self->新子弹3带人(false);
    float gap = 0.3f;
    if (unit) {
      if (self->主人) unit->transform().set_position(self->主人->transform().position());
      unit->减速前往指定地点().Forget();
      gap = unit->发射间隔;
    }
    // No wait after the last unit: three units give two gaps.
    if (j + 1 < count) co_await eng::WaitSeconds(gap);
    // Once 武器状态 turns false the squad sends no more units and leaves the cooldown as it is.
    if (!self->武器状态) co_return;
  }
  self->cur冷却 = 0;
  self->cur冷却额外(self->角色存活);
}
}  // namespace

void 蜘蛛花3::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  cur冷却 = 冷却() - 0.1f;
  // Parameters are hundredths: 600 in 参数2 gives a life of 6. With no row the field defaults stay
  // in force.
  if (const 武器Data* row = MyData()) {
    蛛网伤害加成 = static_cast<float>(row->参数1) / 100.f;
    角色存活 = static_cast<float>(row->参数2) / 100.f;
    产生蛛网间隔 = static_cast<float>(row->参数3) / 100.f;
  }
  M1::Window管理器* w = M1::Window管理器::Instance();
  蜘蛛花层级 = eng::Ref<M1::CompLayer>(w ? w->GetLayer(3) : nullptr);
}

eng::RectTransform* 蜘蛛花3::区域() const {
  M1::CompLayer* l = 蜘蛛花层级.Get();
  return l ? l->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

void 蜘蛛花3::发射子弹() {
  Base武器::发射子弹();
  if (Get流落在外() != 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()).Forget(); }, false);
}

eng::Task<> 蜘蛛花3::开局2把剑(int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", count}});
  eng::Task<> t = 派出(this, count);
  if (主人) t.BindOwner(主人);
  return t;
}

// Hands back a configured unit that is not walking yet: the caller sets its position and starts
// 减速前往指定地点. Null when creation fails.
蜘蛛人子弹3* 蜘蛛花3::新子弹3带人(bool small) {
  auto* u = 创建并初始化子弹<蜘蛛人子弹3>(Get蜘蛛人路径(), false);
  if (!u || u->已经销毁) return nullptr;
  u->小蜘蛛 = small;
  u->Set血量(角色存活);
  u->产生蛛网 = 产生蛛网 && !small;
  u->蛛网间隔 = 产生蛛网间隔;
  return u;
}

void 蜘蛛花3::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  // Sets the height outright: 0.5 gives 1.5, and a later 0.2 gives 1.2. Units draw their
  // destinations from this layer, so the area stretches with it.
  if (M1::CompLayer* l = 蜘蛛花层级.Get()) l->transform().set_localScale({1, 1 + f});
}

void 蜘蛛花3::排序子弹() {
  std::vector<蜘蛛人子弹3*> units;
  for (const auto& r : 基类流落在外)
    if (auto* u = dynamic_cast<蜘蛛人子弹3*>(r.Get()); u && !u->已经销毁) units.push_back(u);
  std::sort(units.begin(), units.end(), [](蜘蛛人子弹3* a, 蜘蛛人子弹3* b) {
    return a->transform().position().y < b->transform().position().y;
  });
  // Moving each unit to the front reverses the sorted order: heights 1, 3, 2 are sorted to 1, 2, 3
  // and end up as siblings 3, 2, 1.
  for (蜘蛛人子弹3* u : units) u->gameObject()->SetAsFirstSibling();
}

void 蜘蛛花3::处理攻击事件(车厢* c) {
  if (!命中减速 || !c || c->收到的Buff.有Buff("蜘蛛花减速")) return;
  auto slow = BaseBuff::新<减速buff>("蜘蛛花减速");
  slow->SetUp(减速幅度, 减速时间);
  c->AddBuff(slow);
}

eng::Camera* 蜘蛛花3::Getui() {
  // Looked up on first use and again whenever the reference has turned null.
  if (!ui) ui = eng::Ref<eng::Camera>(eng::Camera::main());
  return ui.Get();
}

void 蜘蛛花3::产生蛛网子弹(eng::Vec2 pos) {
  auto* b = 创建并初始化子弹<蛛网子弹>(Get蛛网子弹路径(), false);
  if (!b || b->已经销毁) return;
  b->攻击 = static_cast<int>(蛛网伤害加成 * static_cast<float>(b->攻击));
  战场管理* field = 战场管理::GetInstance();
  小怪列车* t = field ? field->找目标() : nullptr;
  // With no battlefield or no target the web bullet flies to a random point on screen.
  const eng::Vec2 dest = t ? t->transform().position() : Common::GetRandomWorldPositionInScreen(Getui());
  b->Set目的地(dest, pos);
}

// The web comes back without a position; 蛛网子弹 moves it to the landing point.
蛛网* 蜘蛛花3::Get蛛网() {
  auto* web = 创建并初始化子弹<蛛网>(Get蛛网路径(), false);
  if (!web || web->已经销毁) return nullptr;
  web->攻击 = static_cast<int>(蛛网伤害加成 * static_cast<float>(web->攻击));
  return web;
}

Player* 蜘蛛花3::发射一把剑() {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool || !主人) return nullptr;
  Player* c = pool->F创建或加载<Player>(Get子弹路径(), Get子弹路径(), 主人->gameObject()->parent(), false);
  if (c) 流落在外.push_back(c);
  return c;
}

Player* 蜘蛛花3::新配角(bool small, eng::Vec2 position) {
  Player* c = 发射一把剑();
  if (!c) return nullptr;
  c->transform().set_localScale({1, 1});
  c->transform().set_position(position);
  c->配角 = true;
  c->清除所有buff();
  c->加武器(small ? 32 : 31, this);
  return c;
}

void 蜘蛛花3::前往战场并开枪(Player* play) {
  if (!play) return;
  auto life = BaseBuff::新<时间扣血Buff>("限时存在");
  life->保险几秒(角色存活);
  if (主人) play->transform().set_position(主人->transform().position());
  play->Set生命值(角色存活);
  play->AddBuff(life);
  // 回收弓箭手 runs from this callback, so the weapon has to outlive the companions it sent.
  play->主角死亡事件 = [this](Player* p) { 回收弓箭手(p); };
  play->发射子弹 = true;
  if (战场管理* b = 战场管理::GetInstance()) b->配角.emplace_back(play);
}

void 蜘蛛花3::回收弓箭手(Player* play) {
  if (!play) return;
  // Must precede the clear below, after which the weapons' bullets could no longer be found.
  for (Base武器* w : play->装备的武器)
    if (auto* c = dynamic_cast<I死亡清除*>(w)) c->死亡清除子弹();
  play->装备的武器.clear();
  play->清除所有buff();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(Get子弹路径(), play->gameObject(), false);
  auto it = std::find(流落在外.begin(), 流落在外.end(), play);
  if (it == 流落在外.end()) {
    eng::Log::Error("有重复删除剑");
    return;
  }
  流落在外.erase(it);
}

float 蜘蛛花3::Get速度() const {
  auto it = 词条效果.find(词条枚举::飞行速度);
  return it == 词条效果.end() ? 基础速度 : 基础速度 * (1 + static_cast<float>(it->second) / 100.f);
}

void 蜘蛛花3::添加词条(const 武器词条Data& d) {
  Base武器::添加词条(d);
  const float p1 = static_cast<float>(d.参数1) / 100.f, p2 = static_cast<float>(d.参数2) / 100.f,
              p3 = static_cast<float>(d.参数3) / 100.f;
  switch (d.Id) {
    case 1100002:
      // Affects units created from now on, as their life is set at creation.
      角色存活 += p2;
      break;
    case 1100005:
      持续变大 = true;
      最终大小 *= 1 + p1;
      break;
    case 1100006:
      命中减速 = true;
      减速幅度 = p1;
      减速时间 = p2;
      break;
    case 1100007:
      产生蛛之灵 = true;
      产生蛛之灵大小 = p1;
      break;
    case 1100008:
      产生蛛网 = true;
      蛛网速度 = p1;
      蛛网时间 = p2;
      蛛网减速 = p3;
      break;
    default:
      break;
  }
}
