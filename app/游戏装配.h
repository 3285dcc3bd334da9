#pragma once

// The running game's wiring: every layer installs its answers in the seams of
// the layers below it, bottom up, for the current world. The executable runs
// it once its world is ready; the integration tests run the same.
class 游戏装配 {
 public:
  static void 安装();
};
