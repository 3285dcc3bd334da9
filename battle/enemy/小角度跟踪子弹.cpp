/*
 * A bullet that faces the hero at Init and then bends toward it step by step. The target is looked
 * up once per flight, so a bullet that starts without a hero gets no steering.
 */
#include "battle/enemy/小角度跟踪子弹.h"

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"

ENG_REGISTER_COMPONENT(小角度跟踪子弹)

小角度跟踪子弹::小角度跟踪子弹() { 主角子弹 = false; }

小角度跟踪子弹::小角度跟踪子弹(const 小角度跟踪子弹& o)
    : 子弹(o), 转弯时间1(o.转弯时间1), 转弯时间2(o.转弯时间2), 满转弯时间(o.满转弯时间), 延迟(o.延迟) {}

void 小角度跟踪子弹::Init() {
  子弹::Init();
  cur转弯时间 = 0;
  战场管理* b = 战场管理::GetInstance();
  Player* p = b ? b->主角.Get(b) : nullptr;
  目标.Reset(p ? p->gameObject() : nullptr);
  if (p) transform().set_rotation(Common::朝向目标的角度(p->transform().position(), transform().position()));
}

void 小角度跟踪子弹::子弹运行() {
  子弹::子弹运行();
  // The base step has already run here; a stopped clock suspends just the turning and its
  // build-up.
  if (已经销毁 || eng::Context::Current().time().timeScale() <= 0) return;
  if (eng::GameObject* t = 目标.Get())
    Common::旋转找目标换方向百分比(t->transform().position(), transform(), 转弯时间1, 转弯时间2, 1, 满转弯时间, cur转弯时间);
}
