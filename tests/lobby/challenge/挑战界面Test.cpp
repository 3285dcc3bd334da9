#include <gtest/gtest.h>

#include <string>

#include "battle/战场管理.h"
#include "config/misc_tables/挑战玩法数据.h"
#include "lobby/challenge/挑战界面.h"
#include "lobby/top_bar/Top栏.h"
#include "startup/loading/加载管理.h"
#include "tests/lobby/support/LobbyTest.h"

namespace {

class 挑战界面Test : public test::LobbyTest {
 protected:
  // The lobby with the challenge tab open (chapter 3 cleared) and the tab shown.
  挑战界面* Open() {
    Enter();
    ClearUpTo(4);
    auto* bar = mgr_->getWindow<Top栏>("Top栏");
    EXPECT_TRUE(bar);
    if (bar) bar->底部栏切换(4);
    Frames(2);
    return mgr_->getWindow<挑战界面>("挑战界面");
  }
  // The card of dungeon row k (table order).
  static Comp挑战* Card(挑战界面* w, size_t k) { return k < w->挑战s.size() ? w->挑战s[k].Get() : nullptr; }
  static eng::GameObject* Of(Comp挑战* c, const std::string& path) { return c->gameObject()->FindChild("内容/" + path); }
  static bool On(Comp挑战* c, const std::string& path) { return eng::UiQuery::IsActive(Of(c, path)); }
  static std::string TextOf(Comp挑战* c, const std::string& path) { return eng::UiQuery::TextOf(Of(c, path)); }
  static int Used(int id) { return UserHelp::Instance().Get当日限次(Comp挑战::次数键(id)); }
  static int Swept(int id) { return UserHelp::Instance().Get当日限次(Comp挑战::扫荡键(id)); }
  std::string ToastText() {
    BaseWindow* t = mgr_->getWindow<BaseWindow>("通用提示");
    return t && t->gameObject()->activeSelf() ? eng::UiQuery::TextOf(t->gameObject()->FindChild("主体/说明")) : "";
  }
};

// Four active rows: four cards, the last row on top with its own height
// and background, the base below them all, the list at its bottom.
TEST_F(挑战界面Test, TheStackPutsTheLastRowOnTopAndTheBaseUnderneath) {
  挑战界面* w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->gameObject()->activeInHierarchy());
  ASSERT_EQ(w->挑战s.size(), 4u);
  eng::GameObject* content = w->挑战Content.Get(w)->gameObject();
  ASSERT_EQ(content->childCount(), 5);
  const auto& rows = 挑战玩法数据::Instance()->GetData();
  for (size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    Comp挑战* c = Card(w, k);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->curData, rows[k].get());
    EXPECT_EQ(c->gameObject()->GetSiblingIndex(), static_cast<int>(3 - k));
    const bool top = k == 3;
    EXPECT_FLOAT_EQ(c->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta().y, top ? 1184.9f : 800.f);
    EXPECT_EQ(c->顶部背景.Get(c)->activeSelf(), top);
    EXPECT_EQ(c->普通背景.Get(c)->activeSelf(), !top);
    EXPECT_EQ(TextOf(c, "标题栏/Title"), rows[k]->title);
    EXPECT_EQ(c->奖励Icons.size(), 挑战玩法数据::Instance()->Get奖励内容(rows[k]->副本关卡).size());
  }
  EXPECT_EQ(w->当前的底座.Get()->GetSiblingIndex(), 4);
  EXPECT_FLOAT_EQ(w->scrollRect.Get(w)->verticalNormalizedPosition(), 0.f);
  // Opening again rebuilds the same stack from the pool.
  w->SetUp();
  Frames(1);
  EXPECT_EQ(w->挑战s.size(), 4u);
  EXPECT_EQ(content->childCount(), 5);
}

// Tries and sweeps left follow today's counts; at the limit the grey
// control shows, and the handler refuses whatever control is pressed.
TEST_F(挑战界面Test, TriesLeftGreyTheEnterControlAndTheHandlerRefusesPastTheLimit) {
  挑战界面* w = Open();
  Comp挑战* c = Card(w, 0);
  const 挑战玩法Data& row = *c->curData;
  EXPECT_EQ(TextOf(c, "剩余次数"), "今日剩余" + std::to_string(row.每日挑战次数) + "次");
  EXPECT_TRUE(On(c, "按钮区/镇压按钮/正常镇压"));
  EXPECT_FALSE(On(c, "按钮区/镇压按钮/灰色镇压"));
  for (int i = 0; i < row.每日挑战次数; ++i) UserHelp::Instance().当日保存限次(Comp挑战::次数键(row.id));
  c->更新挑战次数();
  EXPECT_EQ(TextOf(c, "剩余次数"), "今日剩余0次");
  EXPECT_FALSE(On(c, "按钮区/镇压按钮/正常镇压"));
  EXPECT_TRUE(On(c, "按钮区/镇压按钮/灰色镇压"));
  c->进入关卡();
  Frames(2);
  EXPECT_EQ(ToastText(), "今日挑战次数已用完");
  Frames(240);
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(Used(row.id), row.每日挑战次数);
}

