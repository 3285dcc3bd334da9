/*
 * Shows one stage chest of a level and pays it out. SetUp derives the state from the player
 * record: 2 claimed, 1 reached, 0 not yet. A press claims in state 1 and opens the reward preview
 * otherwise. A claim reads the state again, grants, redraws, then tells the parent row and the
 * event listeners.
 */
#include "lobby/level_select/总览阶段宝箱.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/window_manager/Window管理器.h"
#include "lobby/level_select/Comp关卡总览选择.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励弹窗.h"
#include "progression/reward_popup/奖励预览栏.h"
#include "startup/host_bridge/GameApp.h"

ENG_REGISTER_COMPONENT(总览阶段宝箱)

void 总览阶段宝箱::Awake() {
  if (!按钮.Get(this)) 按钮.Set(GetComponent<M0::GameButton>());
  if (M0::GameButton* b = 按钮.Get(this))
    b->GetEvent().AddListener([this] {
      if (State() == 1) {
        领奖励OnClick();
      } else {
        奖励预览Onclick();
      }
    });
}

bool 总览阶段宝箱::SetUp(const std::shared_ptr<关卡Data>& data, bool, Comp关卡总览选择* 父, int) {
  curdata = data;
  // A null parent keeps the one set earlier, which lets the claim below call SetUp again without
  // naming it.
  if (父) 父级关卡 = 父;
  auto* group = GetComponent<eng::CanvasGroup>();
  if (!data) {
    if (group) group->set_alpha(0);
    return false;
  }
  if (group) group->set_alpha(1);
  if (第几阶段 < 0 || static_cast<size_t>(第几阶段) >= data->奖励s.size()) {
    eng::Log::Error("配置不对：Count" + std::to_string(data->奖励s.size()) + "阶段=" + std::to_string(第几阶段));
    return false;
  }
  对应奖励 = data->奖励s[static_cast<size_t>(第几阶段)];
  User& u = User::Instance();
  // Level 12, stage 1 gives key 121, the same form the claim hands to the grant.
  const int key = data->关卡序号 * 10 + 第几阶段;
  if (std::find(u.Reward序号.begin(), u.Reward序号.end(), key) != u.Reward序号.end()) {
    State(2);
  } else {
    const size_t i = static_cast<size_t>(第几阶段);
    // With thresholds 30, 60, 100 and a progress of 60, stage 1 needs 60 and is claimable, while
    // stage 2 is not. A stage without a threshold needs 100.
    const int need = i < data->奖励阶段.size() ? data->奖励阶段[i] : 100;
    State(u.Get关卡进度(data->关卡序号) >= need ? 1 : 0);
  }
  return State() == 2;
}

void 总览阶段宝箱::领奖励OnClick() {
  if (!curdata) return;
  // Re-read first: only a reached, unclaimed stage grants.
  SetUp(curdata, true, nullptr, 0);
  if (State() != 1) return;
  // A copy of the shared pointer keeps this level's data alive, and the steps below on the same
  // level, even if curdata changes during the grant.
  const std::shared_ptr<关卡Data> row = curdata;
  UserHelp& help = UserHelp::Instance();
  // Gold is read before and after the grant, and the difference is what gets reported at the end.
  const int before = help.Get货币(货币枚举::金币);
  auto cells = 奖励Help::Instance()->获得关卡阶段奖励(对应奖励, row->关卡序号 * 10 + 第几阶段, 1, true, true, row->章节);
  if (M1::Window管理器* wm = M1::Window管理器::Instance())
    if (auto* popup = wm->OpenWindow<奖励弹窗>()) popup->SetUp(cells);
  SetUp(row, true, nullptr, 0);
  if (父级关卡) 父级关卡->阶段全通判断();
  M0::MyEvent::Instance().DoEvent(M0::EventKey_红点更新);
  User::Instance().及时保存数据(false);
  // Sent after the grant and the save, so the chapter cells that listen recount their rows from
  // the updated record.
  M0::MyEvent::Instance().DoEvent(M0::EventKey_阶段奖励领取);
  const int after = help.Get货币(货币枚举::金币);
  if (startup::GameApp* app = startup::GameApp::Instance())
    app->自定义资源变化(1, startup::资源变化原因::level_chest, after - before, before, after, 0, 0);
}

void 总览阶段宝箱::奖励预览Onclick() {
  if (!curdata) return;
  M1::Window管理器* wm = M1::Window管理器::Instance();
  auto* bar = wm ? wm->GetWindow<奖励预览栏>("奖励预览栏") : nullptr;
  if (!bar) return;
  bar->预览奖励(对应奖励, curdata->章节);
  bar->OpenWindow();
}
