#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "config/misc_tables/Icon数据.h"
#include "config/neighbours/美术资源接口.h"
#include "engine/async/Wait.h"
#include "core/audio/音效管理器.h"
#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "config/level_tables/关卡配置.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/neighbours/跳转界面接口.h"
#include "progression/neighbours/上阵武器界面接口.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "progression/upgrades/武器升级.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"

// The weapon upgrade window opened on a weapon and driven through its
// buttons, with the screens it reaches stood in for by recording seams.
namespace {

// Each call becomes one string joined by bars, so a test compares name, purpose and id together. A
// gold shortage, with an empty purpose and id 0, reads "金币||0".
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

// Plays the deploy screen. The answer returned by 装备武器 is 0 until a test changes it, and that
// number decides whether the window treats the press as a placement or as a replace request.
struct 记下上阵 : 上阵武器界面接口 {
  std::vector<std::string>* out;
  int answer = 0;
  explicit 记下上阵(std::vector<std::string>* o) : out(o) {}
  bool 有卡片(int id) override { return id > 0; }
  int 装备武器(int id) override {
    out->push_back("deploy " + std::to_string(id));
    return answer;
  }
  void 更新界面() override { out->push_back("rebuild"); }
  void Clear清理上阵() override { out->push_back("clear"); }
};

// Implements both navigation interfaces. The fixture installs two separate instances that write to
// the same vector, so a tab switch and a chapter jump keep their relative order even though they
// arrive through different seams.
struct 记下导航 : Top栏接口, 主界面接口 {
  std::vector<std::string>* out;
  explicit 记下导航(std::vector<std::string>* o) : out(o) {}
  void 底部栏切换(int index) override { out->push_back("tab " + std::to_string(index)); }
  void 跳转章节(const 关卡Data& d) override { out->push_back("chapter " + std::to_string(d.关卡序号)); }
};

// Art that arrives a few frames after it was asked for, as a bundle does.
struct 慢美术 : 美术资源接口 {
  // Both names are taken by value, so the coroutine owns its copies and assetName is still valid
  // after the three-frame wait.
  eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundleName, std::string assetName) override {
    (void)bundleName;
    co_await eng::WaitFrames(3);
    co_return 内置骨骼(assetName);
  }
};

class 武器升级Test : public test::ProgressionTest {
 protected:
  // The base fixture has to be ready before the seams go in. Animations are switched off so that
  // what a window shows does not depend on a running transition.
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    jump_ = eng::Seam<跳转界面接口>::Install(std::make_unique<记下跳转>(&jumps_));
    power_ = eng::Seam<战斗力变化接口>::Install(std::make_unique<记下战力>(&power));
    auto screen = std::make_unique<记下上阵>(&screen_);
    // The raw pointer is taken before the move on the next line empties the unique_ptr; tests use
    // it later to change the answer of the installed recorder.
    deploy_ = screen.get();
    screenReg_ = eng::Seam<上阵武器界面接口>::Install(std::move(screen));
    bar_ = eng::Seam<Top栏接口>::Install(std::make_unique<记下导航>(&nav));
    main_ = eng::Seam<主界面接口>::Install(std::make_unique<记下导航>(&nav));
    weapon = WeaponOf(武器品质枚举::紫色);
    ASSERT_GT(weapon, 0);
  }

  // The player owns the weapon at that level with these fragments and money.
  void Own(int id, int level, int fragments, int gold, int jade) {
    auto& l2 = user().L2;
    // Old entries for the id go first, so there is exactly one level entry per weapon however
    // often a test calls this.
    std::erase_if(l2, [id](const auto& e) { return e.t1 == id; });
    l2.push_back({id, level});
    std::erase_if(user().D2, [id](const auto& e) { return e.t1 == id; });
    // Zero fragments leave no entry at all instead of an entry with a zero count.
    if (fragments > 0) user().D2.push_back({id, fragments});
    user().保存D(static_cast<int>(货币枚举::金币), gold);
    user().保存D(static_cast<int>(货币枚举::灵玉), jade);
  }
  // The lookup result is dereferenced unchecked, so callers must pass a weapon and level that the
  // table has.
  static const 武器Data& Row(int id, int level) { return *武器配置::Instance()->get武器Data(id, level).first; }

  // Sets the window up for a weapon and a seat, then chooses the deploy or remove side: seat 9
  // means not deployed and asks for deploy, while seats 0 to 7 and -1 ask for remove. One frame
  // runs before the caller looks at anything.
  武器升级* Open(int id, int seat) {
    auto* w = mgr_->OpenWindow<武器升级>();
    if (!w) return nullptr;
    w->SetUp(id, seat);
    w->使用或下架(seat > 7, true);
    Frames(1);
    return w;
  }
  static bool Shown(武器升级* w, const std::string& part) { return eng::UiQuery::IsActive(w->部件(part)); }
  static std::string TextOf(武器升级* w, const std::string& part) { return eng::UiQuery::TextOf(w->部件(part)); }
  // Black is the answer when the part or its Text component is missing, so a wrong part name gives
  // a failed comparison to look at and not a null dereference.
  static eng::Color ColourOf(武器升级* w, const std::string& part) {
    auto* t = w->部件(part) ? w->部件(part)->GetComponent<eng::Text>() : nullptr;
    return t ? t->color() : eng::Color::Black();
  }
  // Clicks at the part's place on the screen instead of calling its handler, so the button's
  // wiring is tested too. A hidden part gives false without a click, which makes
  // ASSERT_TRUE(Press(...)) a visibility check as well.
  bool Press(武器升级* w, const std::string& part) {
    eng::GameObject* g = w->部件(part);
    if (!eng::UiQuery::IsActive(g)) return false;
    // The layout is brought up to date first; otherwise the centre computed on the next line could
    // belong to the previous layout and the click could miss.
    eng::Canvas::ForceUpdateCanvases();
    test::UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    Frames(1);
    return true;
  }
  // The saved record, as a restarted game reads it.
  eng::Json Saved() {
    // Goes to the settings store and not to the user object in memory, so it sees only what has
    // been written. Text that does not parse gives an empty Json.
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
  // A key that is not in the list gives 0, the same as a stored zero, so the callers expect
  // nonzero values.
  static int Pair(const eng::Json& list, int key) {
    for (const auto& e : list)
      if (e["t1"].get<int>() == key) return e["t2"].get<int>();
    return 0;
  }

  int weapon = 0;
  // The vectors are declared before the registrations because members are destroyed in reverse
  // order: the recorders hold pointers into these vectors and must be gone first.
  std::vector<std::string> jumps_, power, screen_, nav;
  // Does not own the recorder; it was handed over to the seam in SetUp.
  记下上阵* deploy_ = nullptr;
  eng::Seam<跳转界面接口>::Registration jump_;
  eng::Seam<战斗力变化接口>::Registration power_;
  eng::Seam<上阵武器界面接口>::Registration screenReg_;
  eng::Seam<Top栏接口>::Registration bar_;
  eng::Seam<主界面接口>::Registration main_;
};

