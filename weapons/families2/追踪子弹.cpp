/*
 * Aims an arrow at a weakened carriage and, when the weapon is a 弓箭手, adjusts its hits by the
 * victim's remaining health. Crit and attack bonuses use the health before the hit; execution and
 * splitting use the health after it.
 */
#include "weapons/families2/追踪子弹.h"

#include <algorithm>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/util/Random.h"
#include "weapons/families2/弓箭手.h"

ENG_REGISTER_COMPONENT(追踪子弹)

namespace {
// A missing carriage or one without maximum life counts as full health.
float 血量比(const 车厢* c) { return c && c->生命 > 0 ? static_cast<float>(c->cur生命) / static_cast<float>(c->生命) : 1.f; }
}  // namespace

void 追踪子弹::Init() {
  子弹::Init();
  寻找目标();
  专属 = 专属武器<弓箭手>();
  分裂子弹 = false;
}

void 追踪子弹::寻找目标() {
  战场管理* b = 战场管理::GetInstance();
  龙头* h = b ? b->随机一个头() : nullptr;
  if (!h) return;
  // Sorted as a copy, so the dragon keeps its own carriage order.
  std::vector<车厢*> cars = h->龙龙车厢;
  std::stable_sort(cars.begin(), cars.end(), [](车厢* a, 车厢* c) { return a->cur生命 < c->cur生命; });
  for (车厢* c : cars)
    if (c && c->All小怪.size() > 1) {
      const int k = eng::Context::Current().random().Range(0, static_cast<int>(c->All小怪.size()));
      目标 = eng::Ref<小怪列车>(c->All小怪[static_cast<size_t>(k)]);
      return;
    }
}

void 追踪子弹::再次改坐标() {
  小怪列车* t = 目标.Get();
  if (!t) return;
  transform().set_localRotation(Common::朝向目标的角度(t->transform().position(), transform().position()));
}

void 追踪子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  if (!车) return;
  const float r = 血量比(车);
  // Saved so that the bonuses below last for this one hit; both values are put back after the base
  // call.
  const float crit = 暴击;
  const int attack = 攻击;
  if (专属) {
    if (专属->加成30 && r < 专属->加成30参数) 暴击 = 1;
    if (专属->加成70 && r < 专属->加成70参数)
      攻击 = static_cast<int>((1 + 专属->加成70伤害加成) * static_cast<float>(attack));
  }
  eng::Ref<车厢> car(车);
  子弹::子弹打中我(怪, 车);
  暴击 = crit;
  攻击 = attack;
  if (分裂子弹 || !专属 || !car) return;
  const float after = 血量比(车);
  if (专属->加成10 && after < 专属->加成10参数 && eng::Context::Current().random().Value() < 专属->斩杀概率) {
    // Deals exactly the life that is left, and the return keeps an execution from also splitting.
    车->受伤(this, 车->cur生命, true, true, false, 0);
    return;
  }
  if (专属->加成50 && after < 专属->加成50参数) {
    分裂数量 = 专属->加成50分裂数量;
    子弹触发分裂<追踪子弹>(路径(), 怪, 车, 0);
  }
}

子弹* 追踪子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* child = 子弹::执行分裂(path, 小怪, 车, 类型);
  if (!child) return nullptr;
  const float share = 专属 ? 专属->加成50分裂伤害 : 1.f;
  // Truncated: a share of 0.5 of an attack of 101 gives 50.
  child->攻击 = static_cast<int>(share * static_cast<float>(攻击));
  // Marked on the finished child, since Init clears the flag; a marked arrow skips the execution
  // and split steps.
  if (auto* a = dynamic_cast<追踪子弹*>(child)) a->分裂子弹 = true;
  return child;
}
