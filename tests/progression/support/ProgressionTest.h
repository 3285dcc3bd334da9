#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/level_tables/奖励配置.h"
#include "config/table_format/全部表格.h"
#include "config/weapon_tables/武器配置.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/player层.h"
#include "progression/progression层.h"
#include "progression/reward_grant/奖励Help.h"
#include "tests/core/window/WindowFixture.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"
#include "ui/ui层.h"

namespace test {

// A world with the shipped tables and templates, the layers up to the
// progression layer installed, and a player record with real data.
class ProgressionTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(cfg::加载全部表格());
    player层::安装();
    ui层::安装();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    progression层::安装();
    if (!User::Instance().I) User::Instance().默认数据({2, 30});
  }

  static 奖励Help& help() { return *奖励Help::Instance(); }
  // A player's tap on the element's centre, once it is laid out; then a frame.
  static void Press(eng::GameObject* g) {
    ASSERT_TRUE(eng::UiQuery::IsActive(g));
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    Frames(1);
  }
  static User& user() { return User::Instance(); }
  static 奖励配置::行 Row(奖励类型 kind, int item, int count, int chance = 0) {
    auto r = std::make_shared<奖励Data>();
    r->奖励类型 = kind;
    r->item = item;
    r->Count = count;
    r->概率 = chance;
    return r;
  }
  static int Fragments(int id) {
    for (const auto& e : user().D2)
      if (e.t1 == id) return e.t2;
    return 0;
  }
  // The first weapon of the shipped table of that quality that the player does not own.
  static int WeaponOf(武器品质枚举 q) {
    for (const auto& r : 武器单独配置::Instance()->GetData())
      if (r->Get品质() == q && r->武器ID >= 2000 && r->激活 != 激活类型::不激活 &&
          !UserHelp::Instance().Get拥有武器(r->武器ID))
        return r->武器ID;
    return 0;
  }
  static eng::RenderSystem& rs() { return eng::Context::Current().Service<eng::RenderSystem>(); }
};

}  // namespace test
