/*
 * Draws a stage-reward chest from a level row and, on a tap, pays it out or previews it. SetUp has
 * to run first: it keeps the row, the reward id and the parent's refresh callback that the other
 * methods use. Whether the chest is claimed is looked up in the player's list under the key from
 * 序号(), not stored here, so a claim ends by running SetUp again to redraw from the player's data.
 */
#include "lobby/chapter_view/Comp阶段奖励.h"

#include <algorithm>
#include <string>

#include "config/level_tables/关卡配置.h"
#include "core/buttons/GameButton.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/reward_popup/奖励预览栏.h"
#include "startup/host_bridge/GameApp.h"
#include "ui/widgets/Comp红点.h"

ENG_REGISTER_COMPONENT(Comp阶段奖励)

Comp阶段奖励::Comp阶段奖励(const Comp阶段奖励& o)
    : Comp状态(o),
      第几阶段(o.第几阶段),
      红点(场景引用<Comp红点>::ForCopy(o.红点, o)),
      CanvasGroup(场景引用<eng::CanvasGroup>::ForCopy(o.CanvasGroup, o)),
      进度(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.进度, o)) {}

void Comp阶段奖励::Awake() {
  Comp状态::Awake();
  eng::Ref<Comp阶段奖励> self(this);
  if (auto* b = GetComponent<M0::GameButton>())
    b->GetEvent().AddListener([self] {
      if (self) self->点击();
    });
}

// Row 12, stage 2 gives 122; without a row the answer is -1. Keys stay distinct only while a row
// has at most ten stages.
int Comp阶段奖励::序号() const { return curdata ? curdata->关卡序号 * 10 + 第几阶段 : -1; }

namespace {
bool 已领取(int key) {
  const auto& list = User::Instance().Reward序号;
  return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

bool Comp阶段奖励::SetUp(关卡Data* data, bool 需要进度展示, std::function<void()> 父) {
  curdata = data;
  // An empty callback leaves the earlier one in place, which lets 领奖励OnClick redraw through SetUp
  // without losing its parent.
  if (父) 父级刷新 = std::move(父);
  eng::CanvasGroup* group = CanvasGroup.Get(this);
  if (!data) {
    if (group) group->set_alpha(0.f);
    return false;
  }
  if (group) group->set_alpha(1.f);
  // A stage the row has no reward for is logged and left undrawn: the chest is visible, but its
  // state, dot and reward id stay as they were.
  if (第几阶段 >= static_cast<int>(data->奖励s.size())) {
    eng::Log::Error("配置不对：Count" + std::to_string(data->奖励s.size()) + "阶段=" + std::to_string(第几阶段));
    return false;
  }
  对应奖励 = data->奖励s[static_cast<size_t>(第几阶段)];
  int s = 0;
  if (已领取(序号())) {
    s = 2;
  } else {
    const int need = 第几阶段 < static_cast<int>(data->奖励阶段.size()) ? data->奖励阶段[static_cast<size_t>(第几阶段)] : 0;
    const int have = User::Instance().Get关卡进度(data->关卡序号);
    // With a threshold of 60, progress 60 gives state 1, while 59 gives state 0 and the text
    // "60%".
    s = have >= need ? 1 : 0;
    if (s == 0 && 需要进度展示)
      if (auto* t = 进度.Get(this)) {
        t->Set词条ID("{0}%");
        t->Clear参数();
        t->Add参数(need);
        t->刷新();
      }
  }
  State(s);
  if (Comp红点* dot = 红点.Get(this)) {
    eng::Ref<Comp阶段奖励> self(this);
    // The dot judges afresh at each call instead of using the state drawn here, and the Ref makes
    // it answer false once the chest is gone.
    dot->SetShow红点([self] { return self && self->检查奖励红点(); });
  }
  return s == 2;
}

bool Comp阶段奖励::检查奖励红点() const {
  if (!curdata || 已领取(序号())) return false;
  if (第几阶段 >= static_cast<int>(curdata->奖励阶段.size())) return false;
  return User::Instance().Get关卡进度(curdata->关卡序号) >= curdata->奖励阶段[static_cast<size_t>(第几阶段)];
}

void Comp阶段奖励::领奖励OnClick() {
  if (!curdata) return;
  // Below the threshold nothing is granted, whatever the control offered.
  if (!已领取(序号()) && !检查奖励红点()) {
    eng::Log::Info("阶段奖励未达成: " + std::to_string(序号()));
    return;
  }
  UserHelp& help = UserHelp::Instance();
  // Read before the grant so that the report at the end can give the difference: 500 before and
  // 800 after is reported as 300.
  const int before = help.Get货币(货币枚举::金币);
  奖励Help::格子 cells;
  if (奖励Help* grant = 奖励Help::Instance())
    cells = grant->获得关卡阶段奖励(对应奖励, 序号(), 1.f, true, true, curdata->章节);
  if (auto* popup = M1::Window管理器::Instance()->OpenWindow<奖励弹窗>()) popup->SetUp(cells);
  // Redraws this chest before the parent and the event listeners run, so that they find it already
  // up to date.
  SetUp(curdata, true);
  if (父级刷新) 父级刷新();
  auto& bus = M0::MyEvent::Instance();
  bus.DoEvent(M0::EventKey_红点更新);
  User::Instance().及时保存数据(false);
  bus.DoEvent(M0::EventKey_阶段奖励领取);
  const int after = help.Get货币(货币枚举::金币);
  if (auto* app = startup::GameApp::Instance())
    app->自定义资源变化(1, startup::资源变化原因::level_chest, after - before, before, after, 0, 0);
}

void Comp阶段奖励::奖励预览Onclick() {
  if (!curdata) return;
  // The bar is fetched and filled before it is opened; if the window is absent or of another type,
  // nothing opens.
  auto* bar = dynamic_cast<奖励预览栏*>(M1::Window管理器::Instance()->GetWindow("奖励预览栏"));
  if (!bar) return;
  bar->预览奖励(对应奖励, curdata->章节);
  M1::Window管理器::Instance()->OpenWindow("奖励预览栏");
}

void Comp阶段奖励::点击() {
  // Goes by the state the last SetUp drew; progress made since then does not turn a preview into a
  // claim until the chest is redrawn.
  if (state == 1)
    领奖励OnClick();
  else
    奖励预览Onclick();
}
