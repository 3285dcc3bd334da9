/*
 * 执行 collects the spawn points and starts a wave, provided the cooldown is over and no bullet of
 * the weapon is still out. 发射龙子弹 puts hidden homing bullets on random points, and 龙子弹开始发射 throws a
 * fireball at each in turn, whose landing wakes its bullet. The coroutine and the landing
 * callbacks can outlast the weapon, so they test 存活 before using it.
 */
#include "battle/enemy/龙跟踪多个.h"

#include "battle/dragon/龙头.h"
#include "battle/enemy/小怪跟踪子弹.h"
#include "battle/enemy/龙召唤子弹.h"
#include "battle/hero/Player.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"

龙跟踪多个::~龙跟踪多个() {
  // The handler holds a bare this, so it must leave the hero's table before the weapon is gone.
  if (Player* p = 订阅的主角_.Get()) p->主角死亡订阅.erase(this);
}

void 龙跟踪多个::Init龙的子弹(龙头* 主人, int 武器ID) {
  龙主动触发武器::Init龙的子弹(主人, 武器ID);
  if (Player* old = 订阅的主角_.Get()) old->主角死亡订阅.erase(this);
  if (Player* p = 主角.Get()) {
    p->主角死亡订阅[this] = [this](Player* who) { 清除剩余子弹(who); };
    订阅的主角_.Reset(p);
  }
}

void 龙跟踪多个::清除剩余子弹(Player*) {
  // Walks a copy, so the loop does not depend on what 销毁 does to the weapon's own list.
  const auto live = 基类流落在外;
  for (const auto& r : live)
    if (子弹* b = r.Get(); b && !b->已经销毁) b->销毁();
}

void 龙跟踪多个::执行(const std::string& path) {
  参数路径 = path;
  if (cur冷却 > 0 || Get流落在外() > 0) return;
  固定点.clear();
  if (M1::Window管理器* w = M1::Window管理器::Instance())
    if (M1::CompLayer* layer = w->GetLayer(8))
      for (const auto& c : layer->gameObject()->children()) 固定点.emplace_back(c.get());
  停下攻击();
  cur冷却 = 冷却();
  cur延迟 = 延迟;
  if (cur延迟 <= 0) 龙子弹开始发射();
}

void 龙跟踪多个::发射龙子弹() {
  这一波的发射.clear();
  auto one = [this]() -> 小怪跟踪子弹* {
    小怪跟踪子弹* b = 发射一把剑();
    if (!b) return nullptr;
    if (eng::GameObject* m = 取预警(true)) {
      m->SetParent(b->gameObject(), false);
      b->预警Obj.Set(m);
    }
    return b;
  };
  小怪跟踪子弹* first = one();
  if (!first) return;
  // The first bullet sets the delay and the size of the wave; a wave without it ends here.
  延迟 = first->延迟发射;
  for (int k = 1; k < first->发射数量; ++k) one();
}

小怪跟踪子弹* 龙跟踪多个::发射一把剑() {
  if (固定点.empty()) return nullptr;
  const int k = eng::Context::Current().random().Range(0, static_cast<int>(固定点.size()));
  eng::GameObject* at = 固定点[static_cast<size_t>(k)].Get();
  auto* b = 隐藏子弹<小怪跟踪子弹>(参数路径);
  if (!b) return nullptr;
  b->transform().set_rotation(180);
  if (at) b->transform().set_position(at->transform().position());
  这一波的发射.emplace_back(b);
  return b;
}

void 龙跟踪多个::龙子弹开始发射() { 延迟发射all子弹(this, 存活).Forget(); }

eng::Task<> 龙跟踪多个::延迟发射all子弹(龙跟踪多个* self, std::weak_ptr<char> life) {
  self->开始警告 = false;
  // Kept as a copy because 发射龙子弹 may clear the member during the waits.
  const std::vector<eng::Ref<小怪跟踪子弹>> wave = self->这一波的发射;
  if (wave.empty()) co_return;
  小怪跟踪子弹* first = wave.front().Get();
  const float total = first ? first->龙召唤用时 : 0.f;
  for (const auto& r : wave) {
    self->发射火球子弹(r.Get());
    // The throws spread over half of 龙召唤用时: with 2 seconds and 4 bullets the wait is 2 * 0.5 / 4 =
    // 0.25 seconds.
    co_await Common::异步等待(total * 0.5f / static_cast<float>(wave.size()));
    if (life.expired()) co_return;
  }
}

void 龙跟踪多个::发射火球子弹(小怪跟踪子弹* 目标) {
  if (!目标 || 目标->已经销毁) return;
  auto* fire = 创建并初始化子弹<龙召唤子弹>(目标->龙召唤子弹路径, false);
  eng::Ref<小怪跟踪子弹> target(目标);
  std::weak_ptr<char> life = 存活;
  auto wake = [this, life, target] {
    if (life.expired()) return;
    开始警告 = true;
    if (小怪跟踪子弹* t = target.Get(); t && !t->已经销毁) {
      t->gameObject()->SetActive(true);
      t->预警();
    }
  };
  // Without a fireball nothing would land, so the bullet is woken at once instead of staying
  // hidden.
  if (!fire) {
    wake();
    return;
  }
  eng::GameObject* muzzle = 龙枪口();
  const eng::Vec2 from = muzzle ? muzzle->transform().position() : fire->transform().position();
  Common::抛物 arc;
  arc.SetUp(from, 目标->transform().position());
  fire->transform().set_position(from);
  eng::Ref<龙召唤子弹> f(fire);
  Common::抛物效果2(arc, fire->transform(),
                    [f, wake](eng::GameObject*) {
                      wake();
                      if (f) f->销毁();
                    },
                    目标->最高点偏移, 目标->召唤火球速度);
}
