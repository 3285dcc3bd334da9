/*
 * Answers the chaos choice windows and the slot machine, at most one of them per frame. The tick
 * first lifts a held press, then offers the frame to the opening choice, the chaos choice and the
 * slot machine in that order. They share one wait counter, which goes back to 0 when none of them
 * claims the frame.
 */
#include "app/战斗运行_混沌.h"

#include <vector>

#include "battle/战斗日志.h"
#include "battle_ui/chaos_affix/混沌词条选择界面.h"
#include "battle_ui/slot_machine/老虎机变化界面.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "engine/util/Random.h"

namespace {
bool 显示中(const BaseWindow* w) { return w && w->gameObject()->activeInHierarchy(); }
}  // namespace

void 战斗运行混沌::按(const std::string& window, const std::string& button, float x, float y, int row) {
  if (auto* log = 战斗日志::当前()) {
    eng::Json j = {{"window", window}, {"button", button}, {"policy", 策略_}};
    // Row 0 means the card has no data row, and the field is left out.
    if (row) j["row"] = row;
    log->记录("press", j);
  }
  eng::Input::InjectPointerDown({x, y}, k手指);
  按下中_ = true;
}

bool 战斗运行混沌::选择(const std::string& 名字) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  混沌词条选择界面* w = wm ? wm->getWindow<混沌词条选择界面>(名字) : nullptr;
  if (!显示中(w) || w->已选择() || w->关闭中()) return false;
  // Returning true claims the frame while waiting, which keeps the counter running. The first
  // eleven frames only count and the twelfth acts; if the window stays open, the next press comes
  // 13 frames later, one for the release and twelve of waiting.
  if (++等待_ < k等待帧) return true;
  等待_ = 0;
  std::vector<eng::GameObject*> cards;
  for (auto& g : w->显示词条Pool)
    if (g && g->activeInHierarchy()) cards.push_back(g.Get());
  if (策略_ == "none" || cards.empty()) {
    if (auto* log = 战斗日志::当前())
      log->记录("panel", {{"what", "chaos choice"}, {"window", 名字}, {"policy", 策略_}, {"choice", 0}});
    w->CloseWindow();
    return true;
  }
  size_t k = 0;
  // Any policy other than "none" and "random" keeps index 0, the first active card.
  if (策略_ == "random") k = static_cast<size_t>(eng::Context::Current().random().Range(0, static_cast<int>(cards.size())));
  const int row = k < w->随机3.size() && w->随机3[k] ? w->随机3[k]->Id : 0;
  eng::Canvas::ForceUpdateCanvases();
  const eng::Vec2 c = eng::UiQuery::ScreenCenterOf(cards[k]);
  按(名字, cards[k]->name(), c.x, c.y, row);
  return true;
}

bool 战斗运行混沌::老虎机() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  static const std::string 名字("老虎机变化界面");
  老虎机变化界面* w = wm ? wm->getWindow<老虎机变化界面>(名字) : nullptr;
  // State 2 needs no more presses, and under "none" the machine is left alone, unlike the choice
  // windows, which get closed.
  if (!显示中(w) || w->老虎机状态 == 2 || 策略_ == "none") return false;
  if (++等待_ < k等待帧) return true;
  等待_ = 0;
  eng::GameObject* body = w->主体对象();
  if (!body) return false;
  eng::Canvas::ForceUpdateCanvases();
  const eng::Vec2 c = eng::UiQuery::ScreenCenterOf(body);
  // State 0 is logged as "skip" and any other state reaching here as "apply"; the press itself is
  // the same.
  按("老虎机变化界面", w->老虎机状态 == 0 ? "skip" : "apply", c.x, c.y);
  return true;
}

void 战斗运行混沌::每帧() {
  // A press lasts one frame.
  if (按下中_) {
    eng::Input::InjectPointerUp(k手指);
    按下中_ = false;
    return;
  }
  // The names made once: a text made from a literal every frame allocates.
  static const std::string 开局(混沌词条选择界面::开局窗口名), 混沌("混沌词条选择界面");
  if (选择(开局)) return;
  if (选择(混沌)) return;
  if (老虎机()) return;
  等待_ = 0;
}
