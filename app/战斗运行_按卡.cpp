/*
 * Presses one card of a choice window with a finger of its own. A press holds the finger down
 * until the next tick lifts it, and no second press starts in between. Choosing does not test
 * whether the card can be reached; that is a separate check for the caller to make first.
 */
#include "app/战斗运行_按卡.h"

#include <cmath>

#include "battle/战斗日志.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "engine/util/Random.h"

战斗运行按卡::~战斗运行按卡() {
  // A press still held at destruction is lifted here, or the finger would stay down.
  if (按下中_) eng::Input::InjectPointerUp(k手指);
}

bool 战斗运行按卡::可按(const eng::GameObject* 卡片) {
  if (!卡片 || !卡片->activeInHierarchy()) return false;
  // Full size up to its canvas (the window's and the card's entrances
  // over), and no element on top of it.
  for (const eng::GameObject* g = 卡片; g && !g->GetComponent<eng::Canvas>(); g = g->parent()) {
    const eng::Vec2 s = g->transform().localScale();
    if (std::abs(s.x - 1.f) > 0.01f || std::abs(s.y - 1.f) > 0.01f) return false;
  }
  return eng::UiQuery::IsReachable(卡片);
}

int 战斗运行按卡::按(const std::vector<eng::GameObject*>& 卡片, const std::string& 策略, const std::string& 窗口) {
  if (按下中_ || 卡片.empty()) return -1;
  int k = -1;
  if (策略 == "first") {
    k = 0;
  } else if (策略 == "random") {
    // Takes one draw from the shared generator, while "first" takes none, so the policy affects
    // later draws of a seeded run.
    k = eng::Context::Current().random().Range(0, static_cast<int>(卡片.size()));
  }
  if (k < 0 || !卡片[static_cast<size_t>(k)]) return -1;
  eng::GameObject* card = 卡片[static_cast<size_t>(k)];
  if (auto* log = 战斗日志::当前()) log->记录("press", {{"window", 窗口}, {"card", k}, {"button", card->name()}});
  // Positions as the next frame will see them.
  eng::Canvas::ForceUpdateCanvases();
  eng::Input::InjectPointerDown(eng::UiQuery::ScreenCenterOf(card), k手指);
  按下中_ = true;
  return k;
}

void 战斗运行按卡::每帧() {
  if (!按下中_) return;
  eng::Input::InjectPointerUp(k手指);
  按下中_ = false;
}
