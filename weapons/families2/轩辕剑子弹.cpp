/*
 * Steers a homing sword through its timed flight. Each frame it replaces a target that is no
 * longer live, turns toward the current one, then counts down its life. Striking any segment of
 * the target's carriage drops the target, so the next frame picks another.
 */
#include "weapons/families2/轩辕剑子弹.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(轩辕剑子弹)

轩辕剑子弹::轩辕剑子弹(const 轩辕剑子弹& o)
    : 子弹(o),
      转弯时间1(o.转弯时间1),
      转弯时间2(o.转弯时间2),
      满转弯时间(o.满转弯时间),
      角度a(场景引用<eng::RectTransform>::ForCopy(o.角度a, o)),
      角度b(场景引用<eng::RectTransform>::ForCopy(o.角度b, o)) {}

// 冷却时间, cur运行 and 转弯相反 are not reset here; the weapon sets them after creating the sword.
void 轩辕剑子弹::Init() {
  子弹::Init();
  穿透 = 999999;
  目标 = nullptr;
  cur转弯时间 = 0;
}

小怪列车* 轩辕剑子弹::活目标() const {
  小怪列车* m = 目标.Get();
  if (!m || !m->gameObject()->activeInHierarchy()) return nullptr;
  const eng::GameObject* area = m->范围.Get(m);
  // A target whose 范围 object is switched off counts as lost, even while the segment itself is
  // active.
  return area && area->activeSelf() ? m : nullptr;
}

void 轩辕剑子弹::子弹运行() {
  子弹::子弹运行();
  if (已经销毁) return;
  if (!活目标()) {
    cur转弯时间 = 0;
    // -1 stays -1, 2 goes back to -1, and 0 or 1 is drawn again.
    if (转弯相反 != -1) 转弯相反 = 转弯相反 == 2 ? -1 : eng::Context::Current().random().Range(0, 2);
    寻找目标();
  }
  Rotate();
  Common::冷却触发事件(冷却时间, cur运行, [this] { 销毁(); }, true);
}

void 轩辕剑子弹::寻找目标() {
  战场管理* b = 战场管理::GetInstance();
  目标 = b ? b->找目标() : nullptr;
}

void 轩辕剑子弹::Rotate() {
  小怪列车* m = 活目标();
  if (!m || eng::Context::Current().time().timeScale() <= 0) return;
  auto [reached, left] = Common::旋转找目标换方向百分比(m->transform().position(), transform(), 转弯时间1, 转弯时间2,
                                                        转弯相反, 满转弯时间, cur转弯时间);
  (void)left;
  if (reached) 转弯相反 = 2;
}

void 轩辕剑子弹::子弹打中我(小怪列车* 怪, 车厢* 车) {
  // The base hit may destroy this sword, so its fields are touched again only if the Ref still
  // holds.
  eng::Ref<轩辕剑子弹> self(this);
  子弹::子弹打中我(怪, 车);
  if (!self || !车) return;
  小怪列车* m = 目标.Get();
  if (m && m->车厢归属 && m->车厢归属->唯一ID == 车->唯一ID) {
    // Struck its target's carriage: a random way round to the next.
    目标 = nullptr;
    cur转弯时间 = 0;
    转弯相反 = eng::Context::Current().random().Range(0, 2);
  }
}

void 轩辕剑子弹::TestAngle() {
  eng::RectTransform* a = 角度a.Get(this);
  if (!a) return;
  // A throwaway ramp timer keeps the test from advancing cur转弯时间.
  float t = 0;
  auto [reached, left] = Common::旋转找目标换方向百分比(a->transform().position(), transform(), 转弯时间1, 转弯时间2,
                                                        转弯相反, 满转弯时间, t);
  eng::Log::Info(std::string("TestAngle: ") + (reached ? "到达" : "未到达") + (left ? " 左" : " 右"));
}
