#pragma once

// Installs the developer tools' answers in the seams below (the menu host
// behind the white list, the battle HUD's developer button), for the
// current world. A second call in the same world does nothing.
class devtools层 {
 public:
  static void 安装();
};
