/*
 * Notes the power on opening, then compares it with the current power and shows the difference for
 * a limited time. Each comparison that finds a change restarts the countdown that Update runs down
 * to close the popup.
 */
#include "battle_ui/battle_popups/战斗力提示.h"

#include "battle/neighbours/battle_ui/图片数值.h"
#include "battle_ui/neighbours/战斗力提示接口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/Image.h"
#include "player/Task数据.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(战斗力提示)

战斗力提示::战斗力提示(const 战斗力提示& o)
    : 通用提示(o),
      上升(场景引用<eng::Image>::ForCopy(o.上升, o)),
      下降(场景引用<eng::Image>::ForCopy(o.下降, o)),
      值(场景引用<图片数值>::ForCopy(o.值, o)),
      展示时间(o.展示时间) {}

void 战斗力提示::OpenWindow() {
  // Opening only notes the power before the change; a popup still showing
  // an earlier change stays.
  战斗力 = UserHelp::Instance().战斗力();
  if (cur展示时间 > 0) return;
  isOpen = false;
  gameObject()->SetActive(false);
}

void 战斗力提示::比较战斗力() {
  const int a = UserHelp::Instance().战斗力();
  if (a == 战斗力) return;
  const int old = 战斗力;
  // The base version is called directly: this class's own OpenWindow would overwrite the noted
  // power and could hide the popup again.
  if (!isOpen || !gameObject()->activeSelf()) BaseWindow::OpenWindow();
  cur展示时间 = 展示时间;
  auto alpha = [](eng::Image* i, bool on) {
    if (!i) return;
    eng::Color c = i->color();
    c.a = on ? 1.f : 0.f;
    i->set_color(c);
  };
  // Going from 100 to 120 makes the up arrow opaque and the down arrow transparent.
  alpha(上升.Get(this), a > old);
  alpha(下降.Get(this), a < old);
  if (图片数值* v = 值.Get(this)) v->设置数值(a, a > old);
  auto& report = eng::Seam<战斗力提示接口>::Get();
  if (a > old) report.更新任务进度(10016, a);
  // The new power becomes the baseline, so a second comparison without a change in between returns
  // early.
  战斗力 = a;
  Task数据::Instance().添加每日任务进度("角色战力达到{0}", a);
  report.装备界面战斗力(a);
}

void 战斗力提示::Update() {
  if (cur展示时间 <= 0) return;
  // Real time: the popup closes while the game is paused too.
  cur展示时间 -= eng::Context::Current().time().unscaledDeltaTime();
  if (cur展示时间 <= 0) CloseWindow();
}
