/*
 * Offers a revive while the battle stands still and routes the three buttons to their outcomes.
 * Awake connects the buttons once, OpenWindow starts the button's pulse and the pause, and
 * CloseWindow ends both. Giving up and going home close the window at once, while reviving closes
 * it only from the ad's success callback. 暂停中_ ties each release of the pause to an earlier open.
 */
#include "battle_ui/defeat/失败界面.h"

#include "battle/战场管理.h"
#include "battle_ui/settlement/结算出口.h"
#include "battle_ui/settlement/结算界面.h"
#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "startup/ads/广告Help.h"
#include "startup/host_bridge/JsHelp.h"
#include "ui/widgets/进度条.h"

ENG_REGISTER_COMPONENT(失败界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;

float 战场倍数() {
  战场管理* b = 战场管理::GetInstance();
  return b ? b->游戏倍数 : 1.f;
}
}  // namespace

// The pulse and the pause flag are left out, so a copy starts still and unpaused.
失败界面::失败界面(const 失败界面& o)
    : BaseWindow(o),
      剩余次数(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.剩余次数, o)),
      复活按钮(物体引用::ForCopy(o.复活按钮, o)),
      GameProcess(场景引用<进度条>::ForCopy(o.GameProcess, o)),
      放弃按钮(物体引用::ForCopy(o.放弃按钮, o)),
      主页按钮(物体引用::ForCopy(o.主页按钮, o)) {}

void 失败界面::Awake() {
  eng::Ref<失败界面> self(this);
  auto wire = [&](const 物体引用& r, void (失败界面::*fn)()) {
    eng::GameObject* g = r.Get(this);
    if (!g) return;
    auto press = [self, fn] {
      if (self) (self.Get()->*fn)();
    };
    // A GameButton takes precedence; the plain Button is used only where there is none.
    if (auto* gb = g->GetComponent<M0::GameButton>()) {
      gb->GetEvent().AddListener(press);
    } else if (auto* b = g->GetComponent<eng::Button>()) {
      b->onClick.AddListener(press);
    }
  };
  wire(复活按钮, &失败界面::游戏复活);
  wire(放弃按钮, &失败界面::返回游戏放弃复活);
  wire(主页按钮, &失败界面::返回主页);
}

// The pulse loops without end, so it must be stopped before its target goes.
void 失败界面::OnDestroy() { 脉冲_.Kill(false); }

void 失败界面::设置剩余次数(int count) {
  ZanvLocalization::本地化组件txt* t = 剩余次数.Get(this);
  if (!t) return;
  t->Set词条ID("{0}/3");
  // Cleared first so that {0} takes the new number and not one from an earlier call; a count of 1
  // shows "2/3".
  t->Clear参数();
  t->Add参数(3 - count, false);
  t->刷新();
}

void 失败界面::OpenWindow() {
  BaseWindow::OpenWindow();
  eng::GameObject* pulse = 复活按钮.Get(this);
  脉冲_.Kill(false);
  if (pulse) {
    // Back to full size first, or a pulse stopped halfway would become the new starting size.
    pulse->transform().set_localScale({1, 1});
    if (M1::Window管理器::动效())
      脉冲_ = eng::DOScale(pulse->transform(), 1.05f, 0.8f)
                  .SetEase(eng::Ease::InOutSine)
                  .SetLoops(-1, eng::LoopType::Yoyo)
                  .SetUpdate(true);
  }
  if (进度条* bar = GameProcess.Get(this)) {
    战场管理* b = 战场管理::GetInstance();
    bar->Set进度(b ? b->get进度().second : 0, 100);
  }
  暂停中_ = true;
  M0::Boot::Instance()->SetTime0(暂停键, 0);
}

void 失败界面::CloseWindow() {
  BaseWindow::CloseWindow();
  脉冲_.Kill(false);
  if (eng::GameObject* pulse = 复活按钮.Get(this)) pulse->transform().set_localScale({1, 1});
  // A close without an open before it leaves the battle's speed alone.
  if (!暂停中_) return;
  暂停中_ = false;
  M0::Boot::Instance()->SetTime0(暂停键, 战场倍数());
}

void 失败界面::游戏复活() {
  eng::Ref<失败界面> self(this);
  auto revived = [self] {
    // The ad answers later: if the window is gone by then, nothing is revived.
    if (!self) return;
    self->CloseWindow();
    战场管理* b = 战场管理::GetInstance();
    if (!b) return;
    b->复活(true);
    if (const 关卡Data* row = b->Cur关卡Data) {
      // Chapters are reported from 0: chapter 1 sends 0 and chapter 25 sends 24.
      if (row->Id <= 9999 && row->难度 == "普通" && row->章节 <= 25)
        startup::JsHelp::Js打点(startup::龙打点::普通难度复活广告, row->章节 - 1);
      startup::JsHelp::Js打点呆参数(startup::龙打点::统计复活广告使用, 0, {{"Level", row->关卡序号}});
    }
  };
  // A failed or refused ad leaves the offer open and the battle paused.
  startup::广告Help::Instance().播放广告(广告目的::失败复活, revived, nullptr, 广告时效::一局游戏);
}

void 失败界面::返回游戏放弃复活() {
  CloseWindow();
  战场管理* b = 战场管理::GetInstance();
  if (!b) return;
  // Any negative 副本Id is passed on as -1, while 0 and above go through unchanged.
  if (b->副本Id < 0) {
    结算界面::打开并结算(false, -1);
  } else {
    结算界面::打开并结算(false, b->副本Id);
  }
}

void 失败界面::返回主页() {
  CloseWindow();
  结算出口::回主界面 r;
  战场管理* b = 战场管理::GetInstance();
  r.目标 = b ? b->Cur关卡Data : nullptr;
  // Reads the target set just above: no level, or an Id from 10000 on, asks for the latest
  // chapter.
  r.最新章节 = !r.目标 || r.目标->Id > 9999;
  结算出口::开始(std::move(r));
}
