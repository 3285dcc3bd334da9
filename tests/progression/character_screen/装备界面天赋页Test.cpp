/*
 * Opens the character screen on its talent page and drives it through real clicks on its buttons.
 * Three tracks are raised for gold until a row waits for a talent; once all three wait, the page
 * changes to the breakthrough that lights it. The tests set the record and the gold, press, and
 * compare the live record, the stored text and what is visible. When a test changes the record
 * under an open page, it has to call the page's update before pressing again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/growth_tables/Exp配置.h"
#include "config/growth_tables/天赋配置.h"
#include "config/misc_tables/引导配置.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/装备界面.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "engine/core/Seam.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"

// The character screen's frame and talent page, opened as the tab bar
// opens it and driven through its buttons.
namespace {

using test::UiDriver;

std::shared_ptr<ExpData> Track(int id, int gate, int needs = 0, const std::string& currency = "金币", int price = 100) {
  auto r = std::make_shared<ExpData>();
  r->Id = id;
  r->血量 = 100 + 10 * id;
  r->攻击力加值 = 10 + id;
  r->暴击率百分比 = 50 + id;
  r->升级经验 = 100 * id;
  r->升级货币 = currency;
  r->升级消耗 = price;
  r->升级天赋 = gate;
  r->升级上限 = needs;
  return r;
}

// With the currency "等级" the price is a player level to be reached; nothing is paid for it.
std::shared_ptr<天赋Data> Talent(int id, const std::string& currency, int price) {
  auto r = std::make_shared<天赋Data>();
  r->Id = id;
  r->Type = 天赋类型::攻击力;
  r->参数1 = 5;
  r->标题 = "攻击力";
  r->货币类型 = currency;
  r->所需金币 = price;
  return r;
}

class 装备界面天赋页Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    // With the effects off the panels stand in their final places after one frame, so positions
    // can be compared right after opening.
    Animations(false);
    user().Light = 0;
    user().Level进度2 = {0, 0, 0};
    // Rows 1-6; row 3 waits for talent 1, row 5 for talent 2, and the rows
    // after them are offered only once their talent is lit.
    Exp配置::Instance()->设置Datas(
        {Track(1, 0), Track(2, 0), Track(3, 1), Track(4, 0, 1), Track(5, 2, 1), Track(6, 0, 2)});
    天赋配置::Instance()->设置Datas({Talent(1, "金币", 500), Talent(2, "等级", 8), Talent(3, "金币", 900)});
  }
  // Sets the balance by adding the difference: going from 150 to 50 adds −100.
  static void Hold(货币枚举 c, int n) {
    user().添加保存D(static_cast<int>(c), n - UserHelp::Instance().Get货币(c));
  }
  static int Gold() { return UserHelp::Instance().Get货币(货币枚举::金币); }
  装备界面* Open() {
    auto* w = mgr_->OpenWindow<装备界面>();
    Frames(1);
    return w;
  }
  static eng::GameObject* Part(装备界面* w, const std::string& path) { return w->gameObject()->FindChild(path); }
  static bool Shown(装备界面* w, const std::string& path) { return eng::UiQuery::IsActive(Part(w, path)); }
  // Returns false for a hidden button, so a test can't click something the player would not see.
  // The layout is brought up to date first, since the click goes to the button's centre on the
  // screen.
  static bool Press(装备界面* w, const std::string& path) {
    eng::GameObject* g = Part(w, path);
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    Frames(1);
    return true;
  }
  static std::string Track按钮(int i) {
    return "主体/下方内容/天赋页/普通属性界面/专项天赋" + std::to_string(i) + "/专项天赋升级" + std::to_string(i);
  }
  // Reads the stored text and not the live record, so a change that was never saved shows up here.
  // Missing or unreadable text gives an empty object.
  eng::Json Saved() {
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
  // Empty unless the toast is on screen.
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }
};

TEST_F(装备界面天赋页Test, BarPositionsAndMarks) {
  // Maps value from min..max onto fmin..fmax: 5 of 10 on 0..0.8 gives 0.4. Values outside stop at
  // the ends, so 20 gives 0.8, and 1 below a minimum of 4 gives 0.335.
  struct Bar {
    float min, max, value, fmin, fmax, at;
  } bars[] = {{0, 10, 5, 0, 0.8f, 0.4f}, {0, 10, 20, 0, 0.8f, 0.8f}, {4, 10, 1, 0.335f, 0.8f, 0.335f},
              {7, 7, 7, 0.335f, 0.8f, 0.8f} /* no span: full */, {7, 7, 3, 0.335f, 1, 1}};
  for (const Bar& b : bars)
    EXPECT_FLOAT_EQ(装备界面::进度位置(b.min, b.max, b.value, b.fmin, b.fmax), b.at) << b.min << ".." << b.max;
  // Five marks make one quality: level 5 shows five of quality 1, and level 6 starts again with
  // one of quality 2. Level 0 shows none but still has quality 1.
  struct Mark {
    int level, count, quality;
  } marks[] = {{0, 0, 1}, {1, 1, 1}, {5, 5, 1}, {6, 1, 2}, {10, 5, 2}, {11, 1, 3}};
  for (const Mark& m : marks) EXPECT_EQ(装备界面::勾玉(m.level), std::make_pair(m.count, m.quality)) << m.level;
}

