#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "config/level_tables/奖励配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/任务数据.h"
#include "core/dialogs/通用提示.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiQuery.h"
#include "lobby/weapon_slots/Comp武器.h"
#include "lobby/weapon_slots/上阵武器界面.h"
#include "player/Task数据.h"
#include "progression/upgrades/武器升级.h"
#include "tests/lobby/support/LobbyTest.h"
#include "tests/support/UiDriver.h"

// The deployment screen as the fourth tab opens it, with its cards driven
// through their buttons.
namespace {

class 上阵武器界面Test : public test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    if (!user().I) user().默认数据({2, 30});
  }
  上阵武器界面* Open() {
    auto* w = mgr_->OpenWindow<上阵武器界面>();
    Frames(2);
    return w;
  }
  static int Weapon(武器品质枚举 q, bool owned) {
    for (const auto& r : 武器单独配置::Instance()->GetData())
      if (r->Get品质() == q && r->武器ID >= 2000 && r->激活 != 激活类型::不激活 &&
          UserHelp::Instance().Get拥有武器(r->武器ID) == owned)
        return r->武器ID;
    return 0;
  }
  static 武器单独配置::行 Single(int id) {
    for (const auto& r : 武器单独配置::Instance()->GetData())
      if (r->武器ID == id) return r;
    return nullptr;
  }
  static bool Shown(Comp武器* c, const std::string& part) { return eng::UiQuery::IsActive(c->部件(part)); }
  bool Press(Comp武器* c, const std::string& part) { return Click(c->部件(part)); }
  // Scrolls the screen's content until the object stands in the middle of the view.
  void ScrollTo(上阵武器界面* w, eng::GameObject* g) {
    auto* content = w->部件("内容")->GetComponent<eng::RectTransform>();
    eng::Canvas::ForceUpdateCanvases();
    const float before = eng::UiDriver::ScreenCenter(g).y;
    content->set_anchoredPosition(content->anchoredPosition() + eng::Vec2{0, 100});
    eng::Canvas::ForceUpdateCanvases();
    const float per = (eng::UiDriver::ScreenCenter(g).y - before) / 100.f;
    const float target = eng::UiDriver::ScreenCenter(w->部件("滑动1")).y;
    if (per != 0)
      content->set_anchoredPosition(content->anchoredPosition() +
                                    eng::Vec2{0, (target - eng::UiDriver::ScreenCenter(g).y) / per});
    // Settled: no fling left, the ends of the content clamped back.
    w->部件("滑动1")->GetComponent<eng::ScrollRect>()->StopMovement();
    Seconds(1.f);
    w->部件("滑动1")->GetComponent<eng::ScrollRect>()->StopMovement();
  }
  static std::vector<int> Ids(const std::vector<Comp武器*>& cards) {
    std::vector<int> out;
    for (Comp武器* c : cards) out.push_back(c->单独Data ? c->单独Data->武器ID : 0);
    return out;
  }
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
};

// Opening rewrites slot 0 to the hero's weapon and lists slots, owned and
// locked cards with their indexes; the hero's card has no remove button.
TEST_F(上阵武器界面Test, OpeningPutsTheHeroWeaponInSlotZeroAndListsTheGroups) {
  user().L[0] = 0;
  user().CurUser = 100;
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(user().L[0], 1000);
  ASSERT_EQ(w->上阵8把.size(), 8u);
  EXPECT_EQ(Ids(w->上阵8把), user().L);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(w->上阵8把[i]->Index, static_cast<int>(i));
  EXPECT_FALSE(Shown(w->上阵8把[0], "obj卸载按钮")) << "the hero's weapon never leaves slot 0";
  EXPECT_TRUE(Shown(w->上阵8把[1], "obj卸载按钮"));
  EXPECT_FALSE(Shown(w->上阵8把[1], "obj装备按钮"));
  EXPECT_EQ(eng::UiQuery::TextOf(w->部件("上阵数量")), "8/8");
  EXPECT_EQ(w->上阵8把[1]->gameObject()->name(), "Comp武器" + cfg::EnumText(*Single(user().L[1])->Get品质()));
  ASSERT_FALSE(w->未解锁武器.empty());
  for (size_t i = 0; i < w->未解锁武器.size(); ++i) {
    Comp武器* c = w->未解锁武器[i];
    EXPECT_EQ(c->Index, 8 + static_cast<int>(w->解锁的武器.size() + i));
    EXPECT_TRUE(Shown(c, "未解锁Obj"));
    EXPECT_FALSE(c->可升级) << "a locked card never hints an upgrade";
    if (i > 0) {
      EXPECT_LE(*w->未解锁武器[i - 1]->单独Data->Get品质(), *c->单独Data->Get品质()) << "locked: lowest quality first";
    }
  }
}

