/*
 * Fields spider companions and recycles them when they die. 发射子弹 switches between two timers: with
 * 流落在外 empty it works towards a new squad, otherwise, given the web affix, it throws webs from the
 * companions that are out. A companion is taken from the pool, reset and armed by 新配角, given life
 * and a death callback by 送出小蜘蛛, and taken off the list by 回收弓箭手.
 */
#include "weapons/families2/蜘蛛花2代.h"

#include <algorithm>
#include <memory>

#include "battle/buff/减速buff.h"
#include "battle/buff/时间扣血Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "weapons/families2/I死亡清除.h"
#include "weapons/families2/蛛网.h"
#include "weapons/families2/蛛网子弹.h"
#include "weapons/families2/蜘蛛花3.h"

namespace {
eng::Task<> 派出(蜘蛛花2代* self, int count) {
  for (int j = 0; j < count; ++j) {
    const eng::Vec2 at = self->主人 ? self->主人->transform().position() : eng::Vec2{0, 0};
    if (Player* c = self->新配角(false, at)) self->前往战场并开枪(c);
    // Cleared after each send, so the wait for the next squad counts from the end of the dispatch.
    self->cur冷却 = 0;
    co_await eng::WaitSeconds(0.1f);
  }
  self->cur冷却 = 0;
}
}  // namespace

void 蜘蛛花2代::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  // Nearly full at the start: a cooldown of 5 begins at 4.9, so the first squad does not wait the
  // whole time.
  cur冷却 = 冷却() - 0.1f;
  if (const 武器Data* row = MyData()) {
    蛛网伤害加成 = static_cast<float>(row->参数1) / 100.f;
    角色存活 = static_cast<float>(row->参数2) / 100.f;
    产生蛛网间隔 = static_cast<float>(row->参数3) / 100.f;
  }
  M1::Window管理器* w = M1::Window管理器::Instance();
  蜘蛛花层级 = eng::Ref<M1::CompLayer>(w ? w->GetLayer(3) : nullptr);
}

void 蜘蛛花2代::发射子弹() {
  Base武器::发射子弹();
  if (流落在外.empty()) {
    Common::冷却触发事件(冷却(), cur冷却, [this] {
      eng::Task<> t = 开局2把剑(一次发射数量());
      t.Forget();
    }, false);
  } else if (产生蛛网) {
    Common::冷却触发事件(产生蛛网间隔, 蛛网冷却, [this] { 产生蛛网子弹(0); }, true);
  }
}

eng::Task<> 蜘蛛花2代::开局2把剑(int count) {
  eng::Task<> t = 派出(this, count);
  if (主人) t.BindOwner(主人);
  return t;
}

Player* 蜘蛛花2代::发射一把剑() {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool || !主人) return nullptr;
  Player* c = pool->F创建或加载<Player>(Get子弹路径(), Get子弹路径(), 主人->gameObject()->parent(), false);
  if (c) 流落在外.push_back(c);
  return c;
}

Player* 蜘蛛花2代::新配角(bool small, eng::Vec2 position) {
  Player* c = 发射一把剑();
  if (!c) return nullptr;
  // Pooled companions may keep the scale and buffs of their last use, so both are reset. The
  // weapon comes last because its Init places a small spider's bullet at the holder's position.
  c->transform().set_localScale({1, 1});
  c->transform().set_position(position);
  c->配角 = true;
  c->清除所有buff();
  c->加武器(small ? 32 : 31, this);
  return c;
}

void 蜘蛛花2代::前往战场并开枪(Player* play) {
  if (!play) return;
  // Small spiders skip this and go straight to 送出小蜘蛛, keeping the place where they were spawned.
  if (主人) play->transform().set_position(主人->transform().position());
  送出小蜘蛛(play);
}

void 蜘蛛花2代::送出小蜘蛛(Player* play) {
  auto life = BaseBuff::新<时间扣血Buff>("限时存在");
  life->保险几秒(角色存活);
  play->Set生命值(角色存活);
  play->AddBuff(life);
  play->主角死亡事件 = [this](Player* p) { 回收弓箭手(p); };
  play->发射子弹 = true;
  if (战场管理* b = 战场管理::GetInstance()) b->配角.emplace_back(play);
}

void 蜘蛛花2代::回收弓箭手(Player* play) {
  if (!play) return;
  // Bullets go first, while the weapons that list them can still be reached through the companion.
  for (Base武器* w : play->装备的武器)
    if (auto* c = dynamic_cast<I死亡清除*>(w)) c->死亡清除子弹();
  play->装备的武器.clear();
  play->清除所有buff();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(Get子弹路径(), play->gameObject(), false);
  auto it = std::find(流落在外.begin(), 流落在外.end(), play);
  // Calling erase on end() is undefined, so a companion that is not listed is logged instead.
  if (it == 流落在外.end()) {
    eng::Log::Error("有重复删除剑");
    return;
  }
  流落在外.erase(it);
}

void 蜘蛛花2代::产生蛛网子弹(int) {
  战场管理* field = 战场管理::GetInstance();
  // Loops over a copy, so a change to the list while bullets are made cannot invalidate the
  // iteration.
  for (Player* c : std::vector<Player*>(流落在外)) {
    auto* b = 创建并初始化子弹<蛛网子弹>(蜘蛛花3::Get蛛网子弹路径(), false);
    if (!b || b->已经销毁) continue;
    // The cast drops the fraction: 0.25 of 50 is 12.5 and becomes 12.
    b->攻击 = static_cast<int>(蛛网伤害加成 * static_cast<float>(b->攻击));
    小怪列车* t = field ? field->找目标() : nullptr;
    b->Set目的地(t ? t->transform().position() : Common::GetRandomWorldPositionInScreen(Getui()),
                 c->transform().position());
  }
}

void 蜘蛛花2代::处理攻击事件(车厢* c) {
  // A carriage still slowed is left alone, so hits neither stack nor extend the effect.
  if (!命中减速 || !c || c->收到的Buff.有Buff("蜘蛛花减速")) return;
  auto slow = BaseBuff::新<减速buff>("蜘蛛花减速");
  slow->SetUp(减速幅度, 减速时间);
  c->AddBuff(slow);
}

蛛网* 蜘蛛花2代::Get蛛网() {
  auto* web = 创建并初始化子弹<蛛网>(蜘蛛花3::Get蛛网路径(), false);
  if (!web || web->已经销毁) return nullptr;
  web->攻击 = static_cast<int>(蛛网伤害加成 * static_cast<float>(web->攻击));
  return web;
}

float 蜘蛛花2代::Get速度() const {
  auto it = 词条效果.find(词条枚举::飞行速度);
  return it == 词条效果.end() ? 基础速度 : 基础速度 * (1 + static_cast<float>(it->second) / 100.f);
}

eng::Camera* 蜘蛛花2代::Getui() {
  if (!ui) ui = eng::Ref<eng::Camera>(eng::Camera::main());
  return ui.Get();
}

void 蜘蛛花2代::添加词条(const 武器词条Data& d) {
  Base武器::添加词条(d);
  const float p1 = static_cast<float>(d.参数1) / 100.f, p2 = static_cast<float>(d.参数2) / 100.f,
              p3 = static_cast<float>(d.参数3) / 100.f;
  switch (d.Id) {
    case 1100002:
      角色存活 += p2;
      break;
    case 1100005:
      持续变大 = true;
      // Multiplies, so two growth affixes of 50 give 1.5 and then 2.25.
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
