#pragma once

// Installs the lobby's answers in the seams of the layers below (the main
// screen, the top bar, the stamina popup, the tutorial overlay, ...), for
// the current world. The registrations live as long as the world; a second
// call in the same world does nothing.
class lobby层 {
 public:
  static void 安装();
};
