/*
 * Runs a poison sword that flies straight until its first hit, then speeds up and curves toward a
 * segment of another carriage. 打中人 separates the two halves: Rotate does nothing before it is set,
 * and 寻找目标 turns the sword directly only while it is unset. Each hit also adds or renews poison
 * using the weapon's current stats, and may leave a pool.
 */
#include "weapons/families1/毒剑子弹.h"

#include <memory>

#include "battle/buff/中毒Buff.h"
#include "battle/buff/减速buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "weapons/families1/毒剑.h"
#include "weapons/families1/毒液池.h"

ENG_REGISTER_COMPONENT(毒剑子弹)

毒剑子弹::毒剑子弹(const 毒剑子弹& o)
    : 子弹(o),
      携带中毒特效(o.携带中毒特效),
      打中加速(o.打中加速),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间),
      cur转弯时间(o.cur转弯时间) {}

void 毒剑子弹::Init() {
  子弹::Init();
  已经留下毒池 = false;
  穿透 = 9999999;
  寻找目标("");
  打中人 = false;
}

void 毒剑子弹::寻找目标(const std::string& pc) {
  战场管理* field = 战场管理::GetInstance();
  小怪列车* s = nullptr;
  if (field) {
    // With an id given, segments that have no carriage are refused along with those of that
    // carriage.
    s = pc.empty() ? field->找目标()
                   : field->找目标([&pc](小怪列车* x) { return x->车厢归属 && x->车厢归属->唯一ID != pc; });
  }
  if (!s) {
    目标 = eng::Ref<eng::GameObject>();
    return;
  }
  set目标(s->gameObject());
  if (!打中人)
    transform().set_localRotation(Common::朝向目标的角度(s->transform().position(), transform().position()));
}

void 毒剑子弹::子弹运行() {
  子弹::子弹运行();
  if (已经销毁) return;
  Rotate();
}

void 毒剑子弹::Rotate() {
  eng::GameObject* t = 目标.Get();
  // The turn rates are per frame, not per second, so without the time scale test the sword would
  // keep turning while the game is paused.
  if (!t || !打中人 || eng::Context::Current().time().timeScale() <= 0) return;
  Common::旋转找目标换方向(t->transform().position(), transform(), 转弯时间1, 转弯时间2, -1, 满转弯时间, cur转弯时间);
}

void 毒剑子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  auto* w = 专属武器<毒剑>();
  eng::Ref<毒剑子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self) return;
  // The base hit comes first and may have killed the carriage; a dead one gets no poison or slow.
  if (w && 车 && !车->死亡()) {
    int 克制 = 0;
    const int damage = 检查属性克制(static_cast<float>(中毒伤害), 车, 克制);
    // The active poisons held (检查Buff's count without its list).
    int held = 0;
    for (size_t k = 0; k < 车->收到的Buff.大小(); ++k)
      if (const BaseBuff* b = 车->收到的Buff.第(k); b && b->激活 && b->buff名 == "毒剑中毒") ++held;
    // With 毒层数 at 2, the first two hits each add a poison; a third hit while both are active
    // renews instead of adding.
    if (held < w->毒层数) {
      auto poison = BaseBuff::新<中毒Buff>("毒剑中毒");
      poison->伤害 = damage;
      poison->Set克制(克制);
      poison->持续几秒 = w->中毒持续时间;
      poison->间隔伤害 = 中毒间隔;
      poison->可叠加次数 = w->毒层数;
      poison->毒层数 = w->毒层数;
      // The visual is loaded only if the carriage does not show one yet, so stacked poisons share
      // it.
      if (!车->check特效s("毒剑中毒"))
        if (eng::GameObject* model = 携带中毒特效.Get(this)) poison->加载中毒特效(model);
      车->AddBuff(poison);
    } else {
      车->重置Buff<中毒Buff>("毒剑中毒", [&](中毒Buff& e) {
        e.持续几秒 = w->中毒持续时间;
        e.伤害 = damage;
        e.Set克制(克制);
        e.间隔伤害 = 中毒间隔;
        e.冷却重置();
      });
    }
    if (w->中毒减速) {
      auto slow = BaseBuff::新<减速buff>("毒剑减速");
      slow->SetUp(w->减速幅度, w->减速时间);
      slow->可叠加次数 = w->减速层数;
      车->AddBuff(slow);
    }
  }
  // Cleared on every hit, but only the first hit looks for a new target, so after the second hit
  // the sword flies straight on.
  目标 = eng::Ref<eng::GameObject>();
  if (w && 留下毒池 && !已经留下毒池 && 怪 &&
      eng::Context::Current().random().Range(0.f, 1.f) <= w->毒液概率) {
    // Set before the pool is created, so a failed creation also uses up the flight's one pool.
    // Until then each hit rolls again.
    已经留下毒池 = true;
    if (毒液池* pool = w->Get毒液池(毒剑::Get毒液池路径())) {
      pool->携带中毒特效预制体 = eng::Ref<eng::GameObject>(携带中毒特效.Get(this));
      pool->transform().set_position(怪->transform().position());
    }
  }
  if (!打中人) {
    打中人 = true;
    速度 *= 打中加速;
    寻找目标(车 ? 车->唯一ID : std::string());
  }
}
