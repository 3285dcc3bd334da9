#pragma once

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// The battle runner's press of one card of an open choice window, as a
// player's finger would: the card by the policy ("first": the first in the
// window's order; "random": one drawn from the world's seeded generator),
// pressed at its screen centre with a finger of its own (down now, up at the
// next 每帧), so whatever lies on top of it takes the press instead. Every
// affix-like window of the runner (affix, chaos, opening choice) uses it.
class 战斗运行按卡 {
 public:
  static constexpr int k手指 = 1;

  ~战斗运行按卡();

  // Chooses and presses; the index of the card pressed, -1 when none (no
  // card, a press still held, or an unknown policy). The press is logged as
  // {"press": window, "card": index}.
  int 按(const std::vector<eng::GameObject*>& 卡片, const std::string& 策略, const std::string& 窗口);
  // Lifts the press of the last frame; call once a frame.
  void 每帧();
  bool 按下中() const { return 按下中_; }

  // A card a finger can take: shown, with its entrance over (full size).
  static bool 可按(const eng::GameObject* 卡片);

 private:
  bool 按下中_ = false;
};
