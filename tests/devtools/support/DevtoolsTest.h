#pragma once

#include <string>
#include <vector>

#include "core/boot/Boot.h"
#include "devtools/devtools层.h"
#include "devtools/menu/作弊一代.h"
#include "engine/devmenu/DevMenuHost.h"
#include "engine/input/Input.h"
#include "lobby/settings/设置界面.h"
#include "tests/lobby/support/LobbyNetTest.h"

namespace test {

// The lobby with the developer tools installed and the stand-in servers:
// a player is listed or not on the ranking server's white list.
class DevtoolsTest : public LobbyNetTest {
 protected:
  void SetUp() override {
    LobbyNetTest::SetUp();
    devtools层::安装();
  }
  static eng::DevMenuHost& Host() { return ctx().Service<eng::DevMenuHost>(); }
  // The settings window's white-list control pressed for that player.
  void CheckWhite(const std::string& id) {
    user().唯一ID = id;
    mgr_->OpenWindow("设置界面");
    Frames(1);
    auto* w = mgr_->getWindow<设置界面>("设置界面");
    ASSERT_TRUE(w);
    const bool before = M0::Boot::Instance()->可以作弊;
    w->CheckWhith();
    RunUntil([&] { return M0::Boot::Instance()->可以作弊 != before; }, 3);
    w->CloseWindow();
    Frames(1);
  }
  // A listed player with the host made.
  作弊一代* Listed() {
    rank_.AddWhite("qarn", "dev-player");
    CheckWhite("dev-player");
    return 作弊一代::当前();
  }
  static void Key(SDL_Keycode k) {
    eng::Input::InjectKey(k, true);
    Frames(1);
    eng::Input::InjectKey(k, false);
    Frames(1);
  }
  // The labels of the menu's buttons as it shows now, in order.
  static std::vector<std::string> Buttons(作弊一代* h) {
    std::vector<std::string> out;
    for (const auto& row : h->菜单())
      for (const auto& item : row)
        if (item.按钮()) out.push_back(item.文字);
    return out;
  }
  static std::vector<std::string> Labels(作弊一代* h) {
    std::vector<std::string> out;
    for (const auto& row : h->菜单())
      for (const auto& item : row)
        if (!item.按钮()) out.push_back(item.文字);
    return out;
  }
  // Presses the labels in turn; false at the first one the menu lacks.
  static bool Press(作弊一代* h, const std::vector<std::string>& labels) {
    for (const auto& l : labels)
      if (!h->按下(l)) return false;
    return true;
  }
};

}  // namespace test
