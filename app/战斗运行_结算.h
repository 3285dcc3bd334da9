#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/json/Json.h"

namespace eng {
class GameObject;
}

// The battle runner's hands on the end-of-level windows: it presses the
// real defeat window's buttons (`--defeat-policy revive|giveup`; a revive
// watches the rewarded ad the host script answers) and, once a
// settlement's reward cells have all come in, follows `--settle-policy`:
// quit ends the run there; next presses the next level after a win (the
// retry after a loss) and retry the retry after a loss, then plays on to
// the next settlement, which ends the run; home presses the way home and
// ends the run once the main screen (or, while the game has none, the
// launch scene) is up; replay presses as next does at every settlement and
// never ends the run (it plays until the frames run out). The runner ticks
// it each frame.
// A settle policy "none" (the UI script's) leaves the settlement windows to
// whoever else presses them: only the defeat window is handled.
class 战斗运行结算 {
 public:
  战斗运行结算(std::string 失败策略, std::string 结算策略) : 失败策略_(std::move(失败策略)), 结算策略_(std::move(结算策略)) {}

  void 每帧();

  // What the run saw: "running", "win" or "loss" (the last settlement's).
  std::string result = "running";
  int progress = 0;
  int deaths = 0;
  int revives = 0;
  int settlements = 0;
  // The record the last settlement wrote, read back: level key, progress
  // before and after, first clear, the current chapter.
  eng::Json record;
  // The cells the last settlement granted: kind, item, count.
  eng::Json rewards = eng::Json::array();

 private:
  // Presses the element for one frame; false when it does not show.
  bool 按(const std::string& window, eng::GameObject* g, const char* button);
  void 失败窗口();
  void 结算窗口();
  void 结束();
  std::string 失败策略_;
  std::string 结算策略_;
  bool 按下中_ = false;
  bool 失败开着_ = false;
  bool 已按复活_ = false;
  bool 已按放弃_ = false;
  // Frames since the last press on the defeat window (a refused ad leaves it open).
  int 失败等待_ = 0;
  // The settlement being waited for has been read.
  bool 已读结算_ = false;
  // The policy's one press happened; the next settlement ends the run.
  bool 已继续_ = false;
  bool 回家中_ = false;
  bool 已结束_ = false;
  int 当前关卡_ = -1;
  std::map<int, int> 之前进度_;
};
