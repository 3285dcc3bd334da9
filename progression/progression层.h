#pragma once

// Installs the progression layer's answers in the seams of the layers
// below, for the current world: the reward service and its popup
// (奖励Help, 奖励弹窗 → 奖励服务接口) and the reward previews' random draws
// (奖励Help → 奖励模拟接口), the cards' rewards (奖励Help → 奖励Help接口) and a
// task's "go" (任务管理器 → 任务导航接口). The registrations live as long as the world; a
// second call in the same world does nothing.
class progression层 {
 public:
  static void 安装();
};