// The sweep shows once the chosen difficulty's level is cleared; picking
// another difficulty looks again.
TEST_F(挑战界面Test, TheSweepFollowsTheClearOfTheChosenDifficulty) {
  挑战界面* w = Open();
  Comp挑战* c = Card(w, 0);
  EXPECT_FALSE(On(c, "按钮区/扫荡功能"));
  user().Save关卡(10000, 100);
  user().Save关卡(10001, 60);
  c->挑选难度(0);
  EXPECT_TRUE(On(c, "按钮区/扫荡功能"));
  ASSERT_TRUE(Click(Of(c, "难度按钮")));
  EXPECT_TRUE(On(c, "picker/难度选择"));
  ASSERT_TRUE(Click(Of(c, "picker/难度选择/难度1")));
  EXPECT_EQ(c->当前难度, 1);
  EXPECT_FALSE(On(c, "picker/难度选择"));
  EXPECT_FALSE(On(c, "按钮区/扫荡功能")) << "progress 60 is no clear";
  EXPECT_EQ(TextOf(c, "难度按钮/当前难度"), "困难");
  // The picker shows the chosen difficulty highlighted; opening one card's
  // picker closes the others'.
  c->发起难度选择(true);
  EXPECT_TRUE(On(c, "picker/难度选择/难度1/选中"));
  EXPECT_FALSE(On(c, "picker/难度选择/难度0/选中"));
  Card(w, 1)->发起难度选择(true);
  EXPECT_FALSE(On(c, "picker/难度选择"));
  // Refused when not cleared, whatever the card shows.
  c->扫荡功能Onclick();
  RealSeconds(1.5);
  EXPECT_EQ(Swept(c->curData->id), 0);
}

// A sweep by ad pays the reward list once and counts once; past the limit
// the grey control shows and nothing is paid; a failed ad pays nothing.
TEST_F(挑战界面Test, ASweepByAdPaysOnceAndCountsOnce) {
  挑战界面* w = Open();
  Comp挑战* c = Card(w, 0);
  const 挑战玩法Data& row = *c->curData;
  ASSERT_EQ(row.广告扫荡次数, 2);
  user().Save关卡(10000, 100);
  c->挑选难度(0);
  const int gold = UserHelp::Instance().Get货币(货币枚举::金币);
  ASSERT_TRUE(Click(Of(c, "按钮区/扫荡功能/正常扫荡")));
  RealSeconds(1.5);
  EXPECT_EQ(Swept(row.id), 1);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), gold + row.金币);
  EXPECT_EQ(TextOf(c, "按钮区/扫荡功能/剩余次数2"), "扫荡剩余1次");
  EXPECT_TRUE(Shown("奖励弹窗"));
  EXPECT_EQ(Used(row.id), 0) << "a sweep is no try";
  mgr_->getWindow<BaseWindow>("奖励弹窗")->CloseWindow();
  c->扫荡功能Onclick();
  RealSeconds(1.5);
  EXPECT_EQ(Swept(row.id), 2);
  EXPECT_TRUE(On(c, "按钮区/扫荡功能/灰色扫荡"));
  EXPECT_FALSE(On(c, "按钮区/扫荡功能/正常扫荡"));
  const int after = UserHelp::Instance().Get货币(货币枚举::金币);
  c->扫荡功能Onclick();
  EXPECT_EQ(ToastText(), "今日扫荡次数已用完");
  RealSeconds(1.5);
  EXPECT_EQ(Swept(row.id), 2);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), after);
  // A failed ad: nothing paid, nothing counted.
  UseHost(eng::AdAnswer::Fail, 0.2, true);
  Card(w, 1)->当前难度 = 0;
  user().Save关卡(20000, 100);
  Card(w, 1)->挑选难度(0);
  Card(w, 1)->扫荡功能Onclick();
  RealSeconds(1.5);
  EXPECT_EQ(Swept(Card(w, 1)->curData->id), 0);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), after);
}

