#pragma once

#include "ui/ui层.h"

namespace test {

// The fixture F with the interface kit installed in its seams, as the game
// runs: windows and buttons play the kit's presets.
template <class F>
class 带界面 : public F {
 protected:
  void SetUp() override {
    F::SetUp();
    ui层::安装();
  }
};

}  // namespace test
