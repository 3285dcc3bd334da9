/*
 * Fills the bar's fixed cells from reward rows, places it by the last tap and times its closing. A
 * reward id is first resolved to rows, then takes the same path as rows given directly. 出现 says
 * whether the bar is open and guards the timed close; 首次出现 turns true only when the parking after
 * a close has run.
 */
#include "progression/reward_popup/奖励预览栏.h"

#include "config/level_tables/关卡结算奖励.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "progression/reward_grant/奖励Help.h"
#include "ui/effects/UI动效.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(奖励预览栏)

奖励预览栏::奖励预览栏(const 奖励预览栏& o)
    : BaseWindow(o),
      奖励列表(eng::CopyRefs(o.奖励列表, o)),
      自动关闭(o.自动关闭),
      关闭等待时间(o.关闭等待时间) {}

void 奖励预览栏::预览奖励(int 对应奖励, int 章节) {
  if (!首次出现) return;
  const 关卡结算奖励* t = 关卡结算奖励::Instance();
  if (t) 预览奖励(t->Get奖励内容(对应奖励, 章节, false));
}

void 奖励预览栏::预览奖励(const std::vector<奖励配置::行>& 奖励内容) {
  // A refill restarts the countdown; the older timer would otherwise close the bar too early for
  // the new content.
  if (等待.IsActive()) 等待.Kill(false);
  奖励Help* help = 奖励Help::Instance();
  for (size_t i = 0; i < 奖励列表.size(); ++i) {
    Comp奖励Icon* cell = 奖励列表[i].Get(this);
    if (!cell) continue;
    // With five cells and three rows, cells 3 and 4 are hidden. Rows beyond the number of cells
    // are not shown.
    if (i >= 奖励内容.size() || !奖励内容[i]) {
      cell->gameObject()->SetActive(false);
      continue;
    }
    const 奖励Data& row = *奖励内容[i];
    cell->gameObject()->SetActive(true);
    if (help) help->修改奖励Comp(cell, row.奖励类型, &row, row.Count, row.item, 1);
    cell->执行动画(nullptr);
  }
  eng::Ref<奖励预览栏> self(this);
  if (自动关闭)
    等待 = eng::Tweens::DelayedCall(static_cast<float>(关闭等待时间), [self] {
      if (self) self->关闭奖励预览栏();
    });
  if (!M1::Window管理器::动效())
    if (auto* body = 主体对象())
      if (auto* r = body->GetComponent<eng::RectTransform>()) {
        eng::Vec2 p = UI动效::获取屏幕点击坐标(r);
        r->set_anchoredPosition({p.x, p.y + 60.f});
      }
}

void 奖励预览栏::OpenWindow() {
  eng::Log::Info("打开");
  BaseWindow::OpenWindow();
  出现 = true;
}

void 奖励预览栏::CloseWindow() {
  eng::Log::Info("关闭");
  清除动效();
  if (等待.IsActive()) 等待.Kill(false);
  BaseWindow::CloseWindow();
  出现 = false;
  if (!首次出现) {
    eng::Ref<奖励预览栏> self(this);
    // Parking waits 0.3 seconds after the close. The tween is kept in 停放 so that OnDestroy can
    // cancel it.
    停放 = eng::Tweens::DelayedCall(0.3f, [self] {
             if (!self) return;
             eng::Vec2 p = self->transform().localPosition();
             self->transform().set_localPosition({9999.f, p.y});
             self->gameObject()->SetActive(true);
             self->首次出现 = true;
           });
  }
}

void 奖励预览栏::关闭奖励预览栏() {
  // Closing a bar that is already closed does nothing, so the timer and a manual close may both
  // call this.
  if (出现) CloseWindow();
}

void 奖励预览栏::OnDestroy() {
  if (等待.IsActive()) 等待.Kill(false);
  if (停放.IsActive()) 停放.Kill(false);
  BaseWindow::OnDestroy();
}
