#pragma once

// Installs the design tables' answers in the seams of the framework, for the
// current world: the level names of the locked buttons (关卡配置 →
// 关卡名字查询). The registrations live as long as the world; a second call
// in the same world does nothing.
class config层 {
 public:
  static void 安装();
};
