#pragma once

// Installs the game-server client's answers in the seams of the layers
// below, for the current world: the framework's error reports (Server →
// 错误报告接口). The registrations live as long as the world; a second call
// in the same world does nothing.
class net层 {
 public:
  static void 安装();
};
