#pragma once

#include <string>

#include "battle/战场类型.h"

namespace eng {
class Scene;
}
class 战场管理;

// The battle scenes "战斗", "战斗环形", "战斗副本1" and "战斗副本2": a camera,
// the battle canvas with its interface layers (−1 background, 1 the arena,
// 4 the HUD, 5, 6 and 8 windows, 10 bullets and effects, 20 the top), the
// arena (path parent, one anchor per dragon slot, the hero and the railing),
// the templates of the dragon pieces, and the battlefield manager.
class 战斗场景 {
 public:
  // Registers the four scenes with the scene manager.
  static void 注册();
  // Fills the active scene as a battle scene of that kind; its manager.
  static 战场管理* 构建(战场类型 type);
  // The battlefield kind of a battle scene's name; 以下克上 for others.
  static 战场类型 类型Of(const std::string& sceneName);
};