// Removing empties the slot; deploying fills the first empty one; with all
// eight full, deploying starts replace mode, which the hero slot refuses.
TEST_F(上阵武器界面Test, DeployRemoveAndReplaceWriteTheSlots) {
  const int spare = Weapon(武器品质枚举::紫色, false);
  ASSERT_GT(spare, 0);
  UserHelp::Instance().获得武器(spare);
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  ASSERT_EQ(Ids(w->解锁的武器), std::vector<int>{spare});
  const int removed = user().L[3];
  ASSERT_TRUE(Press(w->上阵8把[3], "obj卸载按钮"));
  EXPECT_EQ(user().L[3], 0);
  EXPECT_EQ(eng::UiQuery::TextOf(w->部件("上阵数量")), "7/8");
  ASSERT_TRUE(std::find(Ids(w->解锁的武器).begin(), Ids(w->解锁的武器).end(), removed) != Ids(w->解锁的武器).end());

  Comp武器* card = w->GetComp(spare);
  ASSERT_TRUE(card);
  ASSERT_TRUE(Press(card, "obj装备按钮"));
  EXPECT_EQ(user().L[3], spare) << "the first empty slot";

  card = w->GetComp(removed);
  ASSERT_TRUE(card);
  ASSERT_TRUE(Press(card, "obj装备按钮"));
  EXPECT_EQ(user().L[3], spare) << "full: nothing written yet";
  for (Comp武器* slot : w->上阵8把) {
    EXPECT_TRUE(Shown(slot, "替换武器的Btn"));
    EXPECT_EQ(slot->准备替换的武器, removed);
  }
  ASSERT_TRUE(Press(w->上阵8把[0], "替换武器的Btn"));
  EXPECT_EQ(user().L[0], 1000) << "the hero's slot refuses";
  EXPECT_EQ(Toast(), "切换角色替换");
  ASSERT_TRUE(Press(w->上阵8把[5], "替换武器的Btn"));
  EXPECT_EQ(user().L[5], removed);
  for (Comp武器* slot : w->上阵8把) EXPECT_FALSE(Shown(slot, "替换武器的Btn")) << "the rebuild ends replace mode";
}

// Card states: the last level reads "Max" with the switcher on "升级" and no
// hint; a locked fragment weapon counts toward its unlock; red loads its
// glow once over the gold stand-in; the element waits for level 50.
TEST_F(上阵武器界面Test, CardStatesFollowLevelsLocksQualityAndElement) {
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  Comp武器* c = w->上阵8把[1];
  const int id = c->单独Data->武器ID;
  for (auto& e : user().L2)
    if (e.t1 == id) e.t2 = 20;
  user().保存D(0, 1 << 20);
  c->SetUp(c->单独Data, 1, true);
  EXPECT_EQ(eng::UiQuery::TextOf(c->部件("碎片进度数值")), "Max");
  EXPECT_EQ(c->进度条状态, "升级");
  EXPECT_FALSE(c->可升级);

  auto fragmentRow = std::make_shared<武器单独Data>(*Single(Weapon(武器品质枚举::蓝色, false)));
  fragmentRow->激活 = 激活类型::碎片获得;
  fragmentRow->获得条件 = 30;
  user().D2.push_back({fragmentRow->武器ID, 12});
  c->SetUp(fragmentRow, 20, false);
  EXPECT_EQ(eng::UiQuery::TextOf(c->部件("碎片进度数值")), "12/30");
  EXPECT_EQ(c->进度条状态, "无");
  EXPECT_FALSE(c->可升级);
  EXPECT_TRUE(Shown(c, "未解锁Obj"));

  for (const auto& r : 武器单独配置::Instance()->GetData())
    if (r->Get品质() == 武器品质枚举::红色) {
      c->SetUp(r, 20, false);
      EXPECT_TRUE(c->卡片背景图.Get(c)->enabled()) << "the gold stand-in shows while the glow loads";
      EXPECT_EQ(c->卡片背景图.Get(c)->sprite(), Icon数据::Instance()->Get装备背景(武器品质枚举::金色));
      EXPECT_FALSE(Shown(c, "加载红色"));
      for (int k = 0; k < 60 && !Shown(c, "加载红色"); ++k) Frames(1);
      EXPECT_TRUE(Shown(c, "加载红色")) << "the glow's skeleton arrives from the art bundle";
      auto* glow = c->部件("加载红色")->GetComponent<AssetBundle隐藏动效慢慢加载>();
      ASSERT_TRUE(glow && glow->骨骼());
      EXPECT_TRUE(glow->有资源);
      EXPECT_EQ(glow->骨骼()->skeletonDataAsset.name(), "红色光效");
      EXPECT_FALSE(c->卡片背景图.Get(c)->enabled());
      c->SetUp(r, 20, false);
      EXPECT_TRUE(Shown(c, "加载红色")) << "loaded once, shown at once after";
      break;
    }

  auto fire = std::make_shared<武器单独Data>(*Single(id));
  fire->属性 = 属性::火;
  c->SetUp(fire, 1, true);
  EXPECT_FALSE(Shown(c, "属性框"));
  user().Save关卡(50, 100);
  c->SetUp(fire, 1, true);
  EXPECT_TRUE(Shown(c, "属性框"));
  fire->属性 = 属性::普;
  c->SetUp(fire, 1, true);
  EXPECT_FALSE(Shown(c, "属性框"));
}