// The price line and the buttons follow what the next level asks and what
// the player holds: one money (gold, else jade) and the fragments.
TEST_F(武器升级Test, PriceColoursAndButtonsFollowTheCostsAndTheHoldings) {
  struct Case {
    const char* what;
    int level;  // 3: gold and fragments; 16: jade and fragments
    // The delta is added to the price in fragments: 0 holds exactly the price and -1 is one short,
    // which tests the boundary itself.
    int goldHeld, jadeHeld, fragmentDelta;
    bool moneyEnough, fragmentsEnough;
  };
  // In the rows where only one money is short, the other money is plentiful. That shows the window
  // does not accept jade for a gold price, or gold for a jade price.
  const Case cases[] = {
      {"gold level, all enough", 3, 1 << 20, 0, 0, true, true},
      {"gold level, gold short", 3, 0, 1 << 20, 0, false, true},
      {"gold level, fragments short", 3, 1 << 20, 0, -1, true, false},
      {"gold level, both short", 3, 0, 0, -1, false, false},
      {"jade level, all enough", 16, 0, 1 << 20, 0, true, true},
      {"jade level, jade short", 16, 1 << 20, 0, 0, false, true},
      {"jade level, fragments short", 16, 0, 1 << 20, -1, true, false},
  };
  for (const auto& c : cases) {
    const 武器Data& row = Row(weapon, c.level);
    const bool jade = c.level >= 16;
    // Checks the table before the window: if the rows for levels 3 and 16 stopped costing gold and
    // jade respectively, the expectations below would mean nothing.
    ASSERT_EQ(row.所需金钱 > 0, !jade) << c.what;
    ASSERT_EQ(row.所需钻石 > 0, jade) << c.what;
    Own(weapon, c.level, row.所需碎片 + c.fragmentDelta, c.goldHeld, c.jadeHeld);
    武器升级* w = Open(weapon, 9);
    ASSERT_TRUE(w);
    EXPECT_EQ(Shown(w, "需要金币"), !jade) << c.what;
    EXPECT_EQ(Shown(w, "需要钻石"), jade) << c.what;
    EXPECT_TRUE(Shown(w, "需要碎片")) << c.what;
    EXPECT_EQ(TextOf(w, "需要多少钱"), std::to_string(jade ? row.所需钻石 : row.所需金钱)) << c.what;
    EXPECT_EQ(ColourOf(w, "需要多少钱"), c.moneyEnough ? w->金钱足够 : w->金钱不够) << c.what;
    EXPECT_EQ(ColourOf(w, "需要多少碎片"), c.fragmentsEnough ? w->金钱足够 : w->金钱不够) << c.what;
    const bool can = c.moneyEnough && c.fragmentsEnough;
    EXPECT_EQ(Shown(w, "升级按钮"), can) << c.what;
    EXPECT_EQ(Shown(w, "升级灰色"), !can) << c.what;
    // The bar's state follows the fragments alone. With gold short but fragments enough it still
    // reads "升级" while the grey button shows.
    EXPECT_EQ(w->进度条状态, c.fragmentsEnough ? "升级" : "无") << c.what;
    eng::GameObject* look = w->部件("进度条状态切换");
    EXPECT_EQ(eng::UiQuery::IsActive(look->FindChild("升级")), c.fragmentsEnough) << c.what;
    EXPECT_EQ(eng::UiQuery::IsActive(look->FindChild("无")), !c.fragmentsEnough) << c.what;
    // The window is closed on every pass, so the next case starts from a fresh opening with its
    // own holdings.
    w->CloseWindow();
  }
}

