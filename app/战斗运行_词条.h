#pragma once

#include <string>
#include <vector>

#include "app/战斗运行_按卡.h"

class BaseWindow;

// The battle runner's `--affix-policy` in the real affix choice window:
// once an offer's cards have come in, `first` presses the first card,
// `random` a seeded random one (through 战斗运行按卡), `none` closes the
// window unchosen. Each offer that shows cards counts as a panel and logs
// one line {"panel": "affix choice", policy, cards, choice}; a pressed
// card's id joins `chosen` (an offer without a card closes by itself). The
// runner ticks it each frame.
class 战斗运行词条 {
 public:
  explicit 战斗运行词条(std::string 策略);
  ~战斗运行词条();

  void 每帧();

  int panels() const { return panels_; }
  const std::vector<int>& chosen() const { return chosen_; }

  // Frames an offer may wait for its cards before the press is tried
  // anyway, and between tries of a press that did not take.
  static constexpr int k重试帧 = 30;

 private:
  void 打开(BaseWindow* w);

  std::string 策略_;
  战斗运行按卡 按卡_;
  int panels_ = 0;
  std::vector<int> chosen_;
  // The offer being handled: counted, and frames since the last press.
  bool 待选_ = false;
  bool 已按_ = false;
  bool 计入_ = false;
  int 等待帧_ = 0;
};
