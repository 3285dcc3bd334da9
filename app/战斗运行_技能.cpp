/*
 * Uses the listed guard skills in order, one per interval of game time. The per-frame tick prefers
 * a press of the HUD button and falls back to running the hero's skill directly. A press spans two
 * ticks: one puts the finger down, the next lifts it.
 */
#include "app/战斗运行_技能.h"

#include "battle/hero/Player.h"
#include "battle/weapon/保安技能工厂.h"
#include "battle/weapon/保安武器.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "battle_ui/hud/主动技能.h"
#include "battle_ui/hud/战场Ui.h"
#include "core/window_manager/Window管理器.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"

// The factory is the only list of valid names: a name is known when it can create a skill for it.
bool 战斗运行技能::已知(const std::string& 名字) { return 保安技能工厂::创建(名字) != nullptr; }

// Only puts the finger down; the caller must lift it on the next frame, as 每帧 does when this
// returns true.
bool 战斗运行技能::按下(const std::string& 名字) {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  战场Ui* hud = wm ? wm->getWindow<战场Ui>("战场Ui") : nullptr;
  if (!hud) return false;
  for (const auto& r : hud->List系统技能) {
    主动技能* button = r.Get(hud);
    if (!button || !button->gameObject()->activeInHierarchy() || button->GetCur武器Type() != 名字) continue;
    if (auto* log = 战斗日志::当前())
      log->记录("press", {{"window", "战场Ui"}, {"button", button->gameObject()->name()}, {"skill", 名字}});
    eng::Canvas::ForceUpdateCanvases();
    eng::Input::InjectPointerDown(eng::UiQuery::ScreenCenterOf(button->gameObject()), 0);
    return true;
  }
  return false;
}

bool 战斗运行技能::使用(const std::string& 名字) {
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  if (!hero) return false;
  for (保安武器* s : hero->主动技能)
    if (s && s->技能名() == 名字) {
      s->动画执行(nullptr, true);
      return true;
    }
  eng::Log::Info("没有保安技能: " + 名字);
  return false;
}

void 战斗运行技能::每帧() {
  // A press lasts one frame.
  if (按下中_) {
    eng::Input::InjectPointerUp(0);
    按下中_ = false;
    return;
  }
  // Tested after the release above, so the press for the last name is still lifted.
  if (下一个_ >= 名字_.size()) return;
  战场管理* b = 战场管理::GetInstance();
  Player* hero = b ? b->主角.Get(b) : nullptr;
  // Before the intro is over the hero holds no skills yet.
  if (!hero || hero->主动技能.empty()) return;
  const auto& t = eng::Context::Current().time();
  计时_ += t.deltaTime();
  if (计时_ < k间隔) return;
  // Keeps the remainder so that late frames do not add up: a timer at 5.01 restarts from 0.01.
  计时_ -= k间隔;
  // The HUD's button when it shows (past level 30), else the skill itself.
  const std::string& n = 名字_[下一个_++];
  按下中_ = 按下(n);
  if (!按下中_) 使用(n);
}