// An upgrade spends the money and the fragments and raises the level, all
// in the record saved at once; the grey button explains the shortage
// through the where-to-get window and changes nothing.
TEST_F(武器升级Test, UpgradeSpendsAndSavesAtOnceAndAShortageOpensWhereToGet) {
  const 武器Data& row = Row(weapon, 3);
  // The surplus makes the payment exact to check: 2 fragments and 7 gold must remain, so paying
  // too much, too little or twice shows up.
  Own(weapon, 3, row.所需碎片 + 2, row.所需金钱 + 7, 0);
  武器升级* w = Open(weapon, 9);
  ASSERT_TRUE(w);
  ASSERT_TRUE(Press(w, "升级按钮"));
  EXPECT_EQ(UserHelp::Instance().Get武器等级(weapon), 4);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), 7);
  EXPECT_EQ(Fragments(weapon), 2);
  // Read straight after the click, with no save requested by the test, so the upgrade itself must
  // have written the record.
  const eng::Json saved = Saved();
  EXPECT_EQ(Pair(saved["L2"], weapon), 4) << "the level is saved with the payment, not later";
  EXPECT_EQ(Pair(saved["D"], static_cast<int>(货币枚举::金币)), 7);
  EXPECT_EQ(Pair(saved["D2"], weapon), 2);
  EXPECT_TRUE(jumps_.empty());
  // The deploy screen is told to rebuild exactly once, even though this weapon was opened as not
  // deployed.
  EXPECT_EQ(screen_, std::vector<std::string>{"rebuild"});
  EXPECT_TRUE(power.empty()) << "an undeployed weapon's upgrade does not change the power";

  // Now short of everything: the grey button answers, nothing is paid.
  ASSERT_TRUE(Shown(w, "升级灰色"));
  ASSERT_TRUE(Press(w, "升级灰色"));
  const std::string name = 武器单独配置::Instance()->Find(weapon)->显示名称;
  // Fragments and gold are both short here, yet only the fragment line is recorded: the fragment
  // shortage is reported first and the gold one is not added to it.
  EXPECT_EQ(jumps_, std::vector<std::string>{"武器碎片|" + name + "|" + std::to_string(weapon)});
  EXPECT_EQ(UserHelp::Instance().Get武器等级(weapon), 4);

  // Fragments there, gold short: the gold shortage.
  jumps_.clear();
  Own(weapon, 4, Row(weapon, 4).所需碎片, 0, 0);
  // Setting the window up again makes it work from the holdings just written by Own, in place of
  // those it showed before.
  w->SetUp(weapon, 9);
  ASSERT_TRUE(Press(w, "升级灰色"));
  EXPECT_EQ(jumps_, std::vector<std::string>{"金币||0"});
  EXPECT_EQ(UserHelp::Instance().Get武器等级(weapon), 4);
  EXPECT_EQ(Fragments(weapon), Row(weapon, 4).所需碎片);
  // True means something is missing. The previous press left one recorded jump, so a size still
  // equal to 1 proves that this call opened no window.
  EXPECT_TRUE(w->提示不足不提示()) << "the quiet check reports the shortage";
  EXPECT_EQ(jumps_.size(), 1u) << "and opens nothing";
}

