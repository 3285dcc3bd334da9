/*
 * Runs a dragon skill in two phases. 执行 stops the head, lets the derived class prepare bullets in
 * 发射龙子弹 and starts the warning time; 发射子弹 counts that time down and calls 龙子弹开始发射. The static
 * helpers lend markers from a pool and take them back when a bullet is destroyed, without needing
 * the weapon.
 */
#include "battle/enemy/龙主动触发武器.h"

#include <cmath>

#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/anim/Animator.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

void 龙主动触发武器::Init龙的子弹(龙头* 主人, int 武器ID) {
  // There is no minion owner; the head is kept in 龙 instead.
  Init敌人子弹(nullptr, 武器ID);
  龙.Reset(主人);
  战场管理* b = 战场管理::GetInstance();
  if (主人 && 主人->龙配置) {
    const int a = 主人->龙配置->子弹攻击;
    // The level's scaling is cut to a whole number; without level data the row's attack is used as
    // it is.
    攻击力 = static_cast<int>(std::trunc(b && b->Cur关卡Data ? b->Cur关卡Data->攻击力加倍(a) : static_cast<float>(a)));
    属性 = 主人->龙配置->属性;
  }
  主角.Reset(b ? b->主角.Get(b) : nullptr);
}

void 龙主动触发武器::执行(const std::string& path) {
  参数路径 = path;
  // A refused run has still replaced 参数路径.
  if (cur冷却 > 0) return;
  // Must precede the next lines: it calls 发射龙子弹, where a skill sets 延迟, and reading 延迟 earlier
  // would give the previous run's value.
  停下攻击();
  cur冷却 = 冷却();
  cur延迟 = 延迟;
  eng::Log::Info("cur延迟 === " + std::to_string(cur延迟));
  // Without a warning time the launch happens here, since the countdown in 发射子弹 acts just on a
  // positive value.
  if (cur延迟 <= 0) 龙子弹开始发射();
}

void 龙主动触发武器::停下攻击() {
  龙头* head = 龙.Get();
  if (!head) {
    发射龙子弹();
    return;
  }
  // Cleared before the animation starts, because its end callback may come at once; clearing it
  // afterwards would leave the head standing.
  head->开始移动 = false;
  发射龙子弹();
  eng::Ref<龙头> h(head);
  // Without an animated head the strike ends at once and the head moves on.
  head->Play动画攻击([h] {
    if (h) h->开始移动 = true;
  });
}

void 龙主动触发武器::发射子弹() {
  Base武器::发射子弹();
  // A delay of 0.6 with frames of 0.25 goes 0.35, 0.10, -0.15 and launches on the third. The value
  // then stays at or below zero, so the launch does not repeat.
  if (cur延迟 > 0) {
    cur延迟 -= eng::Context::Current().time().deltaTime();
    if (cur延迟 <= 0) 龙子弹开始发射();
  }
}

void 龙主动触发武器::开始预警(eng::Animator* 预警, int index) {
  if (!预警) return;
  eng::GameObject* g = 预警->gameObject();
  if (index == -1) {
    g->SetActive(false);
  } else if (index == 0) {
    // Stopping freezes the marker's animation but leaves it visible.
    开始警告 = false;
    预警->set_enabled(false);
  } else if (index == 1) {
    g->SetActive(true);
    预警->set_enabled(true);
    开始警告 = true;
  }
  g->transform().set_position(主角位置());
}

void 龙主动触发武器::子弹回收(子弹* z) { 还子弹预警(z); }

void 龙主动触发武器::还子弹预警(子弹* z) {
  if (!z) return;
  if (eng::GameObject* m = z->预警Obj.Get(z)) 还预警(m);
  // Forgetting the marker keeps a second call from returning it to the pool twice.
  z->预警Obj.Set(nullptr);
}

eng::Vec2 龙主动触发武器::主角位置() const {
  if (Player* p = 主角.Get()) return p->transform().position();
  战场管理* b = 战场管理::GetInstance();
  Player* p = b ? b->主角.Get(b) : nullptr;
  return p ? p->transform().position() : eng::Vec2{0, 0};
}

eng::GameObject* 龙主动触发武器::取预警(bool 隐藏) {
  战场管理* b = 战场管理::GetInstance();
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!b || !pool || b->预警.empty()) return nullptr;
  eng::GameObject* tpl = b->预警.front().Get(b);
  if (!tpl) return nullptr;
  eng::GameObject* g = pool->F创建<eng::GameObject>("预警", tpl, tpl->parent(), 隐藏);
  // A reused marker may still carry a scale from its last use.
  if (g) g->transform().set_localScale({1, 1});
  return g;
}

void 龙主动触发武器::还预警(eng::GameObject* marker) {
  if (!marker) return;
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收("预警", marker, false);
}

void 龙主动触发武器::放到龙头(子弹* b) const {
  龙头* h = 龙.Get();
  if (!b || !h) return;
  eng::Image* look = h->龙头形象.Get(h);
  b->transform().set_position(look ? look->transform().position() : h->transform().position());
}

eng::GameObject* 龙主动触发武器::龙枪口() const {
  龙头* h = 龙.Get();
  return h ? h->枪口.Get(h) : nullptr;
}

void 龙主动触发武器::装上子弹回收(子弹* z) {
  if (!z) return;
  std::function<void(子弹*)> before = std::move(z->子弹基类销毁回调);
  // Captures the earlier callback but no weapon, so it still works once the skill is gone.
  z->子弹基类销毁回调 = [before = std::move(before)](子弹* gone) {
    还子弹预警(gone);
    if (before) before(gone);
  };
}

void 龙主动触发武器::藏起(子弹* b) {
  if (b && !b->已经销毁) b->gameObject()->SetActive(false);
}
