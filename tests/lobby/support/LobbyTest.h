#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/战斗场景.h"
#include "battle_ui/battle_ui层.h"
#include "config/level_tables/关卡配置.h"
#include "config/table_format/全部表格.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/render/RenderSystem.h"
#include "lobby/lobby层.h"
#include "lobby/main_screen/主界面.h"
#include "lobby/main_screen/主界面场景.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/player层.h"
#include "progression/progression层.h"
#include "startup/startup层.h"
#include "tests/startup/support/StartupTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"
#include "ui/ui层.h"

namespace test {

// The game's whole wiring with the shipped tables, templates and texts,
// the desktop host recording, the battle scenes registered and the boot
// object running: the lobby as a player reaches it.
class LobbyTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseNoDraw();
    ASSERT_TRUE(cfg::加载全部表格());
    player层::安装();
    ui层::安装();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    startup层::安装();
    progression层::安装();
    battle_ui层::安装();
    lobby层::安装();
    战斗场景::注册();
    PlaceBoot();
    Animations(false);
  }

  static User& user() { return User::Instance(); }
  static int Stamina() { return UserHelp::Instance().Get货币(货币枚举::体力); }
  static void SetStamina(int n) { user().保存D(2, n); }

  // A new player goes from the launch screen's start to the lobby.
  主界面* Enter() {
    auto t = 主界面场景::进入主界面();
    Frames(3);
    return Main();
  }
  主界面* Main() { return mgr_->getWindow<主界面>("主界面"); }
  static std::string Scene() { return ctx().scenes().activeSceneName(); }
  static 关卡Data* Row(int key) { return 关卡配置::Instance()->Find序号(key); }
  // Every level before key cleared at 100 (the row itself not).
  static void ClearUpTo(int chapter) {
    for (int c = 1; c < chapter; ++c) user().Save关卡(c * 10, 100);
    user().Level进度1 = chapter;
  }
  // A part of the main screen by its path below the window.
  eng::GameObject* Of(const std::string& path) {
    主界面* m = Main();
    return m ? m->gameObject()->FindChild(path) : nullptr;
  }
  std::string Text(const std::string& path) { return eng::UiQuery::TextOf(Of(path)); }
  bool Active(const std::string& path) { return eng::UiQuery::IsActive(Of(path)); }
  bool Press(const std::string& path) { return Click(Of(path)); }
};

}  // namespace test
