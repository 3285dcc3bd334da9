#include <gtest/gtest.h>

#include <string>

#include "config/misc_tables/引导配置.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/Comp装备.h"
#include "progression/character_screen/装备界面.h"
#include "progression/upgrades/装备升级.h"
#include "lobby/top_bar/Top栏.h"
#include "lobby/tutorial_view/引导界面.h"
#include "tests/lobby/support/LobbyTest.h"

namespace {

// The tutorial's steps that the tabs take, with the real overlay: the
// talent finger after the character feature's reveal, the weapon guide's
// hand-over to the deployment screen, and the too-hard hint's button lifted
// above the mask.
class Top栏引导Test : public test::LobbyTest {
 protected:
  Top栏* Bar() { return mgr_->getWindow<Top栏>("Top栏"); }
  eng::GameObject* BarPart(const std::string& p) { return Bar()->gameObject()->FindChild(p); }
  eng::SettingsStore& Store() { return *ctx().settings(); }
  // The overlay as the window manager holds it (made when asked).
  引导界面* Overlay() { return mgr_->GetWindow<引导界面>(); }
  static bool Shows(引导界面* w, const 引导界面::物体引用& r) {
    eng::GameObject* g = r.Get(w);
    return g && g->activeSelf();
  }
};

TEST_F(Top栏引导Test, TheCharacterTabAfterTheRevealMovesTheFingerToTheTalents) {
  ASSERT_TRUE(Enter());
  Bar()->设置角色系统弱引导状态(true);
  // Before the reveal the tab leaves the fingers alone.
  Bar()->打开角色装备界面();
  EXPECT_TRUE(BarPart("底部栏/按钮底部/角色/手指")->activeSelf());
  引导配置::Instance()->开启解锁新功能引导();
  Bar()->打开角色装备界面();
  EXPECT_FALSE(BarPart("底部栏/按钮底部/角色/手指")->activeSelf());
  引导界面* overlay = Overlay();
  ASSERT_TRUE(overlay);
  EXPECT_TRUE(Shows(overlay, overlay->角色升级天赋引导手指));
}

TEST_F(Top栏引导Test, TheWeaponTabTopsUpTheGuideWeaponOnceAndEndsThePendingGuide) {
  struct Case {
    int held;
    int after;
  };
  for (const Case c : {Case{0, 5}, Case{4, 9}, Case{5, 5}}) {
    SCOPED_TRACE(c.held);
    ASSERT_TRUE(Enter());
    UserHelp& help = UserHelp::Instance();
    help.获得碎片(1000, c.held - help.Get拥有碎片(1000));
    Store().SetInt(引导配置::k武器升级引导, 1);
    Bar()->设置武器升级引导手指状态(true);
    Bar()->底部栏切换(3);
    EXPECT_EQ(help.Get拥有碎片(1000), c.after);
    EXPECT_EQ(Store().GetInt(引导配置::k武器升级引导, -1), 0);
    EXPECT_FALSE(BarPart("底部栏/按钮底部/武器/手指")->activeSelf());
    // Done: the next visit grants nothing.
    Bar()->底部栏切换(2);
    Bar()->底部栏切换(3);
    EXPECT_EQ(help.Get拥有碎片(1000), c.after);
  }
}

TEST_F(Top栏引导Test, TheWeaponTabMovesTheRevealOnOnlyWhenTheOverlayIsThere) {
  ASSERT_TRUE(Enter());
  const std::string key = "Kavo引导角色功能";
  Store().SetInt(key, 2);
  Bar()->底部栏切换(3);
  EXPECT_EQ(Store().GetInt(key, 0), 2) << "no overlay was made: the stage stays";
  Bar()->底部栏切换(2);
  引导界面* overlay = Overlay();
  ASSERT_TRUE(overlay);
  eng::GameObject* focus = overlay->掩码聚焦.Get(overlay);
  ASSERT_TRUE(focus);
  focus->SetActive(true);
  Bar()->底部栏切换(3);
  EXPECT_FALSE(focus->activeSelf());
  // Stage 3 reached; the deployment screen took it on to its one-tap upgrade.
  EXPECT_EQ(Store().GetInt(key, 0), 4);
}

// The talent page's guide step after the reveal: its named finger stands
// on the weapon tab and the focus closes onto that tab; the tab's press
// takes both away.
TEST_F(Top栏引导Test, TheTalentGuideStepPointsItsFingerAtTheWeaponTab) {
  ASSERT_TRUE(Enter());
  const std::string key = "Kavo引导角色功能";
  引导配置::Instance()->开启解锁新功能引导();
  Store().SetInt(key, 1);
  User::Instance().添加保存D(static_cast<int>(货币枚举::金币), 1 << 20);
  auto* screen = mgr_->OpenWindow<装备界面>();
  ASSERT_TRUE(screen);
  Frames(2);
  screen->具体天赋升级(1);
  Frames(40);
  EXPECT_EQ(Store().GetInt(key, 0), 2);
  引导界面* overlay = Overlay();
  ASSERT_TRUE(overlay);
  eng::GameObject* finger = overlay->简单Bg.Get(overlay)->FindChild("Kavo武器引导");
  ASSERT_TRUE(finger);
  EXPECT_TRUE(eng::UiQuery::IsActive(finger));
  EXPECT_FALSE(eng::UiQuery::TextOf(finger->FindChild("提示/文字")).empty());
  eng::Canvas::ForceUpdateCanvases();
  eng::GameObject* tab = BarPart("底部栏/按钮底部/武器");
  const eng::Rect tabRect = eng::UiQuery::ScreenRectOf(tab);
  EXPECT_TRUE(tabRect.Contains(eng::UiQuery::ScreenCenterOf(finger))) << "the finger stands on the weapon tab";
  EXPECT_TRUE(eng::UiQuery::IsActive(overlay->掩码聚焦.Get(overlay)));
  auto* focus = overlay->掩码聚焦Img.Get(overlay)->gameObject()->GetComponent<eng::RectTransform>();
  const eng::Vec2 at = focus->position(), want = tab->GetComponent<eng::RectTransform>()->position();
  EXPECT_NEAR(at.x, want.x, 1e-3);
  EXPECT_NEAR(at.y, want.y, 1e-3);

  Bar()->底部栏切换(3);
  EXPECT_FALSE(finger->activeSelf());
  EXPECT_FALSE(overlay->掩码聚焦.Get(overlay)->activeSelf());
  EXPECT_EQ(Store().GetInt(key, 0), 4);
}

// In the new-feature guide a tapped equipment card opens the upgrade
// window with the wear finger standing on its wear button.
TEST_F(Top栏引导Test, TheWearFingerStandsOnTheUpgradeWindowsWearButton) {
  ASSERT_TRUE(Enter());
  引导配置::Instance()->开启解锁新功能引导();
  User& u = User::Instance();
  u.equip1.assign(6, {-1, 0});
  u.equip2 = {{100, 0}};
  auto* screen = mgr_->OpenWindow<装备界面>();
  ASSERT_TRUE(screen);
  screen->切换培养OnCLick(false);
  screen->分类装备点击("法宝");
  Frames(2);
  ASSERT_FALSE(screen->未装备的Comp.empty());
  screen->未装备的Comp.front()->切换状态();
  Frames(2);
  auto* up = mgr_->getWindow<装备升级>("装备升级");
  ASSERT_TRUE(up && up->gameObject()->activeSelf());
  引导界面* overlay = Overlay();
  ASSERT_TRUE(overlay);
  eng::GameObject* finger = overlay->角色穿上装备弱引导手指.Get(overlay);
  ASSERT_TRUE(finger);
  EXPECT_TRUE(eng::UiQuery::IsActive(finger));
  EXPECT_FALSE(eng::UiQuery::IsActive(overlay->角色装备弱引导手指.Get(overlay)));
  eng::Canvas::ForceUpdateCanvases();
  const eng::Rect wear = eng::UiQuery::ScreenRectOf(up->部件("使用按钮"));
  EXPECT_TRUE(wear.Contains(eng::UiQuery::ScreenCenterOf(finger))) << "the finger stands on the wear button";
}

TEST_F(Top栏引导Test, TheTooHardHintLiftsTheButtonItPointsAt) {
  struct Case {
    int cleared;  // chapters cleared before
    const char* button;
    const char* key;
  };
  for (const Case c : {Case{1, "武器", "Kavo太难了升级"}, Case{7, "卡片1", "Kavo太难了困难"}}) {
    SCOPED_TRACE(c.key);
    ClearUpTo(c.cleared);
    主界面* m = Enter();
    ASSERT_TRUE(m);
    m->挑战失败累计(c.cleared * 10);
    Frames(12);
    引导界面* overlay = Overlay();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(overlay->拷贝) << "a copy of the button stands above the mask";
    EXPECT_NE(overlay->拷贝->gameObject()->name().find(c.button), std::string::npos)
        << overlay->拷贝->gameObject()->name();
    EXPECT_EQ(Store().GetInt(c.key, 0), 1);
  }
}

}  // namespace
