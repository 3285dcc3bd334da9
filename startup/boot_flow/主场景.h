#pragma once

#include <string>
#include <vector>

// The launch scene "主场景", the game's first scene: a camera, the
// interface canvas with its window layers, the boot object "启动" (its
// start event bound to the launch sequence), the never-destroyed root
// "不删除" holding "开始游戏" and the loading controller, and the launch
// cover (transition 3) up from the first frame with its rotating texts.
class 主场景 {
 public:
  static constexpr const char* kScene = "主场景";
  // Registers the scene with the scene manager.
  static void 注册();
  // Fills the active scene as the launch scene.
  static void 构建();
  // The cover's rotating texts, in the language in force.
  static std::vector<std::string> 加载描述();
};