// A rebuild grants a locked weapon whose level is cleared, or whose
// sign-in day's normal reward was claimed.
TEST_F(上阵武器界面Test, TheRebuildGrantsMetUnlockConditions) {
  int byLevel = 0;
  for (const auto& r : 武器单独配置::Instance()->GetData())
    if (r->激活 == 激活类型::关卡获得 && !UserHelp::Instance().Get拥有武器(r->武器ID)) {
      byLevel = r->武器ID;
      user().Save关卡(r->获得条件, 99);
      break;
    }
  ASSERT_GT(byLevel, 0);
  上阵武器界面* w = Open();
  EXPECT_FALSE(UserHelp::Instance().Get拥有武器(byLevel)) << "progress 99 is not enough";
  user().Save关卡(Single(byLevel)->获得条件, 100);
  w->更新界面();
  EXPECT_TRUE(UserHelp::Instance().Get拥有武器(byLevel));
  const auto owned = Ids(w->解锁的武器);
  EXPECT_TRUE(std::find(owned.begin(), owned.end(), byLevel) != owned.end());
}

// Two pressed cards stop the scroll; releasing one lets it go again. A tap
// opens the upgrade window with the pending count.
TEST_F(上阵武器界面Test, PressedCardsStopTheScrollAndATapOpensTheUpgradeWindow) {
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  auto* scroll = w->部件("滑动1")->GetComponent<eng::ScrollRect>();
  ASSERT_TRUE(scroll);
  w->上阵8把[1]->申请上阵();
  EXPECT_TRUE(scroll->enabled());
  w->上阵8把[2]->申请上阵();
  EXPECT_FALSE(scroll->enabled());
  w->上阵8把[2]->取消申请上阵();
  EXPECT_TRUE(scroll->enabled());
  // A tap is a press and a release of its own: the count is the other held card.
  ASSERT_TRUE(Press(w->上阵8把[2], "点击"));
  auto* up = mgr_->getWindow<武器升级>("武器升级");
  ASSERT_TRUE(up && up->gameObject()->activeSelf());
  EXPECT_EQ(up->OpPos, 1);
  EXPECT_EQ(up->Cur座位, 2);
  up->CloseWindow();
  EXPECT_TRUE(w->申请上阵s.empty()) << "the window's close clears the pressed cards";
}

// The weapon tutorial's step on this screen runs once, at step 3.
TEST_F(上阵武器界面Test, TheTutorialStepRunsOnceAtItsStep) {
  store().SetInt("Kavo引导角色功能", 2);
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(store().GetInt("Kavo引导角色功能", 0), 2) << "not this screen's step yet";
  w->CloseWindow();
  store().SetInt("Kavo引导角色功能", 3);
  Open();
  EXPECT_EQ(store().GetInt("Kavo引导角色功能", 0), 4);
}

