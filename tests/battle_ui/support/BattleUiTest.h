#pragma once

#include "battle_ui/battle_ui层.h"
#include "battle_ui/hud/战场Ui.h"
#include "core/boot/Boot.h"
#include "core/window_manager/Window管理器.h"
#include "tests/battle/support/BattleTest.h"
#include "ui/ui层.h"

namespace test {

// A battle world with the interface kit and the battle screens installed,
// as the game wires them, and the boot object running.
class BattleUiTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ui层::安装();
    battle_ui层::安装();
    M0::Boot::Instance();
  }
  // The HUD window, once a level opened it.
  战场Ui* Hud() { return M1::Window管理器::Instance()->getWindow<战场Ui>("战场Ui"); }
};

}  // namespace test
