#pragma once

#include <string>
#include <vector>

// The battle runner's use of the guard skills (`--skills NAME,…`): once the
// hero's battle preparation has built its skills, each named skill is used
// in turn, one every 5 s of game time: by a press of its HUD button when the
// button shows, else used free at once. The runner ticks it each frame.
class 战斗运行技能 {
 public:
  static constexpr float k间隔 = 5;

  explicit 战斗运行技能(std::vector<std::string> 名字) : 名字_(std::move(名字)) {}

  void 每帧();
  // Uses the hero's guard skill of that class name ("全屏伤害", "冻结",
  // "击退") for free; false when there is no battle, hero or such skill.
  static bool 使用(const std::string& 名字);
  // Presses the HUD's button of that skill (the press ends next frame);
  // false when no such button shows.
  static bool 按下(const std::string& 名字);
  // The class names the hero may hold.
  static bool 已知(const std::string& 名字);

 private:
  std::vector<std::string> 名字_;
  size_t 下一个_ = 0;
  float 计时_ = 0;
  bool 按下中_ = false;
};
