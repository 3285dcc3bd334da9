#pragma once

#include <string>

// The runner's affix policy in the chaos windows and the slot machine: the
// chaos chest's choice and the level's opening choice are pressed like a
// player presses them (the first card in the window's order, or a seeded
// random one), or closed unchosen with "none"; a rolling slot machine is
// pressed to skip its roll, then pressed again to apply it. It only injects
// pointer presses at the elements' screen centres; runs once a frame, at
// the end of the frame, so a press reaches the next frame's input.
class 战斗运行混沌 {
 public:
  // Frames a window is left on screen before its press (its entrance).
  static constexpr int k等待帧 = 12;
  // The finger the presses use (the hero's drag keeps finger 0).
  static constexpr int k手指 = 1;

  explicit 战斗运行混沌(std::string 策略) : 策略_(std::move(策略)) {}

  void 每帧();

 private:
  // A chaos window that waits for its choice: pressed or closed; true when
  // something was done this frame.
  bool 选择(const std::string& 名字);
  bool 老虎机();
  void 按(const std::string& window, const std::string& button, float x, float y, int row = 0);

  std::string 策略_;
  bool 按下中_ = false;
  int 等待_ = 0;
};
