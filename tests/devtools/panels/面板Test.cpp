#include <gtest/gtest.h>

#include <algorithm>

#include "battle/战场管理.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器配置.h"
#include "devtools/panels/通关作弊.h"
#include "player/ServerUser.h"
#include "core/singleton/CompNoDestory.h"
#include "startup/ads/广告Help.h"
#include "startup/boot_flow/开始游戏.h"
#include "tests/devtools/support/DevtoolsTest.h"

namespace {

class 面板Test : public test::DevtoolsTest {
 protected:
  作弊一代* Open(const std::string& level) {
    Enter();
    作弊一代* h = Listed();
    EXPECT_TRUE(h);
    if (!h) return nullptr;
    作弊一代::静态开启();
    EXPECT_TRUE(h->按下(level));
    return h;
  }
  std::string ToastText() {
    BaseWindow* t = mgr_->getWindow<BaseWindow>("通用提示");
    return t && t->gameObject()->activeSelf() ? eng::UiQuery::TextOf(t->gameObject()->FindChild("主体/说明")) : "";
  }
};

// "+1000W" adds ten million of the currency chosen in the list.
TEST_F(面板Test, TenMillionOfTheChosenCurrency) {
  作弊一代* h = Open("资源作弊");
  ASSERT_TRUE(h);
  const int gold = UserHelp::Instance().Get货币(货币枚举::金币);
  ASSERT_TRUE(Press(h, {"+1000W"}));
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), gold + 10000000);
  const int jade = UserHelp::Instance().Get货币(货币枚举::灵玉);
  ASSERT_TRUE(Press(h, {"金币V", "灵玉", "+1000W"}));
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::灵玉), jade + 10000000);
  EXPECT_FALSE(h->按下("体力")) << "the list closed after the choice";
}

// "+等级" on a weapon not owned grants it and raises it to level 1; a
// weapon id below 1000 is refused.
TEST_F(面板Test, LevelUpOnAnUnownedWeaponGrantsItAtLevelOne) {
  作弊一代* h = Open("资源作弊");
  ASSERT_TRUE(h);
  const 武器单独Data* pick = nullptr;
  for (const auto& r : 武器单独配置::Instance()->GetData())
    if (r->激活 != 激活类型::不激活 && r->武器ID >= 1000 && !UserHelp::Instance().Get拥有武器(r->武器ID)) {
      pick = r.get();
      break;
    }
  ASSERT_TRUE(pick);
  ASSERT_TRUE(Press(h, {"请选择武器 v", pick->显示名称, "+等级"}));
  ASSERT_TRUE(UserHelp::Instance().Get拥有武器(pick->武器ID));
  auto level = [&] {
    for (const auto& e : user().L2)
      if (e.t1 == pick->武器ID) return e.t2;
    return -1;
  };
  EXPECT_EQ(level(), 1);
  ASSERT_TRUE(Press(h, {"等级清0"}));
  EXPECT_EQ(level(), 0);
}

// "全通关" on a record with no progress puts every normal level at 100 and
// the chapter progress at the highest chapter.
TEST_F(面板Test, AllClearedMarksEveryNormalLevel) {
  作弊一代* h = Open("关卡");
  ASSERT_TRUE(h);
  user().Finish.clear();
  ASSERT_TRUE(Press(h, {"全通关"}));
  int top = 0;
  for (const auto& r : 关卡配置::Instance()->GetData()) {
    if (r->Id > 9999) continue;
    top = std::max(top, r->章节);
    EXPECT_TRUE(UserHelp::Instance().完成关卡(r->关卡序号)) << r->关卡序号;
  }
  EXPECT_EQ(user().Level进度1, top);
  for (const auto& e : user().Finish) EXPECT_LT(e.t1, 10000) << "no dungeon entry";
}

// Outside a battle the battle buttons do nothing but "+全学词条"'s toast.
TEST_F(面板Test, BattleButtonsOutsideABattleDoNothing) {
  作弊一代* h = Open("关卡");
  ASSERT_TRUE(h);
  const float scale = ctx().time().timeScale();
  ASSERT_TRUE(Press(h, {"暂停游戏", "无限生命", "通关", "失败"}));
  EXPECT_FLOAT_EQ(ctx().time().timeScale(), scale);
  EXPECT_EQ(Scene(), "主界面");
  ASSERT_TRUE(Press(h, {"+全学词条"}));
  EXPECT_EQ(ToastText(), "进战场");
}

// The ad switch: while set, a rewarded ad succeeds at once without the host.
TEST_F(面板Test, TheAdSwitchAnswersAdsAtOnce) {
  作弊一代* h = Open("广告作弊");
  ASSERT_TRUE(h);
  UseHost(eng::AdAnswer::Fail, 0.2, true);
  ASSERT_TRUE(Press(h, {"免广告"}));
  bool got = false;
  startup::广告Help::Instance().播放广告("测试", [&](bool ok) { got = ok; }, 广告时效::一次性, false);
  EXPECT_TRUE(got);
  ASSERT_TRUE(Press(h, {"取消免广告"}));
  got = true;
  startup::广告Help::Instance().播放广告("测试", [&](bool ok) { got = ok; }, 广告时效::一次性, false);
  RealSeconds(1);
  EXPECT_FALSE(got);
}

// The reset: the record holds only the defaults and 30 stamina, the stored
// settings are gone and the game server holds the same reset record.
TEST_F(面板Test, TheResetUploadsTheFreshRecord) {
  作弊一代* h = Open("关卡");
  ASSERT_TRUE(h);
  ASSERT_TRUE(Login());
  user().Level进度1 = 9;
  UserHelp::Instance().获得货币(货币枚举::金币, 5000);
  ctx().settings()->SetInt("某个设置", 3);
  ASSERT_TRUE(Press(h, {"清除缓存请关机"}));
  EXPECT_EQ(ToastText(), "关闭游戏!!!");
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::体力), 30);
  EXPECT_EQ(user().Level进度1, 1);
  EXPECT_TRUE(user().Finish.empty());
  EXPECT_EQ(ctx().settings()->GetInt("某个设置", 0), 0);
  ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
  auto stored = eng::ParseJson(game_.StoredRecord(OpenId(), "user"));
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["U"].get<std::string>(), eng::ToJsonText(ServerUser::GetServerUser(user())));
}

// The in-place restart: the launch sequence runs again on the reset record,
// which (never guided now) goes to the first-run battle.
TEST_F(面板Test, TheResetRestartsTheLaunchInPlace) {
  eng::GameObject* keep = eng::GameObject::Create("不删除");
  keep->AddComponent<M0::CompNoDestory>();
  auto* start = eng::GameObject::Create("开始游戏", keep)->AddComponent<启动::开始游戏>();
  start->执行开始游戏了 = true;
  作弊一代* h = Open("关卡");
  ASSERT_TRUE(h);
  user().Level进度1 = 9;
  ASSERT_TRUE(Press(h, {"清除缓存"}));
  ASSERT_TRUE(RunUntil([] { return Scene() == "战斗" && 战场管理::GetInstance() && 战场管理::GetInstance()->引导第一关; }, 15))
      << Scene();
  EXPECT_TRUE(start->执行开始游戏了);
  EXPECT_TRUE(M0::Boot::Instance()->完成双端检查);
  EXPECT_TRUE(战场管理::GetInstance()->引导第一关);
  EXPECT_EQ(user().Level进度1, 1);
}

}  // namespace