// Cards held down through the pointer ask to be deployed: two held at once
// stop the scroll, lifting one lets it go. A tap selects its card in the
// radio group; a tap between the cards deselects every one.
TEST_F(上阵武器界面Test, HeldCardsStopTheScrollAndTheRadioGroupSelectsTheTappedCard) {
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  auto* scroll = w->部件("滑动1")->GetComponent<eng::ScrollRect>();
  Comp武器* a = w->上阵8把[1];
  Comp武器* b = w->上阵8把[2];
  const auto at = [](Comp武器* c) { return eng::UiDriver::ScreenCenter(c->部件("点击")); };
  const auto selected = [](Comp武器* c) { return eng::UiQuery::IsActive(c->部件("点击")->FindChild("选中")); };
  test::UiDriver::Press(at(a), 0);
  EXPECT_EQ(w->申请上阵s, std::vector<Comp武器*>{a});
  EXPECT_TRUE(scroll->enabled()) << "one held card still scrolls";
  test::UiDriver::Press(at(b), 1);
  EXPECT_EQ(w->申请上阵s, (std::vector<Comp武器*>{a, b}));
  EXPECT_FALSE(scroll->enabled()) << "two held cards stop the scroll";
  test::UiDriver::Release(1);
  EXPECT_EQ(w->申请上阵s, std::vector<Comp武器*>{a});
  EXPECT_TRUE(scroll->enabled());
  auto* up = mgr_->getWindow<武器升级>("武器升级");
  ASSERT_TRUE(up && up->isOpen) << "the lifted card was tapped";
  EXPECT_EQ(up->Cur座位, 2);
  EXPECT_EQ(up->OpPos, 1) << "with the other card still held";
  EXPECT_TRUE(selected(b));
  EXPECT_FALSE(selected(a));
  up->CloseWindow();
  test::UiDriver::Release(0);
  EXPECT_TRUE(w->申请上阵s.empty());
  EXPECT_TRUE(selected(a)) << "the radio group moves to the last tapped card";
  EXPECT_FALSE(selected(b));
  mgr_->getWindow<武器升级>("武器升级")->CloseWindow();

  // Between the cards: the scroll view's blank area.
  ASSERT_TRUE(Click(w->部件("上阵标题")));
  for (Comp武器* c : w->上阵8把) EXPECT_FALSE(selected(c));
  EXPECT_FALSE(mgr_->getWindow<武器升级>("武器升级")->isOpen) << "a blank tap opens nothing";
}

// A locked card's overlay and an owned card's info button open the weapon's
// detail with neither deploy nor remove; the locked one as seat -1.
TEST_F(上阵武器界面Test, TheDetailButtonsOpenTheWeaponWithoutDeployOrRemove) {
  const int spare = Weapon(武器品质枚举::紫色, false);
  UserHelp::Instance().获得武器(spare);
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  ASSERT_FALSE(w->未解锁武器.empty());
  struct Case {
    const char* what;
    Comp武器* card;
    const char* part;
    int seat;
  };
  const Case cases[] = {
      {"locked card", w->未解锁武器[0], "看详情", -1},
      {"owned card", w->GetComp(spare), "信息", w->GetComp(spare)->Index},
      {"slot card", w->上阵8把[3], "信息", 3},
  };
  for (const auto& c : cases) {
    const int id = c.card->单独Data->武器ID;
    ScrollTo(w, c.card->部件(c.part));
    ASSERT_TRUE(Press(c.card, c.part)) << c.what;
    auto* up = mgr_->getWindow<武器升级>("武器升级");
    ASSERT_TRUE(up && up->isOpen) << c.what;
    EXPECT_EQ(up->curData->武器ID, id) << c.what;
    EXPECT_EQ(up->Cur座位, c.seat) << c.what;
    EXPECT_FALSE(eng::UiQuery::IsActive(up->部件("使用按钮"))) << c.what;
    EXPECT_FALSE(eng::UiQuery::IsActive(up->部件("丢弃按钮"))) << c.what;
    up->CloseWindow();
  }
  EXPECT_TRUE(w->b武器详情) << "the locked card's detail is noted";
  EXPECT_FALSE(Shown(w->未解锁武器[0], "信息")) << "a locked card has no info button";
}

// One card set up again in place with the weapon's current level; a weapon
// without a card in the list named by the position is only logged.
TEST_F(上阵武器界面Test, OneCardIsRefreshedInPlace) {
  上阵武器界面* w = Open();
  ASSERT_TRUE(w);
  Comp武器* c = w->上阵8把[2];
  const auto row = c->单独Data;
  for (auto& e : user().L2)
    if (e.t1 == row->武器ID) e.t2 = 5;
  EXPECT_NE(eng::UiQuery::TextOf(c->部件("等级")), "6级");
  w->更新指定武器信息(*row, 2);
  EXPECT_EQ(eng::UiQuery::TextOf(c->部件("等级")), "6级");
  EXPECT_EQ(c->Index, 2);
  EXPECT_EQ(w->上阵8把[2], c) << "the same card, not a rebuild";

  eng::LogCapture log;
  w->更新指定武器信息(*row, 9);
  EXPECT_TRUE(log.ContainsSubstring("未找到目标武器:" + row->显示名称)) << "a slot weapon is not among the owned cards";
}

}  // namespace
