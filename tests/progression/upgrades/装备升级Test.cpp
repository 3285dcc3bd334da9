#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/neighbours/跳转界面接口.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "progression/upgrades/装备升级.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"

// The equipment upgrade window on a shipped piece, driven through its
// buttons: its price and buttons, the bonus and its gain, the set perks,
// the last level and the whole upgrade.
namespace {

struct 记下跳转 : 跳转界面接口 {
  std::vector<std::string>* out;
  explicit 记下跳转(std::vector<std::string>* o) : out(o) {}
  void 打开(const std::string& 名字, const std::string& 目的, int id) override {
    out->push_back(名字 + "|" + 目的 + "|" + std::to_string(id));
  }
};

struct 记下战力 : 战斗力变化接口 {
  std::vector<std::string>* out;
  explicit 记下战力(std::vector<std::string>* o) : out(o) {}
  void 记下战斗力() override { out->push_back("note"); }
  void 比较战斗力() override { out->push_back("compare"); }
};

constexpr int kRing = 102;    // the first set's ring: crit damage, a percentage
constexpr int kBoots = 105;   // the first set's boots: base attack, a plain number

class 装备升级Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    jump_ = eng::Seam<跳转界面接口>::Install(std::make_unique<记下跳转>(&jumps));
    power_ = eng::Seam<战斗力变化接口>::Install(std::make_unique<记下战力>(&power));
    // Starts without any worn or owned piece. The six slots must exist because Own and the set
    // test write to them by index.
    user().equip1.assign(6, {-1, 0});
    user().equip2.clear();
  }
  static const 装备配置Data& Item(int id) { return *装备配置::Instance()->Get装备(id); }
  // A piece does not hold its levels itself; it names an upgrade line, and the row is looked up by
  // that line and the level.
  static 装备养成配置::行 Row(int id, int level) {
    return 装备养成配置::Instance()->Get当前装备等级(Item(id).养成, level);
  }
  // Returns the shared table row that SetUp装备 takes, or null for an unknown id; Item gives a plain
  // reference to the data instead.
  static 装备配置::行 ItemRow(int id) {
    for (const auto& r : 装备配置::Instance()->GetData())
      if (r->Id == id) return r;
    return nullptr;
  }
  // The player owns the piece at that level with these copies and money.
  static void Own(int id, int level, int copies, int gold, int jade, bool worn = false) {
    std::erase_if(user().equip2, [id](const auto& e) { return e.t1 == id; });
    user().equip2.push_back({id, level});
    // The slot comes from the last two digits of the id: 102 goes to slot 2 and 105 to slot 5.
    // That suits the pieces used here, whose last two digits lie between 0 and 5.
    if (worn) user().equip1[static_cast<size_t>(id % 100)] = {id, level};
    std::erase_if(user().D2, [id](const auto& e) { return e.t1 == id; });
    if (copies > 0) user().D2.push_back({id, copies});
    user().保存D(static_cast<int>(货币枚举::金币), gold);
    user().保存D(static_cast<int>(货币枚举::灵玉), jade);
  }
  装备升级* Open(int id, bool worn) {
    auto* w = mgr_->OpenWindow<装备升级>();
    if (!w) return nullptr;
    // The level is taken from the owned list, so it always agrees with what Own wrote last; a
    // piece not in the list opens at level 0.
    const int level = [&] {
      for (const auto& e : user().equip2)
        if (e.t1 == id) return e.t2;
      return 0;
    }();
    w->SetUp装备(ItemRow(id), Row(id, level), worn);
    w->使用或下架(worn, true);
    Frames(1);
    return w;
  }
  static bool Shown(装备升级* w, const std::string& part) { return eng::UiQuery::IsActive(w->部件(part)); }
  static std::string TextOf(装备升级* w, const std::string& part) { return eng::UiQuery::TextOf(w->部件(part)); }
  static eng::Color ColourOf(装备升级* w, const std::string& part) {
    auto* t = w->部件(part) ? w->部件(part)->GetComponent<eng::Text>() : nullptr;
    return t ? t->color() : eng::Color::Black();
  }
  static bool Press(装备升级* w, const std::string& part) {
    eng::GameObject* g = w->部件(part);
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    Frames(1);
    return true;
  }
  eng::Json Saved() {
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
  static int Pair(const eng::Json& list, int key) {
    for (const auto& e : list)
      if (e["t1"].get<int>() == key) return e["t2"].get<int>();
    return 0;
  }
  static int Level(int id) {
    for (const auto& e : user().equip2)
      if (e.t1 == id) return e.t2;
    // -1 means not owned, which differs from a piece owned at level 0.
    return -1;
  }
  static int Gold() { return UserHelp::Instance().Get货币(货币枚举::金币); }
  static int Jade() { return UserHelp::Instance().Get货币(货币枚举::灵玉); }

  std::vector<std::string> jumps, power;
  eng::Seam<跳转界面接口>::Registration jump_;
  eng::Seam<战斗力变化接口>::Registration power_;
};

