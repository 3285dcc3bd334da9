/*
 * Taps through the tutorial overlay with a coroutine that lives as long as the battlefield. Each
 * pass looks the window up again and takes one branch: the sword button first, then an open
 * dialogue, else a frame's wait. Both pressing branches pause in real time and then fetch their
 * element again, since the overlay may have changed or closed meanwhile.
 */
#include "app/战斗运行_引导.h"

#include <string>

#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "lobby/tutorial_view/引导界面.h"

namespace {

// A new player's reading time of one dialogue, and the pause before the
// flying-sword button, in real seconds.
constexpr double k读完 = 2.0;
constexpr double k按飞剑 = 1.0;

引导界面* 引导窗口() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  return wm ? wm->getWindow<引导界面>("引导界面") : nullptr;
}

bool 显示中(eng::GameObject* g) { return g && g->activeInHierarchy(); }

// The dialogue box that a tap closes now, or null.
eng::GameObject* 可点对话框(引导界面& w) {
  for (auto* r : {&w.系统对话框按钮, &w.保安对话框按钮}) {
    eng::Button* b = r->Get(&w);
    // The button must be both interactable and shown; when both boxes qualify, the system one is
    // taken first.
    if (b && b->interactable() && 显示中(b->gameObject())) return b->gameObject();
  }
  return nullptr;
}

// The element is used only before the first await, so the press itself may destroy it. The finger
// stays down for one frame and the task ends a frame after the release.
eng::Task<> 按(eng::GameObject* g) {
  if (auto* log = 战斗日志::当前()) log->记录("press", {{"window", "引导界面"}, {"button", g->name()}});
  eng::Canvas::ForceUpdateCanvases();
  eng::Input::InjectPointerDown(eng::UiQuery::ScreenCenterOf(g), 0);
  co_await eng::NextFrame();
  eng::Input::InjectPointerUp(0);
  co_await eng::NextFrame();
}

eng::Task<> 玩() {
  eng::Ref<战场管理> b(战场管理::GetInstance());
  while (b) {
    eng::Ref<引导界面> w(引导窗口());
    if (!w || !w->显示中()) {
      co_await eng::NextFrame();
      continue;
    }
    if (显示中(w->使用轩辕剑按钮.Get(w.Get()))) {
      // Real seconds pass even while the game's time scale is 0.
      co_await eng::WaitSecondsRealtime(k按飞剑);
      eng::GameObject* sword = w ? w->使用轩辕剑按钮.Get(w.Get()) : nullptr;
      if (显示中(sword)) {
        eng::Task<> press = 按(sword);
        co_await press;
      }
      // Even when nothing was pressed, the wait above has given up the thread, so this loop cannot
      // spin.
      continue;
    }
    if (可点对话框(*w.Get())) {
      co_await eng::WaitSecondsRealtime(k读完);
      eng::GameObject* box = w ? 可点对话框(*w.Get()) : nullptr;
      if (box) {
        eng::Task<> press = 按(box);
        co_await press;
      }
      continue;
    }
    co_await eng::NextFrame();
  }
}

}  // namespace

void 战斗运行引导::开始() {
  if (!战场管理::GetInstance()) return;
  玩().Forget();
}
