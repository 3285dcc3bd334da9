#pragma once

// The running game's wiring. 安装: every layer installs its answers in the
// seams of the layers below it, bottom up, for the current world. 启动: that,
// then the design tables are loaded into the table registry. The executable
// runs 启动 once its world is ready; the integration tests run the same.
class 游戏装配 {
 public:
  static void 安装();
  // False when a design table did not load (logged line by line).
  static bool 启动();
};
