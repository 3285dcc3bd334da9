/*
 * Shows one activity tier and pays its reward. The owning bar hands it a cell, then the threshold,
 * points and claimed state, then the task id under which the claim is recorded. A click is checked
 * against both the last values shown and the stored record, and the resources gained are reported
 * to the host app by comparing balances before and after.
 */
#include "progression/task_screen/活跃度奖励.h"

#include "config/config_enums.h"
#include "core/persisted_record/存档合并.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(活跃度奖励)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
}

活跃度奖励::活跃度奖励(const 活跃度奖励& o)
    : eng::Component(o),
      奖励UI配置(物体引用::ForCopy(o.奖励UI配置, o)),
      当前外框(物体引用::ForCopy(o.当前外框, o)),
      已领取(物体引用::ForCopy(o.已领取, o)),
      活跃度(场景引用<eng::Text>::ForCopy(o.活跃度, o)),
      奖励按钮(场景引用<M0::GameButton>::ForCopy(o.奖励按钮, o)) {}

void 活跃度奖励::Awake() {
  M0::GameButton* b = 奖励按钮.Get(this);
  // Falls back to a button on the slot's own object when none is assigned.
  if (!b) b = gameObject()->GetComponent<M0::GameButton>();
  eng::Ref<活跃度奖励> self(this);
  if (b)
    b->GetEvent().AddListener([self] {
      if (self) self->领取奖励();
    });
}

// The slot owns the cell it holds, so the cell goes back to the pool before the slot disappears.
void 活跃度奖励::OnDestroy() { 放入格子(nullptr); }

void 活跃度奖励::放入格子(Comp奖励Icon* cell) {
  // Passing the cell already held must not recycle it, since it is about to be shown again.
  if (格子 && 格子 != cell) 格子->回收();
  格子 = cell;
  if (cell)
    if (eng::GameObject* at = 奖励UI配置.Get(this)) cell->gameObject()->SetParent(at, false);
}

void 活跃度奖励::更新奖励(int 活跃, int p, bool 领取状态, 活跃类别 类别, int 奖励Id) {
  当前活跃度 = 活跃;
  玩家活跃度 = p;
  当前领取状态 = 领取状态;
  当前类别 = 类别;
  当前奖励Id = 奖励Id;
  // With a threshold of 20, 30 points show the frame if unclaimed and the mark if claimed, while
  // 10 points show neither.
  if (eng::GameObject* g = 当前外框.Get(this)) g->SetActive(p >= 活跃 && !领取状态);
  if (eng::GameObject* g = 已领取.Get(this)) g->SetActive(p >= 活跃 && 领取状态);
  if (eng::Text* t = 活跃度.Get(this)) t->set_text(std::to_string(活跃));
}

void 活跃度奖励::领取奖励() {
  const bool 日 = 当前类别 == 活跃类别::日活跃;
  Task数据& tasks = Task数据::Instance();
  // The record decides, not the slot's look: a tier is paid once.
  if (玩家活跃度 < 当前活跃度 || 当前领取状态 || tasks.活跃奖励是否领取(任务Id, 日)) return;
  UserHelp& help = UserHelp::Instance();
  // Taken before the grant, since the gain is worked out as a difference. The order must match the
  // second array, and position plus one is the resource number reported.
  const int before[4] = {help.Get货币(货币枚举::金币), help.Get货币(货币枚举::灵玉), help.Get货币(货币枚举::体力),
                         help.一共多少武器碎片()};
  {
    // The tier's mark and its reward reach storage together.
    M1::存档合并 whole;
    if (奖励Help* grant = 奖励Help::Instance()) grant->获得奖励弹出弹窗(当前奖励Id, 1, 奖励来源::奖励配置, 0);
    tasks.Set活跃奖励(任务Id, 日);
    tasks.及时保存数据(true);
  }
  // Blocks a second click at once, without waiting for the bar to refresh the slot.
  当前领取状态 = true;
  if (eng::GameObject* g = 当前外框.Get(this)) g->SetActive(false);
  if (eng::GameObject* g = 已领取.Get(this)) g->SetActive(true);
  const int after[4] = {help.Get货币(货币枚举::金币), help.Get货币(货币枚举::灵玉), help.Get货币(货币枚举::体力),
                        help.一共多少武器碎片()};
  if (startup::GameApp* app = startup::GameApp::Instance())
    for (int i = 0; i < 4; ++i)
      if (after[i] > before[i])
        app->自定义资源变化(i + 1, 日 ? startup::资源变化原因::daily_active : startup::资源变化原因::weekly_active,
                           after[i] - before[i], before[i], after[i]);
}
