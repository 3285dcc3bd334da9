/*
 * Asks for an item through the shortage seam, as the player-data service does, and checks what the
 * where-to-get window then shows. The fixture starts each test with no level progress and no
 * claimed stage rewards, so a test adds just the progress it needs. Titles and texts are checked
 * first, then which source rows are listed, then where each row leads. For the last part,
 * recorders replace the navigation interfaces and write their calls to a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/equipment_tables/装备配置.h"
#include "config/level_tables/关卡配置.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/UiQuery.h"
#include "lobby/where_to_get/跳转界面.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/UserHelp.h"
#include "player/neighbours/跳转界面接口.h"
#include "tests/lobby/support/LobbyTest.h"

// The where-to-get window as the player-data service opens it on a
// shortage, with its source rows pressed.
namespace {

// Holds a plain pointer to the caller's list, which must outlive the recorder.
struct 记下导航 : Top栏接口, 主界面接口 {
  std::vector<std::string>* out;
  explicit 记下导航(std::vector<std::string>* o) : out(o) {}
  void 底部栏切换(int index) override { out->push_back("tab " + std::to_string(index)); }
  void 跳转章节(const 关卡Data& d) override { out->push_back("chapter " + std::to_string(d.章节)); }
};

class 跳转界面Test : public test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    if (!user().I) user().默认数据({2, 30});
    user().Finish.clear();
    user().Reward序号.clear();
  }
  // Null stands for a window that is missing or inactive, so a test can expect a refusal with the
  // same call that opens it.
  跳转界面* Shortage(const std::string& name, const std::string& purpose, int id) {
    eng::Seam<跳转界面接口>::Get().打开(name, purpose, id);
    Frames(1);
    auto* w = mgr_->getWindow<跳转界面>("跳转界面");
    return w && w->gameObject()->activeSelf() ? w : nullptr;
  }
  static std::string Text(跳转界面* w, 场景引用<ZanvLocalization::本地化组件txt>& r) {
    auto* t = r.Get(w);
    return t ? t->显示文本() : "<none>";
  }
  // Takes the first match in table order, skipping inactive weapons and ids below 2000; 0 means no
  // match.
  static int Weapon(武器品质枚举 q) {
    for (const auto& r : 武器单独配置::Instance()->GetData())
      if (r->Get品质() == q && r->武器ID >= 2000 && r->激活 != 激活类型::不激活) return r->武器ID;
    return 0;
  }
};

TEST_F(跳转界面Test, TitlesAndTextsFollowTheMissingItem) {
  const int weapon = Weapon(武器品质枚举::紫色);
  const std::string name = 武器单独配置::Instance()->Find(weapon)->显示名称;
  ASSERT_FALSE(装备配置::Instance()->GetData().empty());
  const auto piece = 装备配置::Instance()->GetData().front();
  struct Case {
    std::string item, purpose;
    int id;
    std::string title, named, why;
  };
  // The item asked for need not be the name shown: 钻石 must give the same texts as 灵玉.
  const Case cases[] = {
      {"金币", "", 0, "金币不足", "金币", ""},
      {"灵玉", "", 0, "灵玉不足", "灵玉", "必须的资源"},
      {"钻石", "", 0, "灵玉不足", "灵玉", "必须的资源"},
      {"武器碎片", name, weapon, "武器碎片不足", "武器碎片", "升级武器" + name},
      // The purpose is a text id; a translated one stands for the piece's name here.
      {"装备碎片", name, piece->Id, "装备碎片不足", "装备碎片", "升级装备" + name},
  };
  for (const auto& c : cases) {
    跳转界面* w = Shortage(c.item, c.purpose, c.id);
    ASSERT_TRUE(w) << c.item;
    EXPECT_EQ(Text(w, w->TextTitle), c.title) << c.item;
    EXPECT_EQ(Text(w, w->Text名字), c.named) << c.item;
    EXPECT_EQ(Text(w, w->Text目的), c.why) << c.item;
    EXPECT_EQ(w->Id, c.id);
    w->CloseWindow();
  }
  EXPECT_FALSE(Shortage("体力", "", 0)) << "another item closes the window";
}

// Sources are listed in their order when available: stage rewards while one
// is reached and unclaimed, dungeons only for a gold weapon's fragments
// once the first dungeon is open.
TEST_F(跳转界面Test, SourcesAreListedInOrderWhenAvailable) {
  using K = Enum跳转;
  跳转界面* w = Shortage("金币", "", 0);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->来源类型, (std::vector<K>{K::关卡, K::商店})) << "no stage reward reached";
  EXPECT_EQ(w->来源Obj.size(), 2u);
  // Progress 35 on level 10 reaches a reward; claiming 100 below removes the row again, so no
  // other reward is open.
  user().Finish.push_back({10, 35});
  // The window is still open from the call before, so the exact list also shows that old rows are
  // replaced, not added to.
  w = Shortage("金币", "", 0);
  EXPECT_EQ(w->来源类型, (std::vector<K>{K::关卡进度, K::关卡, K::商店})) << "listed by Order, not by the item's list";
  user().Reward序号.push_back(100);
  w = Shortage("金币", "", 0);
  EXPECT_EQ(w->来源类型, (std::vector<K>{K::关卡, K::商店})) << "every reached stage claimed";

  const int purple = Weapon(武器品质枚举::紫色), gold = Weapon(武器品质枚举::金色);
  w = Shortage("武器碎片", "手枪", purple);
  EXPECT_EQ(w->来源类型, (std::vector<K>{K::关卡, K::商店}));
  w = Shortage("武器碎片", "手枪", gold);
  EXPECT_EQ(w->来源类型, (std::vector<K>{K::关卡, K::副本, K::商店}));
  关卡Data* dungeon = 关卡配置::Instance()->FindId(10000);
  ASSERT_TRUE(dungeon);
  // Changes the row the table itself handed out, so the window's own lookup meets the raised
  // requirement.
  dungeon->解锁 = {500, 500, 500};
  ASSERT_FALSE(dungeon->bIs解锁());
  w = Shortage("武器碎片", "手枪", gold);
  EXPECT_EQ(w->来源类型, (std::vector<K>{K::关卡, K::商店})) << "the dungeon is still locked";
}

// Each row's button closes the popups and switches the lobby's tab; the
// stage-reward row also shows that level's chapter.
TEST_F(跳转界面Test, EachSourceJumpsToItsTab) {
  Enter();
  ASSERT_TRUE(mgr_->缓存窗口("Top栏"));
  std::vector<std::string> nav;
  // Two recorders share one list, so the order of calls across both interfaces is checked too: the
  // tab first, then the chapter.
  auto bar = eng::Seam<Top栏接口>::Install(std::make_unique<记下导航>(&nav));
  auto main = eng::Seam<主界面接口>::Install(std::make_unique<记下导航>(&nav));
  user().Finish.push_back({20, 70});
  // With 200 claimed, progress 70 must still leave another reward open, or the first case would
  // find no stage-reward row.
  user().Reward序号 = {200};
  const int gold = Weapon(武器品质枚举::金色);
  struct Case {
    std::string item;
    int id;
    Enum跳转 kind;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"金币", 0, Enum跳转::关卡进度, {"tab 2", "chapter 2"}},
      {"金币", 0, Enum跳转::关卡, {"tab 2"}},
      {"金币", 0, Enum跳转::商店, {"tab 0"}},
      {"武器碎片", gold, Enum跳转::副本, {"tab 4"}},
  };
  for (const auto& c : cases) {
    跳转界面* w = Shortage(c.item, "手枪", c.id);
    ASSERT_TRUE(w);
    // The kinds and the row objects run in parallel, so an index found in one picks the button in
    // the other.
    size_t row = 0;
    while (row < w->来源类型.size() && w->来源类型[row] != c.kind) ++row;
    ASSERT_LT(row, w->来源类型.size()) << static_cast<int>(c.kind);
    // Drops the previous case's calls; otherwise the second case would also hold "tab 2" and
    // "chapter 2" from the first.
    nav.clear();
    ASSERT_TRUE(Click(w->来源Obj[row]->FindChild("button")));
    EXPECT_EQ(nav, c.want) << static_cast<int>(c.kind);
    EXPECT_FALSE(w->gameObject()->activeSelf()) << "the window closes with the popups";
  }
}

}  // namespace
