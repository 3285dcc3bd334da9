#include "app/战斗运行_走位.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiQuery.h"

namespace {

constexpr int k手指 = 0;

bool 在场(const eng::GameObject* g) { return g && eng::UiQuery::IsActive(g); }

}  // namespace

void 跟随走位::抬起() {
  if (按下_) eng::Input::InjectPointerUp(指尖_, k手指);
  按下_ = false;
}

bool 跟随走位::目标(战场管理& b, eng::Vec2 heroScreen, float& x) {
  float best = std::numeric_limits<float>::max();
  bool found = false;
  auto consider = [&](const eng::GameObject* g) {
    if (!在场(g)) return;
    const eng::Vec2 p = eng::UiQuery::ScreenCenterOf(g);
    // Only what is still coming: above the hero (screen y grows upward).
    if (p.y <= heroScreen.y) return;
    const float dx = p.x - heroScreen.x, dy = p.y - heroScreen.y;
    const float d = dx * dx + dy * dy;
    if (d < best) {
      best = d;
      x = p.x;
      found = true;
    }
  };
  for (龙头* h : b.all龙头) {
    if (!h || !在场(h->gameObject())) continue;
    consider(h->gameObject());
    for (小怪列车* s : h->all列车s) {
      if (!s) continue;
      if (s->车厢归属 && s->车厢归属->死亡()) continue;
      consider(s->gameObject());
    }
  }
  return found;
}

void 跟随走位::每帧() {
  ++帧_;
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  if (!hero || !在场(hero->gameObject()) || hero->死亡状态) {
    抬起();
    return;
  }
  const eng::Vec2 heroScreen = eng::UiQuery::ScreenCenterOf(hero->gameObject());
  const float scale = eng::Context::Current().time().timeScale();
  // While the game stands still (a window is up) a press would not start a
  // drag: the finger comes off and goes down again once play goes on.
  if (scale <= 0 || !hero->是否可以移动) {
    抬起();
    return;
  }
  // The hero's place while the finger holds it (not while the intro or a
  // window stands the game still).
  if (帧_ % k记录间隔 == 0 && 按下_)
    if (auto* log = 战斗日志::当前())
      log->记录("hero", {{"x", 战斗日志::数(hero->transform().position().x)},
                         {"y", 战斗日志::数(hero->transform().position().y)}});
  const eng::Vec2 screen = eng::Screen::size();
  if (screen.x <= 0 || screen.y <= 0) return;
  if (按下_ && !hero->player位移) 抬起();
  if (!按下_) {
    // The finger goes down on the hero.
    指尖_ = heroScreen;
    eng::Input::InjectPointerDown(指尖_, k手指);
    按下_ = true;
    return;
  }
  float x = 0;
  if (!目标(*b, heroScreen, x)) return;
  // The hero moves by the finger's movement times its drag factor.
  const float gain = std::max(hero->moveSpeed * hero->canvasSca * scale, 1e-3f);
  const float dt = std::max(eng::Context::Current().time().unscaledDeltaTime(), 1.f / 240);
  const float maxStep = k手指速度 * screen.x * dt;
  const float step = std::clamp((x - heroScreen.x) / gain, -maxStep, maxStep);
  if (std::abs(step) < 0.01f) return;
  const float next = 指尖_.x + step;
  // A finger at the edge of the glass lifts and goes down again on the hero.
  if (next < 2 || next > screen.x - 2) {
    抬起();
    return;
  }
  指尖_.x = next;
  eng::Input::InjectPointerMove(指尖_, k手指);
}
