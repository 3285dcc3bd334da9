/*
 * Opens the talent ladder, its list form and the summary on small hand-written tables and presses
 * their buttons with simulated clicks. The cases follow one route: replace the rows in 天赋配置, set
 * user().Light and the currencies, open a window, then read labels, active flags, the user's
 * balances or the JSON stored under "UserHc". Light counts the talents already lit, so the row at
 * zero-based index Light is the one a window selects on opening. Table and Light are set before
 * opening, because rungs and selection come from them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/growth_tables/天赋配置.h"
#include "core/dialogs/通用提示.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/talents/天赋界面.h"
#include "progression/talents/天赋说明.h"
#include "progression/talents/通用点亮.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"
#include "ui/widgets/Comp爬云2.h"

// The talent ladder, its list form and the summary, opened as the
// character screen opens them and driven through their buttons.
namespace {

using test::UiDriver;

// The title the shipped rows give a kind, so that its text is a translated one.
std::string 标题(天赋类型 type) { return type == 天赋类型::词条刷新 ? "词条刷新次数" : cfg::EnumText(type); }

// Builds one table row. The summary case shows how the two parameters are read: p1 is the amount,
// and for fragment talents p2 picks the quality, 0 giving the green line and 1 the blue one. big
// selects the large rung template.
std::shared_ptr<天赋Data> Talent(int id, 天赋类型 type, float p1, int p2, const std::string& currency, int price,
                                 bool big = false) {
  auto r = std::make_shared<天赋Data>();
  r->Id = id;
  r->Type = type;
  r->参数1 = p1;
  r->参数2 = p2;
  r->标题 = 标题(type);
  r->货币类型 = currency;
  r->所需金币 = price;
  r->大加成 = big;
  return r;
}

class 天赋界面Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    user().Light = 0;
  }
  // Six talents: gold, jade, level, gold (big), jade, level.
  static void UseSix() {
    // Ids start at 1 while GetData() starts at 0, so GetData()[2] is talent 3. For the 等级 rows the
    // last number is a required player level, not a price.
    天赋配置::Instance()->设置Datas({Talent(1, 天赋类型::攻击力, 10, 0, "金币", 500),
                                     Talent(2, 天赋类型::生命, 100, 0, "钻石", 30),
                                     Talent(3, 天赋类型::暴击伤害, 0.1f, 0, "等级", 40),
                                     Talent(4, 天赋类型::攻击力, 10, 0, "金币", 900, true),
                                     Talent(5, 天赋类型::词条刷新, 1, 0, "钻石", 10),
                                     Talent(6, 天赋类型::关卡产出金币, 0.05f, 0, "等级", 90)});
  }
  // Adds the difference between n and the present balance, so the outcome does not depend on what
  // the user starts with. The step is negative when more is held: for n = 800 and 1000 held it
  // adds -200.
  static void Hold(货币枚举 c, int n) {
    const int have = UserHelp::Instance().Get货币(c);
    user().添加保存D(static_cast<int>(c), n - have);
  }
  天赋界面* Open() {
    auto* w = mgr_->OpenWindow<天赋界面>();
    Frames(1);
    return w;
  }
  // A path that is not found counts as not shown, like an inactive object. If an object is
  // renamed, change its path here too, or the negative checks lose their meaning.
  static bool Shown(BaseWindow* w, const std::string& path) {
    eng::GameObject* g = w->gameObject()->FindChild(path);
    return g && eng::UiQuery::IsActive(g);
  }
  static bool Press(BaseWindow* w, const std::string& path) { return Press(w->gameObject()->FindChild(path)); }
  // Refuses an inactive object, so a true result means a click was really sent. The canvases are
  // updated first because the click goes to a screen position, which has to come from the current
  // layout; the frame afterwards lets the window react.
  static bool Press(eng::GameObject* g) {
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    Frames(1);
    return true;
  }
  // Reads the stored text instead of the live user, so a change that exists in memory alone does
  // not show up here. Text that does not parse gives an empty Json.
  eng::Json Saved() {
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
  // "D" is a list of pairs, t1 the currency key and t2 the amount. A currency without an entry
  // reads as 0.
  static int SavedCurrency(const eng::Json& j, int key) {
    for (const auto& e : j["D"])
      if (e["t1"].get<int>() == key) return e["t2"].get<int>();
    return 0;
  }
  // Gives the lit flags in table order, first talent first, whatever the order of the siblings on
  // screen.
  static std::vector<bool> Lit(天赋界面* w) {
    std::vector<bool> out;
    for (Comp爬云* c : w->all爬云) out.push_back(c->最终激活.Get(c)->activeSelf());
    return out;
  }
};

TEST_F(天赋界面Test, TheLadderHasARungPerRowClimbingFromTheFirstAndSelectsTheNextTalent) {
  UseSix();
  user().Light = 2;
  天赋界面* w = Open();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->all爬云.size(), 6u);
  EXPECT_EQ(Lit(w), (std::vector<bool>{true, true, false, false, false, false}));
  // Later rungs stand above earlier ones: talent 1 is the lowest sibling.
  EXPECT_GT(w->all爬云[0]->gameObject()->GetSiblingIndex(), w->all爬云[5]->gameObject()->GetSiblingIndex());
  EXPECT_EQ(w->all爬云[3]->gameObject()->name(), "天赋爬云大0") << "a big rung comes from the big templates";
  ASSERT_TRUE(w->curdata);
  // Light is 2, so the selected row is index 2, which is talent 3.
  EXPECT_EQ(w->curdata->Id, 3);
  // Talent 3 lights by the player level: the requirement shows, no button.
  EXPECT_FALSE(Shown(w, "主体/天赋详情/升级按钮"));
  EXPECT_TRUE(Shown(w, "主体/天赋详情/等级等级"));
  EXPECT_FALSE(Shown(w, "主体/天赋详情/购买等级"));
  EXPECT_EQ(w->text等级解锁.Get(w)->显示文本(), "等级达到40级解锁");
  EXPECT_TRUE(Shown(w, "主体/天赋详情/小天赋灰色"));

  // A lit talent: its lit frame, no button.
  ASSERT_TRUE(Press(w->all爬云[1]->gameObject()->FindChild("激活/Btn")));
  EXPECT_EQ(w->curdata->Id, 2);
  EXPECT_TRUE(Shown(w, "主体/天赋详情/小天赋"));
  EXPECT_FALSE(Shown(w, "主体/天赋详情/升级按钮"));
  // Talent 2 costs 30 钻石, so the jade icon is the one shown. The table's 钻石 is the same currency
  // that the code holds as 货币枚举::灵玉.
  EXPECT_TRUE(Shown(w, "主体/天赋详情/购买等级/销毁钻石"));
}

TEST_F(天赋界面Test, FromNothingLitTheFirstTalentIsSelectedWithItsButtonAndEveryRungIsGrey) {
  UseSix();
  天赋界面* w = Open();
  EXPECT_EQ(Lit(w), std::vector<bool>(6, false));
  EXPECT_EQ(w->curdata->Id, 1);
  EXPECT_TRUE(Shown(w, "主体/天赋详情/升级按钮"));
  EXPECT_TRUE(Shown(w, "主体/天赋详情/购买等级/销毁金币"));
  EXPECT_EQ(w->text天赋消耗.Get(w)->Value, 500);
}

TEST_F(天赋界面Test, EveryTalentLitHidesTheDetailPanel) {
  UseSix();
  user().Light = 6;
  天赋界面* w = Open();
  EXPECT_FALSE(Shown(w, "主体/天赋详情"));
  EXPECT_FALSE(w->curdata);
}

// Background height max(min, L) × h + extra, rung parent at −offset −
// h × (L − kept) when L exceeds the kept count; h the small rung's height.
TEST_F(天赋界面Test, LadderGeometryFollowsTheLitCount) {
  UseSix();
  // Traced for 5 lit: the background stays at the minimum of 6 rungs, 6 × 120 + 40 = 760, and the
  // parent moves by -(5 - 3) × 120 = -240. Up to 3 lit nothing moves.
  struct Case {
    int light;
    float height, y;
  } cases[] = {{0, 6 * 120 + 40, 0}, {2, 6 * 120 + 40, 0}, {3, 6 * 120 + 40, 0}, {5, 6 * 120 + 40, -2 * 120},
               {6, 6 * 120 + 40, -3 * 120}};
  for (const Case& c : cases) {
    user().Light = c.light;
    天赋界面* w = Open();
    EXPECT_FLOAT_EQ(w->BgRect.Get(w)->sizeDelta().y, c.height) << c.light;
    EXPECT_FLOAT_EQ(w->BgRect显示.Get(w)->sizeDelta().y, c.height) << c.light;
    EXPECT_FLOAT_EQ(w->爬云节点1.Get(w)->anchoredPosition().y, c.y) << c.light;
    // Closed before the next case so that the window is opened anew and laid out for the new
    // Light.
    w->CloseWindow();
    Frames(1);
  }
  // With a minimum of 6 and 8 lit the lit count wins: 8 × 10 + 5 = 85. The six-row table above
  // does not reach this branch.
  EXPECT_FLOAT_EQ(天赋界面::背景高度(8, 10, 6, 5), 85);
  // Offset 7 and two rungs beyond the 3 kept: -7 - 10 × (5 - 3) = -27.
  EXPECT_FLOAT_EQ(天赋界面::内容位置(5, 10, 3, 7), -27);
}

TEST_F(天赋界面Test, LightingPaysAndRaisesTheTalentInOneSave) {
  UseSix();
  Hold(货币枚举::金币, 800);
  Hold(货币枚举::灵玉, 40);
  天赋界面* w = Open();
  ASSERT_TRUE(Press(w, "主体/天赋详情/升级按钮"));
  EXPECT_EQ(user().Light, 1);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), 300);
  // Payment and level are read from one stored text, 800 - 500 = 300 gold beside Light 1. Saving
  // them separately could leave one without the other.
  eng::Json j = Saved();
  EXPECT_EQ(j["Light"].get<int>(), 1) << "the talent is saved with its payment";
  EXPECT_EQ(SavedCurrency(j, 0), 300);
  // The ladder was rebuilt on the new level: talent 2, for jade.
  EXPECT_EQ(w->curdata->Id, 2);
  EXPECT_TRUE(w->all爬云[0]->最终激活.Get(w->all爬云[0])->activeSelf());
  ASSERT_TRUE(Press(w, "主体/天赋详情/升级按钮"));
  EXPECT_EQ(user().Light, 2);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::灵玉), 10);
  EXPECT_EQ(Saved()["Light"].get<int>(), 2);
}

TEST_F(天赋界面Test, NothingChangesWithoutThePriceOrForALevelTalent) {
  UseSix();
  // One gold short of talent 1's price of 500, the closest balance that must be refused.
  Hold(货币枚举::金币, 499);
  天赋界面* w = Open();
  ASSERT_TRUE(Press(w, "主体/天赋详情/升级按钮"));
  EXPECT_EQ(user().Light, 0);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), 499);

  // A level talent is never sold, whatever the gold held.
  user().Light = 2;
  Hold(货币枚举::金币, 100000);
  // Called directly because a level talent shows no button to press. The function has to refuse by
  // itself, without relying on the window hiding the button.
  EXPECT_FALSE(天赋界面::付费点亮(*天赋配置::Instance()->GetData()[2]));
  EXPECT_EQ(user().Light, 2);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), 100000);
  // Nor a talent other than the next one.
  EXPECT_FALSE(天赋界面::付费点亮(*天赋配置::Instance()->GetData()[4]));
  EXPECT_EQ(user().Light, 2);
}

TEST_F(天赋界面Test, TheSummaryGroupsTheOtherTalentsAndZeroesStatsWithoutBonus) {
  天赋配置::Instance()->设置Datas({Talent(1, 天赋类型::攻击力, 10, 0, "金币", 1),
                                   Talent(2, 天赋类型::关卡产出碎片, 0.1f, 0, "金币", 1),
                                   Talent(3, 天赋类型::关卡产出碎片, 0.1f, 1, "金币", 1),
                                   Talent(4, 天赋类型::词条刷新, 1, 0, "金币", 1),
                                   Talent(5, 天赋类型::词条刷新, 2, 0, "金币", 1),
                                   Talent(6, 天赋类型::攻击力, 5, 0, "金币", 1)});
  user().Light = 6;
  auto* w = mgr_->OpenWindow<天赋说明>();
  ASSERT_TRUE(w);
  w->SetUp();
  Frames(1);
  // Fragment talents are grouped by quality, so 参数2 values 0 and 1 stay two lines, while both
  // refresh talents share one. That line reads +2, the later row's value, not the sum of 3.
  ASSERT_EQ(w->List特殊天赋Copy.size(), 3u) << "two fragment qualities and one refresh line";
  std::vector<std::string> lines;
  for (eng::GameObject* g : w->List特殊天赋Copy)
    lines.push_back(g->FindChild("Content")->GetComponent<ZanvLocalization::本地化组件txt>()->显示文本());
  EXPECT_EQ(lines[0], "关卡产出绿色卡片数量+10.0%");
  EXPECT_EQ(lines[1], "关卡产出蓝色卡片数量+10.0%");
  EXPECT_EQ(lines[2], "词条刷新次数+2") << "the latest refresh talent, in its translated text";
  std::map<玩家常用属性, std::string> shown;
  for (auto& e : w->属性详情) shown[e.t1] = e.t2.Get(w)->text生命.Get(e.t2.Get(w))->text();
  // Attack is summed over its rows: 10 + 5 = 15. Life has no row in this table and still gets a
  // line.
  EXPECT_EQ(shown[玩家常用属性::攻击], "15");
  EXPECT_EQ(shown[玩家常用属性::生命], "0");
  EXPECT_EQ(shown[玩家常用属性::暴击伤害], "0") << "a percentage line without bonus reads 0";

  // Rebuilt, the lines are not doubled.
  w->SetUp();
  EXPECT_EQ(w->List特殊天赋Copy.size(), 3u);
}

TEST_F(天赋界面Test, AttributeValueFormats) {
  struct Case {
    float v;
    bool percent, whole;
    const char* text;
  } cases[] = {{0.125f, true, false, "12.5%"}, {0.125f, true, true, "12.5%"}, {37.9f, false, true, "37"},
               {2.5f, false, false, "2.5"}, {100, false, false, "100"}};
  for (const Case& c : cases) EXPECT_EQ(Comp属性::格式(c.v, c.percent, c.whole), c.text) << c.v;
}

TEST_F(天赋界面Test, TheListViewHasACellPerRowAndFollowsTheLighting) {
  UseSix();
  // Exactly the price of talent 1, so a balance equal to the price is enough to light it.
  Hold(货币枚举::金币, 500);
  auto* w = mgr_->OpenWindow<通用点亮>();
  ASSERT_TRUE(w);
  Frames(2);
  eng::RecyclingListView* list = w->scroller.Get(w);
  EXPECT_EQ(list->numberOfCells(), 6);
  EXPECT_EQ(w->curdata->Id, 1) << "opening selects the next talent";
  ASSERT_TRUE(Press(w, "主体/天赋详情/升级按钮"));
  EXPECT_EQ(user().Light, 1);
  Frames(1);
  EXPECT_EQ(list->numberOfCells(), 6);
  // Cells are fetched after the lighting and a further frame, so these are the cells as rebuilt
  // for Light 1.
  auto* first = dynamic_cast<Comp爬云2*>(list->GetCellViewAtDataIndex(0));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject()->name(), "Cell 0");
  EXPECT_TRUE(first->最终激活.Get(first)->activeSelf());
  auto* second = dynamic_cast<Comp爬云2*>(list->GetCellViewAtDataIndex(1));
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->最终激活.Get(second)->activeSelf());
  EXPECT_EQ(w->curdata->Id, 2);
  // A cell's button selects its own row only.
  ASSERT_TRUE(Press(w, "主体/列表/Content/Cell 0/激活/Btn"));
  EXPECT_EQ(w->curdata->Id, 1);
}

}  // namespace