// A deployed weapon's upgrade notes the power before and compares after;
// the analytics carry the item, the fragments and the money.
TEST_F(武器升级Test, ADeployedUpgradeShowsThePowerChangeAndReportsIt) {
  test::TempDir dir;
  auto host = std::make_unique<eng::DesktopHost>(dir.path());
  host->SetQuitOnExit(false);
  // Kept because the host is moved into the service on the next line, while the test still has to
  // read the calls it records.
  eng::DesktopHost* h = host.get();
  ctx().Service<eng::HostService>().SetBridge(std::move(host));
  const 武器Data& row = Row(weapon, 3);
  Own(weapon, 3, row.所需碎片, row.所需金钱, 0);
  // Seat 1 in the player's list and seat 1 passed to Open must agree, so that the weapon counts as
  // deployed both in the data and in the window.
  user().L[1] = weapon;
  武器升级* w = Open(weapon, 1);
  ASSERT_TRUE(w);
  // Calls made while the window was opening are skipped; only those recorded from this index on
  // belong to the upgrade.
  const size_t before = h->recordedCalls().size();
  ASSERT_TRUE(Press(w, "升级按钮"));
  EXPECT_EQ(power, (std::vector<std::string>{"note", "compare"}));
  std::vector<std::string> events;
  for (size_t i = before; i < h->recordedCalls().size(); ++i) {
    auto j = eng::ParseJson(h->recordedCalls()[i]);
    // The second argument of a custom event is its payload, kept as text so that it can be
    // compared literally.
    if (j && (*j)["method"] == eng::host::kCustomEvent) events.push_back((*j)["args"][1].get<std::string>());
  }
  const std::string id = std::to_string(weapon), frag = std::to_string(row.所需碎片), cost = std::to_string(row.所需金钱);
  // The payloads are compared as raw text, so the order of the events, the order of the keys and
  // the spelling of each key are all part of the check. The money goes from exactly the cost to 0.
  // The fragment totals are read after the upgrade, so the total before it is today's total plus
  // the price: with 40 left and a price of 10, the event must say 50 and 40.
  EXPECT_EQ(events, (std::vector<std::string>{
                        R"({"resource_type":1,"change_type":"weapon_upgrade","change_amout":-)" + cost +
                            R"(,"before_amout":)" + cost + R"(,"after_amout":0})",
                        R"({"item_type":1,"equipment_id":0,"weapon_id":)" + id + R"(,"fragment_consume":)" + frag +
                            R"(,"is_equipped":1})",
                        R"({"resource_type":4,"change_type":"weapon_upgrade","change_amout":-)" + frag +
                            R"(,"before_amout":)" + std::to_string(UserHelp::Instance().一共多少武器碎片() + row.所需碎片) +
                            R"(,"after_amout":)" + std::to_string(UserHelp::Instance().一共多少武器碎片()) + "}",
                    }));
}

// The last level shows "Max" and no upgrade button; the cap reads the same
// number twice.
TEST_F(武器升级Test, TheLastLevelShowsMaxAndNoUpgrade) {
  // The highest level depends on the weapon: 100 if the table has such a row, otherwise 20.
  const int top = 武器配置::Instance()->get武器Data(weapon, 100).first ? 100 : 20;
  // Money is plentiful, so the missing price and buttons come from the level and not from an empty
  // purse.
  Own(weapon, top, 0, 1 << 20, 1 << 20);
  武器升级* w = Open(weapon, 9);
  ASSERT_TRUE(w);
  EXPECT_FALSE(Shown(w, "升级按钮"));
  EXPECT_FALSE(Shown(w, "升级灰色"));
  EXPECT_TRUE(Shown(w, "升级总按钮"));
  EXPECT_EQ(TextOf(w, "碎片进度数值"), "Max");
  // There are no fragments at all, yet the bar shows the "升级" look: at the last level it no longer
  // compares holdings with a price.
  EXPECT_EQ(w->进度条状态, "升级");
  EXPECT_TRUE(eng::UiQuery::IsActive(w->部件("进度条状态切换")->FindChild("升级"))) << "the switcher's look";
  EXPECT_FALSE(eng::UiQuery::IsActive(w->部件("进度条状态切换")->FindChild("无")));
  for (const char* price : {"需要金币", "需要钻石", "需要碎片", "需要多少钱", "需要多少碎片"})
    EXPECT_FALSE(Shown(w, price)) << price << ": no next level, no price";
  // With a top level of 20 the text is "等级上线(20/20)".
  EXPECT_EQ(TextOf(w, "等级提升上限"), "等级上线(" + std::to_string(top) + "/" + std::to_string(top) + ")");
  // Calling the upgrade directly, past the hidden button, must also refuse and leave the level as
  // it was.
  EXPECT_FALSE(w->提升等级());
  EXPECT_EQ(UserHelp::Instance().Get武器等级(weapon), top);
}

