/*
 * Plays the affix window inside a running battle: a chest opens it and pauses time, then a card, a
 * refresh, a take-all or the top card is chosen, and the learned counts, labels and time scale are
 * checked. The fixture starts the battle, opens chests and replaces the ad host, whose answers
 * arrive a little later in real time. Start comes before Chest, and Settle has to run before a
 * click by screen position, since the cards first move in. The last test needs no battle and
 * checks only the element rule behind the counter bar.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/战场管理.h"
#include "battle_ui/affix_choice/Comp词条.h"
#include "battle_ui/affix_choice/词条选择界面.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/boot/Boot.h"
#include "core/localization/本地化组件txt.h"
#include "core/window_manager/Window管理器.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/log/Log.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "tests/support/UiDriver.h"

namespace {

using test::UiDriver;

class AffixWindowTest : public test::BattleUiTest {
 protected:
  // Ads succeed unless a test says otherwise; those about failure call Ads again midway.
  void SetUp() override {
    BattleUiTest::SetUp();
    Ads(eng::AdAnswer::Success);
  }
  // Installs a whole new host, so it can be called at any point and the ads requested afterwards
  // get the new answer. The answer takes 0.1 s, which is why tests run frames after a press before
  // they look at the result.
  void Ads(eng::AdAnswer answer) {
    auto h = std::make_unique<eng::DesktopHost>(dir_ / "host");
    h->SetAdBehaviour(answer, 0.1, true);
    h->SetQuitOnExit(false);
    ctx().Service<eng::HostService>().SetBridge(std::move(h));
  }
  // Level 1010 past its intro, the hero with the pistol.
  void Start(int level = 1010) {
    b = Battle();
    ASSERT_NE(b, nullptr);
    b->开始战场(level).Forget();
    Frames(150);
    ASSERT_FALSE(b->all龙头.empty());
  }
  词条选择界面* Window() { return M1::Window管理器::Instance()->getWindow<词条选择界面>("词条选择界面"); }
  // Two frames are enough for the window to be open and filled, but not for its entrance to end;
  // call Settle before clicking on it.
  词条选择界面* Chest(宝箱类型 kind = 宝箱类型::初级宝箱) {
    b->Show词条面板(kind);
    Frames(2);
    return Window();
  }
  // Long enough for the cards' entrance and a close.
  void Settle() { Frames(90); }
  float Scale() { return ctx().time().timeScale(); }
  // False for a missing object as well as for one hidden through a parent, so a button inside a
  // hidden group counts as not shown.
  bool Shown(const 场景引用<eng::GameObject>& r, const eng::Component* w) {
    eng::GameObject* g = r.Get(w);
    return g && g->activeInHierarchy();
  }
  // Joins the text key and its parameters, as in "{0}/{1}|3|3", so the checks do not depend on the
  // language or the translated text. A missing label gives an empty string.
  static std::string Label(ZanvLocalization::本地化组件txt* t) {
    if (!t) return "";
    std::string s = t->词条ID;
    for (const auto& p : t->参数s) s += "|" + p.t1;
    return s;
  }
  // Looks up with find, because indexing the map would add an entry for a row that was never
  // learned.
  int Learned(int id) {
    auto it = b->学习词条次数.find(id);
    return it == b->学习词条次数.end() ? 0 : it->second;
  }
  // The sum over all rows also reveals a card learned by mistake that a check of one Id would
  // miss.
  int LearnedTotal() {
    int n = 0;
    for (const auto& [id, k] : b->学习词条次数) n += k;
    return n;
  }
  std::vector<int> Offer(词条选择界面* w) {
    std::vector<int> ids;
    for (const auto& r : w->随机3) ids.push_back(r->Id);
    return ids;
  }
  战场管理* b = nullptr;
};

TEST_F(AffixWindowTest, AChestPausesTheBattleAndACardPickedWithTheMouseLearnsOnceAndResumesAtTheBattlesSpeed) {
  Start();
  // A speed other than 1 shows that closing restores the battle's own speed and not a fixed one.
  b->游戏倍数 = 2;
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), 0.f);
  Settle();
  EXPECT_EQ(Scale(), 0.f) << "the battle waits for the choice";
  std::vector<Comp词条*> cards = w->显示的卡片();
  ASSERT_EQ(cards.size(), 3u);
  for (Comp词条* c : cards) EXPECT_TRUE(c->gameObject()->activeInHierarchy()) << "every card has come in";
  const int id = cards[1]->当前词条()->Id;
  const int before = Learned(id);
  // A real click at the card's centre, so the card must have arrived there and nothing may cover
  // it.
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(cards[1]->gameObject()));
  EXPECT_EQ(Learned(id), before + 1);
  // A second card's tap (or the same one's) while the window closes learns nothing.
  const int total = LearnedTotal();
  // The events are raised directly, past the pointer, so the handlers themselves have to refuse a
  // second choice.
  cards[0]->按钮.Get(cards[0])->GetEvent().Invoke();
  cards[1]->按钮.Get(cards[1])->GetEvent().Invoke();
  EXPECT_EQ(LearnedTotal(), total);
  Settle();
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), 2.f) << "hidden, the window resumes at the battle's speed";
}

TEST_F(AffixWindowTest, TheRefreshIsFreeOncePerPurposeThenByAdWithinTheBattlesCount) {
  Start();
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  Settle();
  EXPECT_TRUE(Shown(w->免费刷新, w));
  EXPECT_FALSE(Shown(w->广告刷新, w));
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(w->免费刷新.Get(w)));
  EXPECT_EQ(UserHelp::Instance().Get每局限次("免费刷新词条"), 1);
  EXPECT_FALSE(Shown(w->免费刷新, w));
  EXPECT_TRUE(Shown(w->广告刷新, w));
  // The label gives what is left and then the total. Using the free refresh takes nothing from the
  // ads, so it still reads 3 of 3; the ad refresh brings it to 2.
  EXPECT_EQ(Label(w->剩余次数.Get(w)), "{0}/{1}|3|3");
  Settle();
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(w->广告刷新.Get(w)));
  Frames(30);  // the host answers after 0.1 s of real time
  EXPECT_EQ(User::Instance().Get一局广告已播放次数("刷新词条"), 1);
  EXPECT_EQ(Label(w->剩余次数.Get(w)), "{0}/{1}|2|3");
  EXPECT_EQ(w->随机3.size() >= 3, true);
  EXPECT_EQ(Scale(), 0.f) << "still paused";
}

TEST_F(AffixWindowTest, AFailedRefreshAdChangesNothing) {
  Start();
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  Settle();
  // Spends the free refresh first, so that the next one has to go through an ad. The offer is
  // noted only afterwards, because this refresh draws new cards.
  w->免费刷新OnClick();
  Ads(eng::AdAnswer::Fail);
  const std::vector<int> offer = Offer(w);
  w->刷新OnClick();
  // Well past the host's 0.1 s, so the failure has been answered by the time the offer is
  // compared.
  Frames(60);
  EXPECT_EQ(Offer(w), offer);
  EXPECT_EQ(Label(w->剩余次数.Get(w)), "{0}/{1}|3|3");
  EXPECT_TRUE(w->gameObject()->activeSelf());
}

// The chest kind decides the refresh purpose and which ad buttons appear: 高级宝箱 refreshes weapons
// and has no take-all, while 金色宝箱 hides the whole ad group.
TEST_F(AffixWindowTest, RefreshStateAndTakeAllFollowThePurposeAndTheChestKind) {
  Start();
  struct Case {
    宝箱类型 kind;
    广告目的 purpose;
    bool takeAll;
    bool adGroup;
  } cases[] = {
      {宝箱类型::初级宝箱, 广告目的::刷新词条, true, true},
      {宝箱类型::保底宝箱, 广告目的::刷新词条, true, true},
      {宝箱类型::高级宝箱, 广告目的::刷新武器, false, true},
      {宝箱类型::金色宝箱, 广告目的::刷新词条, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(cfg::EnumName(c.kind)));
    词条选择界面* w = Chest(c.kind);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->目的, c.purpose);
    EXPECT_EQ(Shown(w->Btn全要, w), c.takeAll);
    EXPECT_EQ(Shown(w->广告按钮组, w), c.adGroup);
    EXPECT_EQ(Label(w->全部全要.Get(w)), "{0}/{1}|1|1");
    // Each window is closed and settled before the next chest, so no case sees the state of the
    // one before.
    w->CloseWindow();
    Settle();
  }
  // The weapon purpose counts its own free use and its one ad.
  词条选择界面* w = Chest(宝箱类型::高级宝箱);
  w->免费刷新OnClick();
  EXPECT_EQ(UserHelp::Instance().Get每局限次("免费刷新武器"), 1);
  EXPECT_EQ(Label(w->剩余次数.Get(w)), "{0}/{1}|1|1");
  // A free count of 0 shows the ad refresh at once.
  w->CloseWindow();
  Settle();
  // The free allowance has a base and a bonus, and both are set to 0 so that none is left from
  // either.
  b->免费词条刷新 = 0;
  b->免费词条刷新加成 = 0;
  w = Chest(宝箱类型::初级宝箱);
  EXPECT_FALSE(Shown(w->免费刷新, w));
  EXPECT_TRUE(Shown(w->广告刷新, w));
}

TEST_F(AffixWindowTest, TakeAllByAdLearnsEveryOfferedCardButNotTheTopAndClosesOnce) {
  Start();
  b->Cur关卡Data->推送次数 = 5;
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  Settle();
  const std::vector<int> offer = Offer(w);
  // Counts are noted per row because a row on offer may already have been learned earlier in the
  // battle.
  std::map<int, int> before;
  for (int id : offer) before[id] = Learned(id);
  const int total = LearnedTotal();
  w->我全要OnClick();
  w->我全要OnClick();  // a second press while the first ad plays
  Frames(30);
  EXPECT_EQ(LearnedTotal(), total + static_cast<int>(offer.size())) << "once, the top card not among them";
  // At least one more, not exactly one, so a row that appears twice in the offer would pass too;
  // the total above holds the exact number.
  for (int id : offer) EXPECT_GE(Learned(id), before[id] + 1);
  EXPECT_EQ(UserHelp::Instance().Get每局限次("词条全要"), 1);
  Settle();
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), 1.f);
  // The battle's one take-all is used: the next offer hides it.
  w = Chest();
  EXPECT_FALSE(Shown(w->Btn全要, w));
  EXPECT_EQ(Label(w->全部全要.Get(w)), "{0}/{1}|0|1");
}

TEST_F(AffixWindowTest, TheTopCardLearnsByAdAndAFailedAdLeavesTheWindowOpenWithNothingLearned) {
  Start();
  b->Cur关卡Data->推送次数 = 5;
  User::Instance().L = User::默认武器();
  // A top push every time.
  M1::Window管理器::Instance()->GetWindow<词条选择界面>()->顶级推送次数概率 = {{100, 1.f}};
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  Comp词条* top = w->顶级词条.Get(w);
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(top->gameObject()->activeSelf());
  Settle();
  const int id = top->当前词条()->Id;
  // Rows whose Id ends in 00 stand for a weapon itself, such as 2800000 for weapon 28000; the
  // learned counts checked below are meant for an affix.
  ASSERT_NE(id % 100, 0) << "an affix row";
  const int before = Learned(id);
  Ads(eng::AdAnswer::Fail);
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(top->gameObject()));
  Frames(30);
  EXPECT_EQ(Learned(id), before);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  // A failed ad must not use up the daily allowance, which moves only with the successful one
  // below.
  EXPECT_EQ(UserHelp::Instance().Get当日限次("每日顶级词条"), 0);
  Ads(eng::AdAnswer::Success);
  // The same card is pressed again, which also shows that a failure leaves the window ready for
  // another try.
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(top->gameObject()));
  Frames(30);
  EXPECT_EQ(Learned(id), before + 1);
  EXPECT_EQ(UserHelp::Instance().Get当日限次("每日顶级词条"), 1);
  EXPECT_EQ(User::Instance().Get一局广告已播放次数("顶级词条"), 1);
  Settle();
  EXPECT_FALSE(w->gameObject()->activeSelf());
  EXPECT_EQ(Scale(), 1.f);
}

TEST_F(AffixWindowTest, TheFirstOfferOfTheTutorialMarksOneBestCardAndMovesTheStage) {
  Start();
  // Stage 1 is what makes this offer the guided one; showing it moves the stored stage to 2.
  store().SetInt("是否引导过", 1);
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  std::vector<Comp词条*> cards = w->显示的卡片();
  ASSERT_FALSE(cards.empty());
  int best = -1;
  // Compares qualities by their enum value, so it relies on the enum running from the lowest
  // quality to the highest.
  for (Comp词条* c : cards) best = std::max(best, static_cast<int>(*cfg::ParseEnum<品质>(c->当前词条()->品质)));
  int marked = 0;
  for (Comp词条* c : cards)
    if (c->引导指.Get(c)->activeSelf()) {
      ++marked;
      EXPECT_TRUE(c->引导框.Get(c)->activeSelf());
      EXPECT_EQ(static_cast<int>(*cfg::ParseEnum<品质>(c->当前词条()->品质)), best);
    }
  // Several cards may share the best quality, yet exactly one may carry the pointer.
  EXPECT_EQ(marked, 1);
  EXPECT_FALSE(Shown(w->广告按钮组, w));
  EXPECT_FALSE(w->顶级词条.Get(w)->gameObject()->activeSelf());
  EXPECT_EQ(store().GetInt("是否引导过", 0), 2);
  EXPECT_TRUE(w->引导词条);
}

TEST_F(AffixWindowTest, AnOfferWithNoCardClosesAtOnceAndTheBattleRunsOn) {
  Start();
  Player* hero = b->主角.Get(b);
  ASSERT_NE(hero, nullptr);
  eng::LogCapture log;
  // No candidate and no fill-in: the hero holds no weapon.
  hero->装备的武器.clear();
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->随机3.empty());
  // Checked before Settle: time has to run again at once, not only when the window has finished
  // closing.
  EXPECT_EQ(Scale(), 1.f) << "the pause key went with the offer";
  Settle();
  EXPECT_FALSE(w->gameObject()->activeSelf());
  const auto lines = log.Entries();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& e) {
    return e.first == eng::LogLevel::Info && e.second.find("没有可选的词条") != std::string::npos;
  }));
  // An empty offer is a normal outcome, reported as information and never as an error.
  for (const auto& e : lines) EXPECT_NE(e.first, eng::LogLevel::Error) << e.second;
}

TEST_F(AffixWindowTest, ACardShowsItsWeaponTheCornerMarkByElementAndTheCounterBar) {
  Start();
  词条选择界面* w = Chest();
  ASSERT_NE(w, nullptr);
  // One card is filled again with chosen rows through 词条处理, so the checks do not hang on what the
  // chest happened to draw.
  Comp词条* card = w->显示的卡片().front();
  auto* affixes = 武器词条配置::Instance();
  // The pistol (element 普) has no corner mark; the ring (金) has one.
  card->词条处理(affixes->Get词条行(100001), false);
  EXPECT_FALSE(card->角标.Get(card)->activeSelf());
  EXPECT_EQ(card->名称.Get(card)->词条ID, "手枪");
  EXPECT_EQ(card->距离.Get(card)->词条ID, "远");
  std::shared_ptr<武器词条Data> ring;
  for (const auto& r : affixes->GetData())
    if (r->专属武器ID == 28000 && r->Id % 100 != 0) {
      ring = r;
      break;
    }
  if (ring) {
    card->词条处理(ring, false);
    EXPECT_TRUE(card->角标.Get(card)->activeSelf());
  }
  EXPECT_FALSE(card->引导指.Get(card)->activeSelf());
}

TEST_F(AffixWindowTest, TheOpeningPickOffersThreeBattleWideAffixesWithItsOwnRefresh) {
  Start();
  // Opened directly instead of through a chest; SetUp开局随机库 then fills it and switches it to the
  // opening mode.
  auto* w = M1::Window管理器::Instance()->OpenWindow<词条选择界面>();
  ASSERT_NE(w, nullptr);
  w->SetUp开局随机库();
  EXPECT_TRUE(w->开局模式());
  ASSERT_EQ(w->随机3.size(), 3u);
  std::vector<int> ids = Offer(w);
  // Sorted first, because unique only finds equal neighbours.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "three different rows";
  for (const auto& r : w->随机3) {
    EXPECT_LT(r->专属武器ID, 20);
    EXPECT_EQ(r->补充词条, 1);
  }
  EXPECT_FALSE(w->顶级词条.Get(w)->gameObject()->activeSelf());
  EXPECT_FALSE(Shown(w->Btn全要, w));
  EXPECT_TRUE(Shown(w->开局刷新描述[0], w));
  EXPECT_FALSE(Shown(w->普通刷新描述[0], w));
  // A battle-wide affix has no weapon: its card goes by the affix's name.
  Comp词条* card = w->显示的卡片().front();
  EXPECT_EQ(card->名称.Get(card)->词条ID, card->当前词条()->词条名字);
  EXPECT_FALSE(card->距离.Get(card)->gameObject()->activeSelf());
  w->免费刷新OnClick();
  // The opening pick counts its free refresh under its own key, so it takes nothing from the affix
  // or weapon refreshes of the battle.
  EXPECT_EQ(UserHelp::Instance().Get每局限次("免费刷新开局"), 1);
  EXPECT_TRUE(w->开局模式());
  EXPECT_EQ(w->随机3.size(), 3u);
  // The choice is learned as a battle-wide affix.
  const size_t before = b->学习的开局词条.size();
  Settle();
  // Fetched again, since the refresh has replaced the offer that the earlier card showed.
  card = w->显示的卡片().front();
  UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(card->gameObject()));
  EXPECT_EQ(b->学习的开局词条.size(), before + 1);
}

TEST(AffixCardTest, TheCounterBarValueOverTheDragonsElements) {
  // Elements: 普 0, 木 1, 土 2, 水 3, 火 4, 金 5.
  struct Case {
    int weapon;
    std::vector<int> dragons;
    // 1 when the weapon beats an element present, -1 when one beats it, 0 when neither happens,
    // and no value when both do. The order of the dragons does not matter, as the cases {1, 4} and
    // {4, 1} show.
    std::optional<int> value;
  } cases[] = {
      {5, {}, 0},
      {5, {1}, 1},           // metal cuts wood
      {5, {4}, -1},          // fire melts metal
      {5, {1, 0, 1}, 1},     // plain dragons change nothing
      {5, {1, 4}, std::nullopt},  // one beaten, one beating: nothing shows
      {5, {4, 1}, std::nullopt},
      {0, {1, 4}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.dragons));
    EXPECT_EQ(Comp词条::克制值(c.weapon, c.dragons), c.value);
  }
}

}  // namespace
