/*
 * Plays the second dungeon through its HUD as one detached coroutine that loops while the
 * battlefield exists. Each pass idles frame by frame until the wave is ready, drags its tokens one
 * at a time to a slot, then presses fire. Objects may vanish during an await, so the loop holds
 * them in Refs and tests them again afterwards.
 */
#include "app/战斗运行_副本2.h"

#include <string>
#include <vector>

#include "battle/战场管理.h"
#include "battle/战场类型.h"
#include "battle/战斗日志.h"
#include "battle_ui/hud/战场Ui.h"
#include "battle_ui/merge_tokens/合成子弹.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"

namespace {

void 记按(const std::string& button, const std::string& to = "") {
  auto* log = 战斗日志::当前();
  if (!log) return;
  eng::Json j = {{"window", "战场Ui"}, {"button", button}};
  if (!to.empty()) j["to"] = to;
  log->记录("press", j);
}

eng::Vec2 中心(eng::GameObject* g) {
  eng::Canvas::ForceUpdateCanvases();
  return eng::UiQuery::ScreenCenterOf(g);
}

// The slot a token goes to: one of its level first, else a free one.
合成子弹* 目标(战场Ui& hud, const 合成子弹& t) {
  合成子弹* free = nullptr;
  for (const auto& r : hud.all副本子弹) {
    合成子弹* s = r.Get(&hud);
    if (!s) continue;
    // A merge wins over a free slot wherever it stands: for a level 2 token and slots at levels 0,
    // 3, 2 the third is returned. A slot already at MaxLevel is passed over.
    if (s->Level == t.Level && s->Level < s->MaxLevel) return s;
    if (!free && s->Level == 0) free = s;
  }
  return free;
}

// A turn may start when the mask is absent or inactive and the wave is non-empty with all its
// tokens active; a half-shown wave has to wait.
bool 可下一回合(战场Ui& hud) {
  eng::GameObject* mask = hud.副本2掩码.Get(&hud);
  if (mask && mask->activeSelf()) return false;
  if (hud.一波补充子弹.empty()) return false;
  for (合成子弹* t : hud.一波补充子弹)
    if (!t || !t->gameObject()->activeInHierarchy()) return false;
  return true;
}

eng::Task<> 玩() {
  eng::Ref<战场管理> b(战场管理::GetInstance());
  while (b) {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    eng::Ref<战场Ui> hud(wm ? wm->getWindow<战场Ui>("战场Ui") : nullptr);
    // A window standing the game still (the revive offer) is on top: a
    // player taps it, not the wheel under it.
    const bool paused = eng::Context::Current().time().timeScale() == 0.f;
    if (!hud || paused || !可下一回合(*hud.Get())) {
      co_await eng::NextFrame();
      continue;
    }
    // Drag each token of the wave.
    std::vector<eng::Ref<合成子弹>> wave;
    // The wave is copied because the drags take many frames, during which the HUD may change its
    // own list.
    for (合成子弹* t : hud->一波补充子弹) wave.emplace_back(t);
    for (auto& t : wave) {
      if (!t || !hud || !t->gameObject()->activeInHierarchy()) continue;
      // Chosen afresh for each token, so the levels left by the previous drop count.
      合成子弹* slot = 目标(*hud.Get(), *t.Get());
      if (!slot) continue;
      const eng::Vec2 from = 中心(t->gameObject());
      const eng::Vec2 to = 中心(slot->gameObject());
      记按(t->gameObject()->name(), slot->gameObject()->name());
      eng::Input::InjectPointerDown(from, 0);
      co_await eng::NextFrame();
      for (int k = 1; k <= 5; ++k) {
        // Five steps of a fifth each: from x 100 to 200 the finger passes 120, 140, 160, 180 and
        // 200. The cast avoids integer division, which would give 0 until the last step.
        eng::Input::InjectPointerMove(eng::Vec2::Lerp(from, to, static_cast<float>(k) / 5), 0);
        co_await eng::NextFrame();
      }
      eng::Input::InjectPointerUp(0);
      co_await eng::NextFrame();
    }
    if (!hud || !b) co_return;
    eng::GameObject* fire = hud->开枪按钮.Get(hud.Get());
    // Without a fire button the whole player ends, not just this turn.
    if (!fire) co_return;
    记按(fire->name());
    eng::Input::InjectPointerDown(中心(fire), 0);
    co_await eng::NextFrame();
    eng::Input::InjectPointerUp(0);
    co_await eng::NextFrame();
    // The fire button covered the HUD: wait for the next wave.
    co_await eng::NextFrame();
  }
}

}  // namespace

void 战斗运行副本2::开始() {
  战场管理* b = 战场管理::GetInstance();
  if (!b || b->Type != 战场类型::副本2) return;
  玩().Forget();
}