// Deploy and remove buttons: by seat and never on a hero's weapon.
TEST_F(武器升级Test, DeployAndRemoveButtonsNeverShowOnAHeroWeapon) {
  struct Case {
    int id, seat;
    bool use, drop;
  };
  Own(weapon, 1, 0, 0, 0);
  // The first two rows show one button each, chosen by seat. The rows for 1000 use a seat of
  // either kind, and both buttons must stay hidden.
  const Case cases[] = {{weapon, 9, true, false}, {weapon, 2, false, true}, {1000, 0, false, false},
                        {1000, 9, false, false}};
  for (const auto& c : cases) {
    // Only a weapon the player lacks is added, at level 0, so the entry made above for the other
    // weapon keeps its level 1.
    if (!UserHelp::Instance().Get拥有武器(c.id)) Own(c.id, 0, 0, 0, 0);
    武器升级* w = Open(c.id, c.seat);
    ASSERT_TRUE(w);
    EXPECT_EQ(Shown(w, "使用按钮"), c.use) << c.id << " seat " << c.seat;
    EXPECT_EQ(Shown(w, "丢弃按钮"), c.drop) << c.id << " seat " << c.seat;
    w->CloseWindow();
  }
}

// Deploying goes through the screen's card: placed, the window closes once
// no request is pending; a replace request closes it at once. Removing
// empties the seat around the power popup.
TEST_F(武器升级Test, DeployGoesThroughTheScreenAndRemoveEmptiesTheSeat) {
  Own(weapon, 1, 0, 0, 0);
  武器升级* w = Open(weapon, 9);
  ASSERT_TRUE(w);
  // The target seat is set by hand here because the window was opened directly and not from the
  // deploy screen.
  w->OpPos = 2;
  ASSERT_TRUE(Press(w, "使用按钮"));
  EXPECT_EQ(screen_, (std::vector<std::string>{"deploy " + std::to_string(weapon), "rebuild"}));
  EXPECT_TRUE(w->gameObject()->activeSelf()) << "one request is still pending";
  // The recorder answers 0 to both presses. The first leaves the window open and the second closes
  // it, so the lines of the first are dropped to read the second alone.
  screen_.clear();
  ASSERT_TRUE(Press(w, "使用按钮"));
  EXPECT_FALSE(w->isOpen);
  EXPECT_EQ(screen_.back(), "clear") << "closing forgets the pressed cards";

  // From here on the recorder answers 1, and a single press is enough to close the window.
  deploy_->answer = 1;
  w = Open(weapon, 9);
  w->OpPos = 3;
  ASSERT_TRUE(Press(w, "使用按钮"));
  EXPECT_FALSE(w->isOpen) << "replace mode takes over on the screen";
  // Closing also puts the target seat back from 3 to 0, so a later opening does not inherit it.
  EXPECT_EQ(w->OpPos, 0);

  user().L[2] = weapon;
  w = Open(weapon, 2);
  // Whatever the deploy steps recorded is dropped, so the note and compare pair below can only
  // come from the removal.
  power.clear();
  ASSERT_TRUE(Press(w, "丢弃按钮"));
  EXPECT_EQ(user().L[2], 0);
  EXPECT_EQ(power, (std::vector<std::string>{"note", "compare"}));
  EXPECT_FALSE(w->isOpen);
}

// A weapon not owned shows how it is unlocked, and the button leads there.
TEST_F(武器升级Test, TheUnlockButtonLeadsWhereTheActivationSays) {
  std::shared_ptr<武器单独Data> row;
  for (const auto& r : 武器单独配置::Instance()->GetData())
    if (r->武器ID == weapon) row = r;
  // The pointer is shared with the loaded table, so the changes made through it in the loop are
  // what the window reads.
  ASSERT_TRUE(row);
  // Without an entry in the owned list the weapon counts as locked, which is what brings up the
  // unlock part.
  std::erase_if(user().L2, [this](const auto& e) { return e.t1 == weapon; });
  const 关卡Data* level = 关卡配置::Instance()->Find序号(21);
  ASSERT_TRUE(level);
  struct Case {
    激活类型 kind;
    int condition;
    std::vector<std::string> nav;
    bool closes;
  };
  // The two level rows differ only in the number. Level 21 exists, so the tab switches, the
  // chapter opens and the window closes; 99999 matches no level, so only the tab switches and the
  // window stays.
  const Case cases[] = {
      {激活类型::关卡获得, 21, {"tab 2", "chapter 21"}, true},
      {激活类型::关卡获得, 99999, {"tab 2"}, false},
      // The shop ships with this layer and takes over; the sign-in window
      // is the lobby's, so here nothing opens.
      {激活类型::碎片获得, 30, {}, true},
      {激活类型::商店获得, 0, {}, true},
      {激活类型::指定武器, 0, {}, false},
      {激活类型::收藏获得, 0, {"tab 2"}, true},
  };
  for (const auto& c : cases) {
    row->激活 = c.kind;
    row->获得条件 = c.condition;
    nav.clear();
    武器升级* w = Open(weapon, -1);
    ASSERT_TRUE(w);
    EXPECT_TRUE(Shown(w, "解锁情况")) << static_cast<int>(c.kind);
    EXPECT_FALSE(Shown(w, "升级按钮"));
    EXPECT_FALSE(Shown(w, "升级灰色"));
    EXPECT_FALSE(TextOf(w, "解锁情况Text").empty()) << static_cast<int>(c.kind);
    ASSERT_TRUE(Press(w, "前往解锁按钮"));
    EXPECT_EQ(nav, c.nav) << static_cast<int>(c.kind);
    EXPECT_EQ(!w->isOpen, c.closes) << static_cast<int>(c.kind);
    // Runs after every case, including those where the button has already closed the window, so a
    // case that stays open cannot affect the next.
    w->CloseWindow();
  }
}