TEST_F(装备升级Test, BonusValuesArePercentagesExceptTheFlatKinds) {
  struct Case {
    装备加成类型 kind;
    float value;
    // The kind decides the format, not the size of the value: 0.05 as a crit rate becomes "5.0%",
    // while 7.5 as an attack on all attributes stays "7.5" and 30 has no decimals.
    const char* shown;
  } cases[] = {{装备加成类型::暴击率, 0.05f, "5.0%"}, {装备加成类型::技能cd, 0.012f, "1.2%"},
               {装备加成类型::剑类伤害, 0.25f, "25.0%"}, {装备加成类型::基础攻击, 30, "30"},
               {装备加成类型::全属性抗性, 15, "15"}, {装备加成类型::全属性攻击, 7.5f, "7.5"}};
  for (const Case& c : cases) EXPECT_EQ(装备升级::加成文字(c.kind, c.value), c.shown) << c.shown;

  Own(kRing, 4, 0, 0, 0);
  装备升级* w = Open(kRing, false);
  ASSERT_TRUE(w);
  EXPECT_EQ(Row(kRing, 4)->加成类型, 装备加成类型::暴击伤害);
  EXPECT_EQ(TextOf(w, "攻击力"), 装备升级::加成文字(装备加成类型::暴击伤害, Row(kRing, 4)->加成数值));
  // The gain is the next row's value minus the current one, 5 against 4, written in the same
  // format with a plus sign.
  EXPECT_EQ(TextOf(w, "攻击力Addvalue"),
            "+" + 装备升级::加成文字(装备加成类型::暴击伤害, Row(kRing, 5)->加成数值 - Row(kRing, 4)->加成数值));
  EXPECT_EQ(TextOf(w, "等级"), "4级");
  EXPECT_EQ(TextOf(w, "等级提升上限"), "等级上线(4/9)");
  auto* marks = w->部件("勾玉")->GetComponent<Comp品质勾玉>();
  // The rank counts from 1 and the marks from 0. With rank 3, index 2 is the last lit mark and
  // looks like mark 0, while index 3 is the first dark one.
  EXPECT_EQ(marks->图标名(Row(kRing, 4)->等级 - 1), marks->图标名(0));
  EXPECT_NE(marks->图标名(Row(kRing, 4)->等级), marks->图标名(0)) << "marks past the level stay dark";
  Own(kBoots, 2, 0, 0, 0);
  w = Open(kBoots, false);
  EXPECT_EQ(TextOf(w, "攻击力"), 装备升级::加成文字(装备加成类型::基础攻击, Row(kBoots, 2)->加成数值));
}

