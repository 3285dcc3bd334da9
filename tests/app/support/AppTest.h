#pragma once

#include "app/游戏装配.h"
#include "tests/core/support/CoreTest.h"

namespace test {

// The fixture F with the game's wiring installed, as the executable installs
// it: every seam answers from its real owner. A restart wires the new world
// again.
template <class F = CoreTest>
class 整机 : public F {
 protected:
  void SetUp() override {
    F::SetUp();
    游戏装配::安装();
  }
  void Restart() {
    F::Restart();
    游戏装配::安装();
  }
};

}  // namespace test