TEST_F(装备界面天赋页Test, OpeningWithoutEffectsPlacesThePanelsAtOnce) {
  装备界面* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->角色展示.Get(w)->transform().localPosition(), (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(w->皮肤信息.Get(w)->transform().localPosition().x, 1000) << "out of view on the talent page";
  EXPECT_FLOAT_EQ(w->穿戴装备.Get(w)->transform().localPosition().x, 1000);
  EXPECT_FLOAT_EQ(w->下方内容.Get(w)->transform().localPosition().x, 1290);
  EXPECT_EQ(w->角色页面打开次数, 1);
  // Talent 1 is next: the first rung hidden, the next shown unlit.
  EXPECT_FALSE(w->之前.Get(w)->gameObject()->activeSelf());
  EXPECT_TRUE(w->之后.Get(w)->gameObject()->activeSelf());
  // Switching pages moves the lower part from one side to the other, 1290 to −1290, and brings the
  // skin panel in from 1000 to 360.
  w->切换皮肤界面();
  EXPECT_FLOAT_EQ(w->下方内容.Get(w)->transform().localPosition().x, -1290);
  EXPECT_FLOAT_EQ(w->皮肤信息.Get(w)->transform().localPosition().x, 360);
}

TEST_F(装备界面天赋页Test, ATrackRaisePaysAndSavesTheLevel) {
  Hold(货币枚举::金币, 250);
  装备界面* w = Open();
  ASSERT_TRUE(Press(w, Track按钮(1)));
  EXPECT_EQ(user().Level进度2[1], 1);
  // One raise at the default price: 250 − 100.
  EXPECT_EQ(Gold(), 150);
  EXPECT_EQ(Saved()["Level进度2"][1].get<int>(), 1);
  EXPECT_EQ(Toast(), "升级成功");
  EXPECT_EQ(w->专项天赋加成s[1].Get(w)->text(), "+1");
  // Without the price: nothing changes.
  Hold(货币枚举::金币, 50);
  // The button is still shown and can be pressed with 50 gold against a price of 100; the refusal
  // comes from the handler.
  ASSERT_TRUE(Press(w, Track按钮(0)));
  EXPECT_EQ(user().Level进度2[0], 0);
  EXPECT_EQ(Gold(), 50);
}

TEST_F(装备界面天赋页Test, CappedTracksDoNotPulseAndThreeMakeTheBreakthrough) {
  Hold(货币枚举::金币, 10000);
  // Two tracks at row 3 (waiting for talent 1), the third below.
  user().Level进度2 = {2, 2, 0};
  装备界面* w = Open();
  EXPECT_FALSE(w->大天赋待状态);
  EXPECT_EQ(w->阶段满级, (std::vector<int>{0, 1}));
  EXPECT_EQ(w->最终可升级天赋索引号, (std::vector<int>{2})) << "affordable, but the capped ones do not pulse";
  EXPECT_FALSE(Shown(w, Track按钮(0))) << "a capped track shows no button";
  // Called directly because the button is hidden: the handler has to refuse a capped track by
  // itself.
  w->具体天赋升级(0);
  EXPECT_EQ(user().Level进度2[0], 2) << "capped";
  EXPECT_EQ(Toast(), "尝试升级其他天赋吧！");

  // All three capped by talent 1, the gold short of its price: the grey button.
  user().Level进度2 = {2, 2, 2};
  // One short of talent 1's price of 500. The breakthrough page comes up anyway, with the grey
  // button in place of the real one.
  Hold(货币枚举::金币, 499);
  w->更新专项天赋界面(false);
  EXPECT_TRUE(w->大天赋待状态);
  EXPECT_FALSE(w->大天赋待突破);
  EXPECT_TRUE(Shown(w, "主体/下方内容/天赋页/天赋大界面/一次升一级/天赋灰色按钮"));
  EXPECT_FALSE(Shown(w, "主体/下方内容/天赋页/天赋大界面/一次升一级/天赋升级按钮"));
  EXPECT_FALSE(Shown(w, "主体/下方内容/天赋页/普通属性界面"));
  // The grey button takes the click, but neither lights the talent nor spends gold.
  ASSERT_TRUE(Press(w, "主体/下方内容/天赋页/天赋大界面/一次升一级/天赋灰色按钮"));
  EXPECT_EQ(user().Light, 0);
  EXPECT_EQ(Gold(), 499);

  // Enough gold: the breakthrough lights the talent and saves it with its price at once.
  Hold(货币枚举::金币, 600);
  w->更新专项天赋界面(false);
  ASSERT_TRUE(Press(w, "主体/下方内容/天赋页/天赋大界面/一次升一级/天赋升级按钮"));
  EXPECT_EQ(user().Light, 1);
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(Saved()["Light"].get<int>(), 1) << "saved before the effect ends";
  // The page only returns to the tracks when the breakthrough effect has run out.
  Seconds(1.f);
  EXPECT_FALSE(w->大天赋待状态);
  EXPECT_TRUE(Shown(w, "主体/下方内容/天赋页/普通属性界面"));
  EXPECT_TRUE(w->之前.Get(w)->gameObject()->activeSelf());
}

TEST_F(装备界面天赋页Test, ATrackRaiseReachingALevelTalentLightsItInTheSameSave) {
  Hold(货币枚举::金币, 10000);
  user().Light = 1;
  user().Level进度2 = {3, 3, 1};  // level 7; talent 2 asks level 8
  装备界面* w = Open();
  ASSERT_TRUE(Press(w, Track按钮(2)));
  // Raising the third track from 1 to 2 makes the level 3 + 3 + 2 = 8, just what talent 2 asks.
  // The talent and the track have to be in the same stored text.
  EXPECT_EQ(user().Light, 2);
  eng::Json j = Saved();
  EXPECT_EQ(j["Light"].get<int>(), 2);
  EXPECT_EQ(j["Level进度2"][2].get<int>(), 2);
  // The next is a gold talent: a track raise never buys it.
  ASSERT_TRUE(Press(w, Track按钮(2)));
  EXPECT_EQ(user().Light, 2);
}

TEST_F(装备界面天赋页Test, EveryTalentLitAtTheTopShowsTheFullBar) {
  天赋配置::Instance()->设置Datas({Talent(1, "金币", 500)});
  user().Light = 1;
  // 6 + 5 + 5 = 16, which is the maximum for six rows: 6 × 3 − 2. The one talent in the table is
  // lit, so there is no next one to show.
  user().Level进度2 = {6, 5, 5};
  装备界面* w = Open();
  ASSERT_GE(UserHelp::Getlevel(), UserHelp::Instance().MaxLevel());
  EXPECT_FALSE(w->之后.Get(w)->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(w, "主体/下方内容/天赋页/进度/天赋等级MaxObj"));
  EXPECT_FLOAT_EQ(w->进度条.Get(w)->目标值, 1.f);
}

TEST_F(装备界面天赋页Test, TheNextTalentsExplanationPressedTwiceStaysOneAndRestarts) {
  装备界面* w = Open();
  w->查看之后说明();
  Seconds(1.5f);
  w->查看之后说明();
  EXPECT_FLOAT_EQ(w->展示时间, 2.f);
  // 3 s after the first press and 1.5 s after the second: the first timer would have hidden the
  // text by now. The second ends at 3.5 s, before the last check at 4.5 s.
  Seconds(1.5f);
  EXPECT_TRUE(w->之后说明.Get(w)->activeSelf()) << "the second press restarted its 2 s";
  Seconds(1.5f);
  EXPECT_FALSE(w->之后说明.Get(w)->activeSelf());
}

TEST_F(装备界面天赋页Test, RaisingTheAttackTrackInTheGuideStoresItsStepOnce) {
  Hold(货币枚举::金币, 10000);
  引导配置* guide = 引导配置::Instance();
  ASSERT_TRUE(guide);
  guide->开启解锁新功能引导();
  // The guide has to stand at step 1 for the attack raise to move it to 2. The later raise of
  // another track must leave the 2 alone.
  store().SetInt("Kavo引导角色功能", 1);
  装备界面* w = Open();
  ASSERT_TRUE(Press(w, Track按钮(1)));
  EXPECT_EQ(Common::GetN缓存("Kavo引导角色功能"), 2);
  ASSERT_TRUE(Press(w, Track按钮(0)));
  EXPECT_EQ(Common::GetN缓存("Kavo引导角色功能"), 2);
}

}  // namespace