// Marks: lit ones take the quality's mark, the rest the black one.
TEST_F(武器升级Test, MarksLightByBreakthroughAndQuality) {
  Own(weapon, 1, 0, 0, 0);
  武器升级* w = Open(weapon, 9);
  ASSERT_TRUE(w);
  // The marks component is driven directly from here on; the window only supplies it.
  auto* marks = w->部件("勾玉")->GetComponent<Comp品质勾玉>();
  ASSERT_TRUE(marks);
  struct Case {
    突破等级 k;
    武器品质枚举 q;
    std::vector<std::string> want;  // first three marks' icon names contain these
  };
  // Reading the second row: breakthrough 2 on green quality lights marks 0 and 1 with the blue
  // icon and leaves mark 2 black. In the last row breakthrough 6 turns the first three marks to
  // the coloured icon, although the quality is blue.
  const Case cases[] = {
      {突破等级::突0, 武器品质枚举::紫色, {"黑色勾玉", "黑色勾玉", "黑色勾玉"}},
      {突破等级::突2, 武器品质枚举::绿色, {"蓝色勾玉", "蓝色勾玉", "黑色勾玉"}},
      {突破等级::突3, 武器品质枚举::紫色, {"紫色勾玉", "紫色勾玉", "紫色勾玉"}},
      {突破等级::突6, 武器品质枚举::蓝色, {"彩色勾玉", "彩色勾玉", "彩色勾玉"}},
  };
  for (const auto& c : cases) {
    marks->SetUp(c.k, c.q);
    for (size_t i = 0; i < c.want.size(); ++i)
      EXPECT_NE(marks->图标名(i).find(c.want[i]), std::string::npos)
          << static_cast<int>(c.k) << " mark " << i << ": " << marks->图标名(i);
    // The sixth mark depends on the quality alone: it shows from purple upwards, even at
    // breakthrough 0 where nothing is lit.
    EXPECT_EQ(eng::UiQuery::IsActive(marks->第六个.Get(marks)->gameObject()), c.q >= 武器品质枚举::紫色);
  }
  // The overload with three numbers: mark 0 is purple, mark 2 is black and the mark at index 4 is
  // hidden altogether.
  marks->SetUp(2, 3, 4);
  EXPECT_NE(marks->图标名(0).find("紫色勾玉"), std::string::npos) << "quality 星级 - 1";
  EXPECT_NE(marks->图标名(2).find("黑色勾玉"), std::string::npos);
  EXPECT_FALSE(eng::UiQuery::IsActive(marks->勾玉[4].Get(marks)->gameObject())) << "marks past the maximum hide";
}