// A locked dungeon shows its condition without a difficulty word and hides
// the enter button; a tap names the level to clear, or says to wait when
// no level has that key.
TEST_F(挑战界面Test, ALockedDungeonNamesItsConditionAndItsTapToastsIt) {
  挑战界面* w = Open();
  Comp挑战* c = Card(w, 1);
  ASSERT_EQ(c->Param, 50);
  EXPECT_FALSE(On(c, "按钮区/镇压按钮"));
  EXPECT_TRUE(On(c, "按钮区/解锁按钮"));
  EXPECT_EQ(TextOf(c, "text第几关解锁"), "通关第5关");
  w->跳转目标滚动区域(c->curData->title);
  w->执行跳转滚动区域();
  ASSERT_TRUE(Click(Of(c, "按钮区/解锁按钮/未解锁")));
  EXPECT_EQ(ToastText(), "通关" + Row(50)->关卡名字 + "解锁");
  c->Param = 77777;
  c->直接提示();
  EXPECT_EQ(ToastText(), "敬请期待！");
  // Cleared, it opens.
  ClearUpTo(6);
  c->挑选难度(0);
  EXPECT_TRUE(On(c, "按钮区/镇压按钮"));
  EXPECT_FALSE(On(c, "按钮区/解锁按钮"));
  EXPECT_FALSE(On(c, "text第几关解锁"));
}

// Entering switches to the dungeon's scene behind the transition, starts
// the chosen difficulty's level with the dungeon id, spends one try after
// the switch and no stamina.
TEST_F(挑战界面Test, EnteringStartsTheChosenDifficultyAndSpendsOneTryNoStamina) {
  for (int d : {0, 2}) {
    SCOPED_TRACE(d);
    挑战界面* w = Open();
    Comp挑战* c = Card(w, 0);
    const int id = c->curData->id;
    const int before = Used(id);
    c->挑选难度(d);
    TakeCalls();
    ASSERT_TRUE(Click(Of(c, "按钮区/镇压按钮/正常镇压")));
    Frames(1);
    EXPECT_EQ(Used(id), before) << "not before the switch";
    Frames(240);
    EXPECT_EQ(Scene(), "战斗副本1");
    战场管理* b = 战场管理::GetInstance();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->副本Id, 10000);
    EXPECT_EQ(b->CurLevel, 10000 + d);
    EXPECT_EQ(Used(id), before + 1);
    EXPECT_EQ(Stamina(), 30);
    EXPECT_FALSE(启动::加载管理::Instance()->b转场());
    bool reported = false;
    for (const auto& call : Calls())
      if (call.method == eng::host::kCustomEvent && call.args.size() == 2 && call.args[0] == "start_game_level")
        reported = call.args[1] == R"({"enter_type":1,"level_num":10000,"level_type":2})";
    EXPECT_TRUE(reported);
    LeaveBattle();
  }
}

// A failed load, a given-up loading or a newer transition end the entry
// with no try spent; a dungeon without a level row refuses and grants
// nothing.
TEST_F(挑战界面Test, AnEntryThatDoesNotReachTheBattleSpendsNoTry) {
  挑战界面* w = Open();
  Comp挑战* c = Card(w, 0);
  const int id = c->curData->id;
  关卡Data* row = 关卡配置::Instance()->FindId(10000);
  // Failed load.
  const std::string bg = row->bgBundle, art = row->背景;
  row->bgBundle = "没有这个包";
  row->背景 = "没有这个图";
  c->进入关卡();
  Frames(240);
  row->bgBundle = bg;
  row->背景 = art;
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(Used(id), 0);
  EXPECT_FALSE(启动::加载管理::Instance()->b转场());
  // Another transition takes over while the resources load.
  c->进入关卡();
  启动::加载管理::Instance()->转场2(true, 启动::加载管理::转场类型::返回主页);
  Frames(240);
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(Used(id), 0);
  启动::加载管理::Instance()->转场2(false, 启动::加载管理::转场类型::返回主页);
  Frames(60);
  // No level row: nothing granted, no try.
  const int gold = UserHelp::Instance().Get货币(货币枚举::金币);
  c->副本关卡 = 99999;
  c->进入关卡();
  Frames(60);
  EXPECT_EQ(Scene(), "主界面");
  EXPECT_EQ(Used(id), 0);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), gold);
  EXPECT_FALSE(Shown("奖励弹窗"));
}

// A scroll jump by a dungeon's title moves the list to that card; a name
// that matches none keeps the last target.
TEST_F(挑战界面Test, AScrollJumpByTitleMovesToThatCard) {
  挑战界面* w = Open();
  eng::ScrollRect* s = w->scrollRect.Get(w);
  w->跳转目标滚动区域(Card(w, 3)->curData->title);
  w->执行跳转滚动区域();
  const float top = s->verticalNormalizedPosition();
  EXPECT_GT(top, 0.9f);
  EXPECT_TRUE(w->滚动区域跳转区域名称.empty());
  w->跳转目标滚动区域(Card(w, 0)->curData->title);
  w->执行跳转滚动区域();
  const float bottom = s->verticalNormalizedPosition();
  EXPECT_LT(bottom, top);
  w->跳转目标滚动区域("没有这个副本");
  w->执行跳转滚动区域();
  EXPECT_FLOAT_EQ(s->verticalNormalizedPosition(), bottom);
}

}  // namespace
