/*
 * Drives the battle HUD through real levels and checks the intro's hold on the clock, the weapon
 * rows, the lag hint, the pause button and the pooled rows. Tests that need a running level call
 * 开始战场 and then run 120 frames, because the intro keeps the time scale at 0 and the dragon list
 * empty until its clip ends. Several tests then write HUD or battle fields directly and call the
 * update method, so none has to wait for real damage or real slow frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "battle_ui/battle_popups/妖兽来袭动画.h"
#include "battle_ui/battle_ui层.h"
#include "battle_ui/hud/Comp属性和结算.h"
#include "battle_ui/hud/战场Ui.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/ui/Text.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "engine/json/Json.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/Animator.h"
#include "engine/core/Context.h"
#include "engine/storage/SettingsStore.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/ui层.h"

namespace {

class HudTest : public test::BattleUiTest {
 protected:
  float Scale() { return ctx().time().timeScale(); }
};

TEST_F(HudTest, ALevelStartsThroughTheHudsIntroWhichHoldsThePauseUntilItsClipEnds) {
  战场管理* b = Battle();
  ASSERT_NE(b, nullptr);
  ASSERT_NE(Hud(), nullptr) << "the battlefield opens its HUD";
  b->开始战场(1010).Forget();
  Frames(3);
  妖兽来袭动画* intro = Hud()->妖兽来袭.Get(Hud());
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->播放中());
  EXPECT_EQ(Scale(), 0.f) << "the intro pauses under 妖兽来袭";
  EXPECT_TRUE(b->all龙头.empty());
  // These frames run with the time scale at 0, so the intro's clip has to advance regardless of
  // it; otherwise the pause would never be lifted and the level never begin.
  Frames(120);
  EXPECT_FALSE(intro->播放中());
  EXPECT_FALSE(intro->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), 1.f);
  EXPECT_FALSE(b->all龙头.empty()) << "the level began";
}

TEST_F(HudTest, AnIntroWithoutItsClipOrItsCallbackStillStartsTheLevelAndReleasesTheKey) {
  struct Case {
    const char* name;
    bool dropClip;
  };
  for (const Case& c : {Case{"no clip", true}, Case{"no callback", false}}) {
    SCOPED_TRACE(c.name);
    战场管理* b = Battle();
    ASSERT_NE(b, nullptr);
    妖兽来袭动画* intro = Hud()->妖兽来袭.Get(Hud());
    ASSERT_NE(intro, nullptr);
    if (c.dropClip) {
      intro->动画名 = "没有这个";
    } else {
      // A clip that pauses and never calls back: a state without those events.
      intro->动画名 = "idle2";
      std::string error;
      auto desc = eng::ParseJson(R"({"defaultState":"idle","states":{"idle":{"duration":1,"loop":true},)"
                                 R"("idle2":{"duration":0.5,"events":[{"time":0.05,"method":"时间暂停"}]}}})");
      ASSERT_TRUE(desc);
      auto ctl = eng::AnimatorController::FromJson(*desc, "无回调", error);
      ASSERT_TRUE(ctl) << error;
      intro->动画.Get(intro)->set_runtimeAnimatorController(eng::RuntimeAnimatorController(ctl));
    }
    b->开始战场(1010).Forget();
    // A missing clip must be passed over within two frames, whereas idle2 takes the pause at 0.05
    // s and has to run out its half second before the key is released.
    Frames(c.dropClip ? 2 : 60);
    EXPECT_FALSE(intro->播放中());
    EXPECT_EQ(Scale(), 1.f);
    EXPECT_FALSE(b->all龙头.empty());
  }
}

TEST_F(HudTest, WeaponRowsRankByDamageShareARankOnATieAndSwitchLookWhenSealed) {
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  Frames(120);
  战场Ui* hud = Hud();
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  hero->加武器(28000, nullptr);
  hero->加武器(35000, nullptr);
  ASSERT_GE(hero->装备的武器.size(), 3u);
  // The hero is expected to bring a weapon of its own, so the two added make at least three.
  // Ranking just the first three fixes the sizes and ranks checked below.
  std::vector<Base武器*> w(hero->装备的武器.begin(), hero->装备的武器.begin() + 3);
  w[0]->累计伤害 = 10;
  w[1]->累计伤害 = 300;
  w[2]->累计伤害 = 10;
  hud->更新武器数据(w);
  ASSERT_EQ(hud->Cur统计.size(), 3u);
  auto row = [&](Base武器* x) { return hud->Cur统计.at(static_cast<int>(x->ID)); };
  // The list keeps one entry per weapon, highest first, and Order is the zero-based place where a
  // damage value first occurs. Both weapons with 10 therefore get 1, although the second 10 stands
  // at index 2.
  EXPECT_EQ(hud->输出排名, (std::vector<int>{300, 10, 10}));
  EXPECT_EQ(row(w[1])->Order, 0);
  EXPECT_EQ(row(w[0])->Order, 1);
  EXPECT_EQ(row(w[2])->Order, 1) << "equal damage, equal rank";
  EXPECT_TRUE(row(w[0])->gameObject()->activeInHierarchy());
  EXPECT_FALSE(row(w[1])->is封印);

  // The seal is written straight into the battle's map with 2 as its value, and the next 更新武器数据
  // has to carry it into the row.
  b->封印武器[w[1]] = 2.f;
  hud->更新武器数据(w);
  EXPECT_TRUE(row(w[1])->is封印);
  b->封印武器[w[1]] = -0.5f;
  hud->更新武器数据(w);
  EXPECT_FALSE(row(w[1])->is封印) << "a value in (-1, 0] is not sealed";

  // After an element change the next update only clears; the one after rebuilds.
  hud->更新一次数据 = true;
  hud->更新武器数据(w);
  EXPECT_TRUE(hud->Cur统计.empty());
  hud->更新武器数据(w);
  EXPECT_EQ(hud->Cur统计.size(), 3u);
}

TEST_F(HudTest, TheLagHintNeedsThreeSecondsOfUnbrokenSlowFramesOnceEver) {
  Battle()->开始战场(1010).Forget();
  Frames(120);
  战场Ui* hud = Hud();
  ASSERT_EQ(hud->战场关卡序号, 10);
  // Eighty frames of 0.034 s make 2.72 s, just under the limit of three. After the fast frame
  // another 80 again reach only 2.72 s, and the ten that follow bring the run to 3.06 s. Without
  // the restart the second batch would already have shown the hint.
  for (int k = 0; k < 80; ++k) hud->卡顿检测(0.034f, 1);
  hud->卡顿检测(0.016f, 1);  // one fast frame starts the count again
  for (int k = 0; k < 80; ++k) hud->卡顿检测(0.034f, 1);
  EXPECT_FALSE(hud->已经提示);
  for (int k = 0; k < 10; ++k) hud->卡顿检测(0.034f, 1);
  EXPECT_TRUE(hud->已经提示);
  EXPECT_EQ(ctx().settings()->GetInt(战场Ui::卡顿键, 0), 1);
  EXPECT_TRUE(hud->提示卡顿Obj.Get(hud)->activeSelf());
  // Paused frames never count.
  hud->已经提示 = false;
  hud->b提示卡顿 = 0;
  // With both marks cleared and the count already at 3, one counted slow frame could bring the
  // hint. The 200 frames that follow add up to 10 s, but their time scale of 0 has to keep them
  // out.
  hud->连续卡顿 = 3;
  for (int k = 0; k < 200; ++k) hud->卡顿检测(0.05f, 0);
  EXPECT_FALSE(hud->已经提示);
}

TEST_F(HudTest, ThePauseButtonTogglesAndResumesAtNormalSpeedEvenFrom2x) {
  战场管理* b = Battle();
  b->开始战场(1010).Forget();
  Frames(120);
  // Sets both the running time scale and the battle's own multiplier to 2, so the final check
  // shows that the pause button resumes at 1 and does not go back to the battle's speed.
  Common::控制时间倍数(2);
  b->游戏倍数 = 2;
  Hud()->暂停按钮();
  EXPECT_EQ(Scale(), 0.f);
  Hud()->暂停按钮();
  EXPECT_EQ(Scale(), 1.f);
}

TEST_F(HudTest, TheWeaponRowAnswersTheCollectionCardThroughTheRowTheKitDeclares) {
  ASSERT_NE(Battle(), nullptr);
  战场Ui* hud = Hud();
  ASSERT_NE(hud, nullptr);
  const 武器单独Data* data = 武器单独配置::Instance()->Find(15000);
  ASSERT_NE(data, nullptr);
  struct Case {
    bool sealed;
    int level;
    const char* count;
    const char* key;
  };
  // The normal row shows the level plus one, so 2 reads "Lv:3"; the grey row given -1 reads a bare
  // "0". Each look has its own template and its own pool key.
  for (const Case& c : {Case{false, 2, "Lv:3", "属性和结算"}, Case{true, -1, "0", "属性和结算灰色"}}) {
    SCOPED_TRACE(c.key);
    const 属性和结算行* tpl = c.sealed ? hud->baseComp灰色.Get(hud) : hud->baseComp.Get(hud);
    ASSERT_NE(tpl, nullptr);
    ResourceHelp* pool = ResourceHelp::Instance();
    属性和结算行* row = pool->F创建<属性和结算行>(c.key, tpl, hud->gameObject(), false);
    ASSERT_NE(row, nullptr);
    row->SetUp(*data, c.level, 5);
    // The pool is asked only for the declared row type, and the cast proves that the created
    // object really is a Comp属性和结算, whose fields are checked next.
    auto* real = dynamic_cast<Comp属性和结算*>(row);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->Id, 15000);
    EXPECT_EQ(real->Count.Get(real)->text(), c.count);
    // The count is taken before the row goes back, so other rows out under the same key do not
    // matter. A return under a different key would leave it unchanged and fail the test.
    const int out = pool->在外数量(c.key);
    row->主动回收(false);
    EXPECT_EQ(pool->在外数量(c.key), out - 1) << "back under its look's key, whatever the object's name";
  }
}

}  // namespace