namespace {

// The combat-power popup as the talent page uses it: the power noted
// before a raise and compared after it.
struct 记下战力 : 战斗力变化接口 {
  std::vector<std::string>* out;
  explicit 记下战力(std::vector<std::string>* o) : out(o) {}
  void 记下战斗力() override { out->push_back("note " + std::to_string(UserHelp::Instance().战斗力())); }
  void 比较战斗力() override { out->push_back("compare " + std::to_string(UserHelp::Instance().战斗力())); }
};

TEST_F(装备界面天赋页Test, TrackRaisesAndTheBreakthroughShowTheirPowerChange) {
  std::vector<std::string> power;
  // Declared after the vector, so this handle goes first when the test ends.
  auto reg = eng::Seam<战斗力变化接口>::Install(std::make_unique<记下战力>(&power));
  Hold(货币枚举::金币, 10000);
  装备界面* w = Open();
  const int before = UserHelp::Instance().战斗力();
  ASSERT_TRUE(Press(w, Track按钮(1)));
  const int after = UserHelp::Instance().战斗力();
  EXPECT_GT(after, before);
  // The note must come before the raise and the comparison after it; if both came after, the two
  // numbers would be the same.
  EXPECT_EQ(power, (std::vector<std::string>{"note " + std::to_string(before), "compare " + std::to_string(after)}));

  power.clear();
  // Puts all three tracks in front of talent 1. The 9900 gold left covers its 500, so the real
  // button is shown.
  user().Level进度2 = {2, 2, 2};
  w->更新专项天赋界面(false);
  ASSERT_TRUE(Press(w, "主体/下方内容/天赋页/天赋大界面/一次升一级/天赋升级按钮"));
  ASSERT_EQ(power.size(), 1u) << "noted at the press";
  // The comparison waits for the effect to end, so exactly one entry exists before this second and
  // two after it.
  Seconds(1.f);
  ASSERT_EQ(power.size(), 2u) << "compared once the effect ends";
  EXPECT_EQ(power[1].rfind("compare ", 0), 0u);
}

}  // namespace
