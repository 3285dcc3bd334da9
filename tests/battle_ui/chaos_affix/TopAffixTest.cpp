/*
 * Follows the offer of the flying sword from the HUD button to the weapon in the hero's hands. The
 * fixture runs level 1040, whose two dragons the element test needs. The host bridge decides how
 * an ad ends, so a test installs one before it clicks the card, and may swap it to try the other
 * answer. Success is read from the hero's weapons, 整局轩辕剑, the window and the time scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "battle_ui/chaos_affix/永久云霄飞剑.h"
#include "battle_ui/hud/战场Ui.h"
#include "config/dragon_tables/龙配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/ui/UiQuery.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

// The flying sword offered for the battle by ad, opened from the HUD.
namespace {

class TopAffixTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    b = Battle();
    ASSERT_NE(b, nullptr);
    b->开始战场(1040).Forget();
    // Waits for both heads, as the element test writes to index 0 and 1; 600 frames bound the
    // wait.
    for (int i = 0; i < 600 && b->all龙头.size() < 2; ++i) Frames(1);
    ASSERT_EQ(b->all龙头.size(), 2u) << "level 1040 has two dragons";
  }
  // The bridge is set up before it is moved into the service. A second call replaces the first
  // one, which is how one test gets a failed ad and then a watched one.
  void UseHost(eng::AdAnswer answer) {
    auto h = std::make_unique<eng::DesktopHost>(hostDir_.path());
    h->SetAdBehaviour(answer, 0.2, true);
    h->SetQuitOnExit(false);
    ctx().Service<eng::HostService>().SetBridge(std::move(h));
  }
  float Scale() { return ctx().time().timeScale(); }
  // Opened as the HUD's guided flying-sword button opens it.
  永久云霄飞剑* OpenFromHud() {
    // The button has to be shown and the layout refreshed before its centre is taken, or the click
    // would miss it.
    Hud()->显示引导轩辕飞剑图标();
    eng::Canvas::ForceUpdateCanvases();
    test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(Hud()->轩辕飞剑按钮.Get(Hud())));
    return M1::Window管理器::Instance()->getWindow<永久云霄飞剑>("永久云霄飞剑");
  }
  static bool Shown(BaseWindow* w) { return w && w->gameObject()->activeSelf(); }
  eng::GameObject* Card(永久云霄飞剑* w) { return w->顶级词条.Get(w); }
  bool HeroHoldsTheSword() {
    // Empty entries are skipped; the sword is the weapon with ID 2000.
    for (Base武器* w : b->主角.Get(b)->装备的武器)
      if (w && static_cast<int>(w->ID) == 2000) return true;
    return false;
  }
  void Wait(int frames) {
    for (int i = 0; i < frames; ++i) Frames(1);
  }
  test::TempDir hostDir_;
  战场管理* b = nullptr;
};

TEST_F(TopAffixTest, TheHudsButtonOpensTheOfferPausedWithTheSwordsCard) {
  永久云霄飞剑* w = OpenFromHud();
  ASSERT_TRUE(Shown(w));
  EXPECT_EQ(Scale(), 0.f) << "paused under 推荐武器";
  ASSERT_NE(w->顶级词条Data, nullptr);
  EXPECT_EQ(w->顶级词条Data->Id, 200000);
  eng::GameObject* card = Card(w);
  EXPECT_EQ(eng::UiQuery::TextOf(card->FindChild("name")), "轩辕剑");
  EXPECT_EQ(eng::UiQuery::TextOf(card->FindChild("img/距离")), "中");
  EXPECT_FALSE(eng::UiQuery::TextOf(card->FindChild("详情")).empty());
  EXPECT_FALSE(card->FindChild("学习词条引导手指")->activeSelf());
  EXPECT_FALSE(card->FindChild("引导选中框")->activeSelf());
  EXPECT_TRUE(card->FindChild("属性bg")->activeSelf()) << "the sword's element corner";
  EXPECT_FALSE(card->FindChild("法宝")->activeSelf()) << "no treasure worn";
  w->CloseWindow();
  EXPECT_EQ(Scale(), 1.f);
}

TEST_F(TopAffixTest, AWatchedAdGivesTheSwordForTheBattleAndAFailedOneLeavesTheOfferOpen) {
  UseHost(eng::AdAnswer::Fail);
  永久云霄飞剑* w = OpenFromHud();
  ASSERT_TRUE(Shown(w));
  ASSERT_FALSE(HeroHoldsTheSword());
  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(Card(w)));
  // The battle stands still at scale 0 here, so the wait for the ad's answer is counted in frames.
  Wait(60);
  EXPECT_TRUE(Shown(w)) << "a failed ad leaves the offer open";
  EXPECT_EQ(Scale(), 0.f) << "and the battle paused";
  EXPECT_FALSE(HeroHoldsTheSword());
  EXPECT_FALSE(b->整局轩辕剑);

  UseHost(eng::AdAnswer::Success);
  // Set while the offer still pauses the battle, so the scale of 2 at the end shows that closing
  // takes up the battle's current speed.
  b->游戏倍数 = 2;
  test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(Card(w)));
  Wait(60);
  EXPECT_FALSE(Shown(w));
  EXPECT_TRUE(HeroHoldsTheSword());
  EXPECT_TRUE(b->整局轩辕剑) << "the sword stays for the whole battle";
  EXPECT_EQ(Scale(), 2.f);
  // A late second answer learns nothing more.
  const size_t weapons = b->主角.Get(b)->装备的武器.size();
  // Calls the handler directly, since the closed window has no card to click. The host would again
  // answer with success, so an unchanged weapon count shows that the repeat is ignored.
  w->点击(w->顶级词条Data);
  Wait(60);
  EXPECT_EQ(b->主角.Get(b)->装备的武器.size(), weapons);
}

TEST_F(TopAffixTest, TheElementMarkSaysWhetherTheDragonsAreWeakOrStrongAgainstTheSword) {
  // The sword is 金: it beats 木 and is beaten by 火; 土 and 水 are neither.
  struct Case {
    属性 a, c;
    const char* want;
  };
  const Case cases[] = {
      {属性::木, 属性::土, "克制"}, {属性::火, 属性::水, "受制"}, {属性::木, 属性::火, "无"},
      {属性::土, 属性::水, "无"},   {属性::木, 属性::木, "克制"},
  };
  永久云霄飞剑* w = M1::Window管理器::Instance()->OpenWindow<永久云霄飞剑>();
  ASSERT_NE(w, nullptr);
  // The two dragons are weighed together: 木 with the neutral 土 gives 克制, 火 with 水 gives 受制, and 木
  // with 火 cancel out to 无.
  for (const Case& c : cases) {
    b->all龙头[0]->龙配置->属性 = c.a;
    b->all龙头[1]->龙配置->属性 = c.c;
    SCOPED_TRACE(std::string(cfg::EnumName(c.a)) + std::string(cfg::EnumName(c.c)));
    EXPECT_EQ(永久云霄飞剑::五行状态(static_cast<int>(属性::金)), c.want);
    // Called again in each round, because the card shows the marks as of its last SetUp.
    w->SetUp();
    eng::GameObject* card = Card(w);
    // For 无 both comparisons are false, so neither mark may be visible.
    EXPECT_EQ(card->FindChild("五行/克制")->activeSelf(), std::string(c.want) == "克制");
    EXPECT_EQ(card->FindChild("五行/受制")->activeSelf(), std::string(c.want) == "受制");
  }
}

}  // namespace