TEST_F(装备升级Test, PriceColoursAndButtonsFollowTheCostsAndTheHoldings) {
  struct Case {
    const char* what;
    int level;  // 3: gold and copies; 8: jade and copies
    // The copy delta is added to the price, so -1 holds one copy too few. Where one money is short
    // the other may be plentiful, to show that it is not taken instead.
    int gold, jade, copyDelta;
    bool moneyEnough, copiesEnough;
  };
  const Case cases[] = {
      {"gold level, all enough", 3, 1 << 20, 0, 0, true, true},
      {"gold level, gold short", 3, 0, 1 << 20, 0, false, true},
      {"gold level, copies short", 3, 1 << 20, 0, -1, true, false},
      {"jade level, all enough", 8, 0, 1 << 20, 0, true, true},
      {"jade level, jade short", 8, 1 << 20, 0, 0, false, true},
      {"jade level, both short", 8, 0, 0, -1, false, false},
  };
  for (const auto& c : cases) {
    const auto row = Row(kRing, c.level);
    const bool jade = c.level == 8;
    ASSERT_EQ(row->所需金币 > 0, !jade) << c.what;
    if (jade) {
      ASSERT_GT(row->所需钻石, 0) << c.what;
    }
    Own(kRing, c.level, row->所需碎片 + c.copyDelta, c.gold, c.jade);
    装备升级* w = Open(kRing, false);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Shown(w, "购买按钮Obj")) << c.what;
    EXPECT_EQ(Shown(w, "需要金币"), !jade) << c.what;
    EXPECT_EQ(Shown(w, "需要钻石"), jade) << c.what;
    // The price is shown with two decimals here: 500 would read "500.00".
    EXPECT_EQ(TextOf(w, "需要多少钱"), std::to_string(jade ? row->所需钻石 : row->所需金币) + ".00") << c.what;
    EXPECT_EQ(ColourOf(w, "需要多少钱"), c.moneyEnough ? w->金钱足够 : w->金钱不够) << c.what;
    EXPECT_EQ(ColourOf(w, "需要多少碎片"), c.copiesEnough ? w->金钱足够 : w->金钱不够) << c.what;
    const bool can = c.moneyEnough && c.copiesEnough;
    EXPECT_EQ(Shown(w, "升级按钮"), can) << c.what;
    EXPECT_EQ(Shown(w, "升级灰色"), !can) << c.what;
    // Depends on the copies alone; a shortage of money greys the button but leaves this state at
    // "升级".
    EXPECT_EQ(w->进度条状态, c.copiesEnough ? "升级" : "无") << c.what;
    w->CloseWindow();
  }
}

TEST_F(装备升级Test, AnUpgradeOfAWornPiecePaysRaisesAndSavesAtOnceAndShowsThePowerChange) {
  const auto row = Row(kRing, 3);
  // Holds 2 copies and 7 gold above the price, and 5 jade that a gold level must not touch, so
  // each remainder can be checked exactly.
  Own(kRing, 3, row->所需碎片 + 2, row->所需金币 + 7, 5, true);
  装备升级* w = Open(kRing, true);
  ASSERT_TRUE(w);
  ASSERT_TRUE(Press(w, "升级按钮"));
  EXPECT_EQ(Level(kRing), 4);
  EXPECT_EQ(user().equip1[2].t2, 4) << "the worn slot follows";
  EXPECT_EQ(Gold(), 7);
  EXPECT_EQ(Jade(), 5);
  EXPECT_EQ(Fragments(kRing), 2);
  const eng::Json saved = Saved();
  // SetUp emptied the owned list and Own added one piece, so the ring is at index 0; index 2 in
  // the worn list is the ring's slot.
  EXPECT_EQ(saved["equip2"][0]["t2"].get<int>(), 4) << "the level is saved with the payment";
  EXPECT_EQ(saved["equip1"][2]["t2"].get<int>(), 4);
  EXPECT_EQ(Pair(saved["D"], static_cast<int>(货币枚举::金币)), 7);
  EXPECT_EQ(Pair(saved["D2"], kRing), 2);
  EXPECT_EQ(power, (std::vector<std::string>{"note", "compare"}));
  EXPECT_EQ(TextOf(w, "等级"), "4级") << "the window shows the new level";
  EXPECT_TRUE(jumps.empty());

  // The burst plays its skeleton's "animation" once, then hides.
  Frames(1);
  ASSERT_TRUE(Shown(w, "升级光效"));
  auto* burst = w->部件("升级光效")->GetComponent<AssetBundle隐藏动效慢慢加载>();
  ASSERT_TRUE(burst && burst->骨骼() && burst->骨骼()->AnimationState());
  auto entry = burst->骨骼()->AnimationState()->GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->animation()->name, "animation");
  // A looping entry would not finish by itself, and the burst could then not hide after the 60
  // frames below.
  EXPECT_FALSE(entry->loop());
  Frames(60);
  EXPECT_FALSE(Shown(w, "升级光效"));
}

