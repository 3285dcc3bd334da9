#pragma once

// Installs the interface kit's answers in the seams of the layers below, for
// the current world: the tween presets (UI动效 → 界面动效接口) and the
// translation lookup (本地化管理器 → 文本翻译接口). The registrations live as
// long as the world; a second call in the same world does nothing.
class ui层 {
 public:
  static void 安装();
};
