#pragma once

// Installs the battle screens' answers in the battle's seams, for the
// current world: the HUD (战场Ui, opened through the window manager as the
// window "战场Ui"), the floating damage numbers (the scene's
// 爆血管理器) and the chests' affix choice (the window 词条选择界面). The registrations live as long as the world; a second call in
// the same world does nothing.
class battle_ui层 {
 public:
  static void 安装();
};