// The equipment-set bonus: the worn pieces' perks of this weapon's set,
// one line each, under the first piece's name; the treasure badge shows
// the piece's icon once it is loaded.
TEST_F(武器升级Test, SetBonusLinesListTheWornPiecesPerksOfTheWeaponsSet) {
  // Piece 100 is on the sword line: its levels 2 and 8 unlock "类别攻击"
  // (10) and "类别cd" (10); level 5's "类别专属" is not a set bonus.
  struct Case {
    const char* what;
    int weaponId, pieceLevel;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"sword, level 8", 2000, 8, {"攻击+10", "冷却-10.0%"}},
      {"sword, level 2", 2000, 2, {"攻击+10"}},
      {"sword, level 1", 2000, 1, {}},
      {"formation weapon", 19000, 8, {}},
  };
  for (const auto& c : cases) {
    Own(c.weaponId, 1, 0, 0, 0);
    // Six slots are filled with an empty entry, id -1, before piece 100 goes into slot 0, so no
    // other piece can add a line.
    user().equip1.assign(6, {-1, 0});
    user().equip1[0] = {100, c.pieceLevel};
    武器升级* w = Open(c.weaponId, 9);
    ASSERT_TRUE(w) << c.what;
    EXPECT_EQ(Shown(w, "加成效果"), !c.lines.empty()) << c.what;
    if (!c.lines.empty()) {
      EXPECT_EQ(TextOf(w, "加成标题"), "装备青锋宝加成") << c.what;
    }
    // All three line parts are checked, not only the expected ones. At piece level 2 the first
    // shows "攻击+10" and the other two must be hidden, so nothing from an earlier case remains.
    for (size_t i = 0; i < 3; ++i) {
      const std::string line = "说明" + std::to_string(i);
      EXPECT_EQ(Shown(w, line), i < c.lines.size()) << c.what << " " << line;
      if (i < c.lines.size()) {
        EXPECT_EQ(TextOf(w, line), c.lines[i]) << c.what;
      }
    }
    // The badge: any sword-line level boosts swords; it waits for the icon.
    const bool boosted = c.weaponId == 2000;
    // Waits at most 60 frames, so an icon that does not arrive fails the check below instead of
    // hanging the test. For the formation weapon the loop does not run at all.
    for (int k = 0; k < 60 && boosted && !Shown(w, "法宝加成"); ++k) Frames(1);
    EXPECT_EQ(Shown(w, "法宝加成"), boosted) << c.what;
    if (boosted) {
      auto* icon = w->部件("法宝加成")->FindChild("icon")->GetComponent<eng::Image>();
      EXPECT_EQ(icon->sprite(), 装备配置::Instance()->Get装备(100)->icon) << c.what;
      // Needed beside the comparison above, because two null sprites would also be equal.
      EXPECT_NE(icon->sprite(), nullptr) << c.what;
    }
    w->CloseWindow();
  }
}

// The dungeon route (the dungeons open) and the all-clear route (level 50
// not cleared yet: a toast naming it, the window stays).
TEST_F(武器升级Test, TheDungeonAndAllClearRoutes) {
  std::shared_ptr<武器单独Data> row;
  for (const auto& r : 武器单独配置::Instance()->GetData())
    if (r->武器ID == weapon) row = r;
  std::erase_if(user().L2, [this](const auto& e) { return e.t1 == weapon; });
  const 关卡Data* dungeon = 关卡配置::Instance()->FindId(10000);
  // The route can only be followed while this dungeon is unlocked, so that is checked before any
  // button is pressed.
  ASSERT_TRUE(dungeon && dungeon->bIs解锁());
  const 关卡Data* level50 = 关卡配置::Instance()->Find序号(50);
  ASSERT_TRUE(level50);
  struct Case {
    激活类型 kind;
    std::vector<std::string> nav;
    bool closes;
    std::string toast;
  };
  const Case cases[] = {
      {激活类型::挑战获得, {"tab 4"}, true, ""},
      {激活类型::全通奖励, {}, false, "通关" + level50->关卡名字 + "解锁"},
  };
  for (const auto& c : cases) {
    row->激活 = c.kind;
    nav.clear();
    武器升级* w = Open(weapon, -1);
    ASSERT_TRUE(Press(w, "前往解锁按钮"));
    EXPECT_EQ(nav, c.nav) << static_cast<int>(c.kind);
    EXPECT_EQ(!w->isOpen, c.closes) << static_cast<int>(c.kind);
    auto* toast = mgr_->getWindow<通用提示>("通用提示");
    // A toast window that was never created and one that is inactive both count as no toast.
    const bool shown = toast && toast->gameObject()->activeSelf();
    EXPECT_EQ(shown, !c.toast.empty()) << static_cast<int>(c.kind);
    if (shown) {
      EXPECT_EQ(toast->说明.Get(toast)->显示文本(), c.toast);
      // Closed here so that it is not still visible when a following case looks for one.
      toast->CloseWindow();
    }
    w->CloseWindow();
  }
}

