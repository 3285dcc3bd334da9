/*
 * A beam that sticks to its weapon's owner, opening from zero height to full over 展开时间. A separate
 * timer of 持续时间 destroys it, whether or not the opening has finished.
 */
#include "battle/enemy/小怪脉冲子弹.h"

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(小怪脉冲子弹)

小怪脉冲子弹::小怪脉冲子弹() { 主角子弹 = false; }

小怪脉冲子弹::小怪脉冲子弹(const 小怪脉冲子弹& o)
    : 子弹(o), 持续时间(o.持续时间), 展开时间(o.展开时间) {}

void 小怪脉冲子弹::Init() {
  子弹::Init();
  cur冷却 = 0;
  transform().set_localScale({1, 0});
  eng::Ref<小怪脉冲子弹> self(this);
  // This runs apart from the bullet's own step, so each call checks that the bullet still exists
  // and is not destroyed.
  Common::异步动画by时间(展开时间, [self](float v) {
    if (self && !self->已经销毁) self->transform().set_localScale({1, v});
  }).Forget();
}

void 小怪脉冲子弹::子弹运行() {
  if (已经销毁) return;
  if (我的武器 && 我的武器->主人) transform().set_position(我的武器->主人->transform().position());
  Common::冷却触发事件(持续时间, cur冷却, [this] { 销毁(); }, true);
}

void 小怪脉冲子弹::销毁() { 子弹::销毁(); }