TEST_F(装备升级Test, AJadeLevelSpendsJadeAndShortagesChangeNothing) {
  const auto row = Row(kRing, 8);
  // Exactly the price in jade and copies, plus 1000 gold that must still be there afterwards.
  Own(kRing, 8, row->所需碎片, 1000, row->所需钻石);
  装备升级* w = Open(kRing, false);
  ASSERT_TRUE(Press(w, "升级按钮"));
  EXPECT_EQ(Level(kRing), 9);
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Jade(), 0);
  EXPECT_TRUE(power.empty()) << "a piece not worn leaves the power alone";

  // Copies short: the where-to-get window for the copies, nothing paid.
  const auto r3 = Row(kRing, 3);
  // One copy below the price with plenty of gold, so the copies are the only reason to refuse.
  Own(kRing, 3, r3->所需碎片 - 1, 1 << 20, 0);
  w = Open(kRing, false);
  ASSERT_TRUE(Press(w, "升级灰色"));
  EXPECT_EQ(jumps, std::vector<std::string>{"装备碎片|" + Item(kRing).名字 + "|" + std::to_string(kRing)});
  EXPECT_EQ(Level(kRing), 3);
  EXPECT_EQ(Gold(), 1 << 20);
  EXPECT_EQ(Fragments(kRing), r3->所需碎片 - 1);
  // Money short: the money's message, nothing paid.
  Own(kRing, 3, r3->所需碎片, r3->所需金币 - 1, 0);
  w = Open(kRing, false);
  // Money is one below the price and the copies suffice; the press must leave level, gold and
  // copies untouched.
  ASSERT_TRUE(Press(w, "升级灰色"));
  EXPECT_EQ(Level(kRing), 3);
  EXPECT_EQ(Gold(), r3->所需金币 - 1);
  EXPECT_EQ(Fragments(kRing), r3->所需碎片);
  // The return value reports the refusal to a direct caller too, not only through the grey button.
  EXPECT_FALSE(w->装备提升等级());
}

TEST_F(装备升级Test, TheLastLevelShowsTheGreyButtonNoPriceAndAnEmptyBar) {
  // Copies and both kinds of money are held in plenty, so only the missing next level can stop the
  // upgrade.
  Own(kRing, 9, 50, 1 << 20, 1 << 20);
  装备升级* w = Open(kRing, false);
  ASSERT_TRUE(w);
  EXPECT_TRUE(Shown(w, "升级灰色"));
  EXPECT_FALSE(Shown(w, "升级按钮"));
  EXPECT_FALSE(Shown(w, "购买按钮Obj"));
  EXPECT_FALSE(Shown(w, "总jj"));
  EXPECT_EQ(TextOf(w, "碎片进度数值"), "");
  EXPECT_FALSE(w->装备提升等级());
  EXPECT_EQ(Level(kRing), 9);
  EXPECT_EQ(Fragments(kRing), 50);
}

TEST_F(装备升级Test, SetPerksReachedByTheWornPiecesShowActiveTheOthersInactive) {
  struct Case {
    int worn;  // pieces of the first set worn, slots 0 up
    // The perks start at 2, 4 and 6 worn pieces: with 4 worn the first two lines are active and
    // the third is not.
    std::vector<bool> active;
  } cases[] = {{0, {false, false, false}}, {2, {true, false, false}}, {4, {true, true, false}},
               {6, {true, true, true}}};
  for (const Case& c : cases) {
    user().equip1.assign(6, {-1, 0});
    // The pieces of the first set have the ids 100 to 105, so piece 100 + s goes into slot s, at
    // level 0.
    for (int s = 0; s < c.worn; ++s) user().equip1[static_cast<size_t>(s)] = {100 + s, 0};
    // The ring is owned but not marked as worn by this call, so the number of worn pieces stays as
    // the loop above set it.
    Own(kRing, 0, 0, 0, 0);
    装备升级* w = Open(kRing, false);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->激活的套装效果.size(), c.active.size());
    for (size_t k = 0; k < c.active.size(); ++k) {
      // Each perk has an active and an inactive line in the same position, and exactly one of the
      // two must be visible. The active line carries its text even while it is hidden.
      auto* on = w->激活的套装效果[k].Get(w);
      auto* off = w->未激活的套装效果[k].Get(w);
      EXPECT_EQ(eng::UiQuery::IsActive(on->gameObject()), c.active[k]) << c.worn << " worn, line " << k;
      EXPECT_EQ(eng::UiQuery::IsActive(off->gameObject()), !c.active[k]) << c.worn << " worn, line " << k;
      EXPECT_FALSE(on->显示文本().empty());
    }
    w->CloseWindow();
  }
}

}  // namespace