// An upgrade plays the effect, loaded from the art bundle the first time,
// once, and the sound "升级".
TEST_F(武器升级Test, AnUpgradePlaysTheEffectOnceAndTheSound) {
  // The settings are stored before the sound manager is built, so they are in place by the time it
  // can read them.
  store().SetString("设置缓存Hc", R"({"I":true,"ListB":[{"t1":"b音效","t2":true}],"ListF":[{"t1":"音效","t2":1}]})");
  std::string err;
  // A minimal sound manager with one entry: the name "升级" maps to the clip "levelup", and it is
  // the clip's name that appears in the log line checked below.
  auto tpl = eng::ParseJson(R"({"name": "音效管理器",
    "components": [{"type": "音效管理器", "fields": {"baseSouce": "源", "clipsConfig": [{"name": "升级", "clip": "levelup"}]}}],
    "children": [{"name": "源", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]}]})",
                            &err);
  ASSERT_TRUE(tpl) << err;
  auto tree = eng::Resources::BuildTemplate(*tpl, err);
  ASSERT_TRUE(tree) << err;
  eng::GameObject::Instantiate(*tree);
  const 武器Data& row = Row(weapon, 3);
  // A hundred times the fragment price and a large sum of gold pay for both upgrades in this test.
  Own(weapon, 3, row.所需碎片 * 100, 1 << 24, 0);
  武器升级* w = Open(weapon, 9);
  ASSERT_TRUE(w);
  EXPECT_FALSE(Shown(w, "升级光效"));
  eng::LogCapture log;
  ASSERT_TRUE(Press(w, "升级按钮"));
  EXPECT_TRUE(log.ContainsSubstring("播放音频:levelup"));
  auto* fx = w->部件("升级光效")->GetComponent<AssetBundle隐藏动效慢慢加载>();
  ASSERT_TRUE(fx && fx->骨骼());
  // The first play has to wait for the load, so the test polls for up to 60 frames and then
  // insists that the resource is there.
  for (int k = 0; k < 60 && !fx->有资源; ++k) Frames(1);
  ASSERT_TRUE(fx->有资源);
  EXPECT_TRUE(Shown(w, "升级光效"));
  EXPECT_EQ(fx->骨骼()->skeletonDataAsset.name(), "武器升级光效");
  EXPECT_EQ(fx->骨骼()->AnimationName(), "animation");
  Seconds(1.2f);
  EXPECT_FALSE(Shown(w, "升级光效")) << "played once, then it hides";
  ASSERT_TRUE(Press(w, "升级按钮"));
  // No polling this time: the single frame inside Press must be enough.
  EXPECT_TRUE(Shown(w, "升级光效")) << "loaded already: it plays at once";
  EXPECT_EQ(fx->骨骼()->AnimationName(), "animation");
}

// A red weapon's glow: the gold background stands in until it is loaded.
TEST_F(武器升级Test, ARedWeaponShowsTheGoldBackgroundUntilItsGlowIsLoaded) {
  // Any red weapon will do; the loop ends with the last one in the table, and the check below
  // stops the test if there is none.
  int red = 0;
  for (const auto& r : 武器单独配置::Instance()->GetData())
    if (r->Get品质() == 武器品质枚举::红色) red = r->武器ID;
  ASSERT_GT(red, 0);
  // Installed before the window opens, so that the glow is requested from the slow loader. The
  // registration is a local and lasts to the end of this test.
  auto slow = eng::Seam<美术资源接口>::Install(std::make_unique<慢美术>());
  // Opened without the Open helper, which runs a frame; the state right after SetUp, before any
  // frame has passed, is what is checked first.
  auto* w = mgr_->OpenWindow<武器升级>();
  ASSERT_TRUE(w);
  w->SetUp(red, -1);
  auto* bg = w->部件("背景")->GetComponent<eng::Image>();
  EXPECT_TRUE(bg->enabled());
  EXPECT_EQ(bg->sprite(), Icon数据::Instance()->Get装备背景(武器品质枚举::金色));
  EXPECT_FALSE(Shown(w, "加载红色"));
  for (int k = 0; k < 60 && !Shown(w, "加载红色"); ++k) Frames(1);
  EXPECT_TRUE(Shown(w, "加载红色"));
  EXPECT_FALSE(bg->enabled());
  EXPECT_TRUE(Shown(w, "扫光"));
  // The slow loader would need three frames, and none pass here, so the glow can only show because
  // the first load is reused.
  w->SetUp(red, -1);
  EXPECT_TRUE(Shown(w, "加载红色")) << "loaded once, shown at once after";
}

// The range word of a range number.
TEST_F(武器升级Test, RangeWordsByRangeNumber) {
  const int h = static_cast<int>(eng::Screen::height());
  // Keeps h - 1 above 100, so that the row for h - 1 does not collide with the rows for 100 and
  // below.
  ASSERT_GT(h, 101);
  // The values sit on both sides of each change of word: 3 and 4, 9 and 10, 100 and 101, and h - 1
  // and h. The word therefore goes near, middle, far, then back to middle for 101, and far again
  // from the screen height on.
  const std::pair<int, const char*> cases[] = {{0, "近"},   {3, "近"},   {4, "中"},   {9, "中"},  {10, "远"},
                                               {100, "远"}, {101, "中"}, {h - 1, "中"}, {h, "远"}, {h + 500, "远"}};
  for (const auto& [f, word] : cases) EXPECT_EQ(武器升级::Get射程(f), word) << f;
}

}  // namespace
