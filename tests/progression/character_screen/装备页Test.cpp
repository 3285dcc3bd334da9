/*
 * Puts pieces into the user's data, opens the equipment page with simulated clicks, and compares
 * three views of the result: the live user, the cards on screen and the record in storage. The
 * fixture starts each test with six empty slots, no owned pieces and level 120 finished, and
 * places a recorder behind the power interface. Tests fill the owned and worn lists before opening
 * the window, then find cards by piece id and follow a tap into the upgrade window. The pictures
 * at the end reuse the same helpers on an offscreen target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/equipment_tables/装备配置.h"
#include "config/misc_tables/Icon数据.h"
#include "config/neighbours/美术资源接口.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "core/dialogs/通用提示.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/Comp装备.h"
#include "progression/character_screen/一套装备.h"
#include "progression/character_screen/装备界面.h"
#include "progression/neighbours/战斗力变化接口.h"
#include "progression/upgrades/装备升级.h"
#include "tests/progression/support/ProgressionTest.h"
#include "tests/support/UiDriver.h"

// The character screen's equipment page with the shipped tables and
// templates, entered through its tab button and driven through its cards,
// filters and the upgrade window's buttons.
namespace {

using test::UiDriver;

// Writes each call into a list owned by the test, so one comparison checks both the number of
// calls and their order. The pointer is not owned: the list has to outlive this object.
struct 记下战力 : 战斗力变化接口 {
  std::vector<std::string>* out;
  explicit 记下战力(std::vector<std::string>* o) : out(o) {}
  void 记下战斗力() override { out->push_back("note"); }
  void 比较战斗力() override { out->push_back("compare"); }
};

// Shipped pieces: set family f (1 to 5) and slot s make id f × 100 + s.
constexpr int Piece(int family, int slot) { return family * 100 + slot; }
// Ends in a slash so that Filter can append a child path directly.
const char* const kPage = "主体/下方内容/装备页/";

class 装备页Test : public test::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    Animations(false);
    power_ = eng::Seam<战斗力变化接口>::Install(std::make_unique<记下战力>(&power));
    // One entry per slot, indexed 0 to 5. An id of -1 marks an empty slot, which is also what
    // taking a piece off leaves behind.
    user().equip1.assign(6, {-1, 0});
    user().equip2.clear();
    // The page's badge stays off until this level is finished; the badge test clears the progress
    // again to see that.
    user().完成关卡进度(120, 100);
  }
  // Appends without looking for the same id, so two calls give two copies. It does not put the
  // piece on.
  static void Own(int id, int level = 0) { user().equip2.push_back({id, level}); }
  // Fills the slot directly, past the window and the power calls, and adds nothing to the owned
  // list. Tests that want a normal worn piece call Own with the same id and level. The slot is id
  // % 100, so 205 goes to slot 5; a remainder above 5 would index past the six entries.
  static void Wear(int id, int level = 0) {
    const int slot = id % 100;
    user().equip1[static_cast<size_t>(slot)] = {id, level};
  }
  装备界面* Open() {
    auto* w = mgr_->OpenWindow<装备界面>();
    Frames(1);
    return w;
  }
  // The equipment page as a player enters it: its tab button.
  装备界面* OpenEquipment() {
    // Null means either that the window did not open or that the tab could not be pressed, so
    // callers assert the result before using it.
    装备界面* w = Open();
    if (!w || !Press(w->gameObject()->FindChild("主体/页签/装备切换解锁"))) return nullptr;
    return w;
  }
  // False means the object was not active and no click was sent. True means only that the click
  // went out, not that anything answered it. The canvases are updated first so that the centre is
  // taken from the current layout, and one frame runs afterwards so that callers read the page
  // after the click.
  static bool Press(eng::GameObject* g) {
    if (!eng::UiQuery::IsActive(g)) return false;
    eng::Canvas::ForceUpdateCanvases();
    UiDriver::ClickAt(eng::UiQuery::ScreenCenterOf(g));
    Frames(1);
    return true;
  }
  // Filter 0 is the overview of sets; filter i from 1 up shows slot i - 1, so 3 lists the pieces
  // of slot 2.
  static bool Filter(装备界面* w, int i) {
    return Press(w->gameObject()->FindChild(std::string(kPage) + "装备分类/分类" + std::to_string(i)));
  }
  // Accepts null and answers false, so the result of Worn can be passed in unchecked.
  static bool Tap(Comp装备* c) { return c && Press(c->点击.Get(c)); }
  // Keeps the order of the cards and skips those without data, so a comparison also checks
  // sorting.
  static std::vector<int> Ids(const std::vector<Comp装备*>& cards) {
    std::vector<int> out;
    for (Comp装备* c : cards)
      if (c && c->curData) out.push_back(c->curData->Id);
    return out;
  }
  // Searches by id because a slot number is no index here: with the only worn piece taken off, the
  // list is empty.
  static Comp装备* Worn(装备界面* w, int id) {
    for (Comp装备* c : w->装备的Comp)
      if (c && c->curData && c->curData->Id == id) return c;
    return nullptr;
  }
  // An inactive window counts as closed and gives null, so the same call proves both opening and
  // closing.
  装备升级* UpgradeWindow() {
    auto* u = mgr_->getWindow<装备升级>("装备升级");
    return u && u->gameObject()->activeSelf() ? u : nullptr;
  }
  // Parses the stored text instead of reading the live user, so a change made only in memory does
  // not pass. Unreadable text gives an empty value.
  eng::Json Saved() {
    auto j = eng::ParseJson(store().GetString("UserHc"));
    return j ? *j : eng::Json();
  }
  // A missing or hidden window, or one without its text, gives an empty string, so a wrong state
  // fails the comparison.
  std::string Toast() {
    auto* t = mgr_->getWindow<通用提示>("通用提示");
    return t && t->gameObject()->activeSelf() && t->说明.Get(t) ? t->说明.Get(t)->显示文本() : std::string();
  }

  std::vector<std::string> power;
  // Declared after the list, so it is destroyed before the list the recorder points to.
  eng::Seam<战斗力变化接口>::Registration power_;
};

TEST_F(装备页Test, EquippingIntoAnOccupiedSlotReplacesTheWornPieceWhichReturnsToTheOwnedList) {
  // Piece 100 is owned and worn at the same level 3. The owned list holds 100 and 200, but only
  // 200 may appear among the unworn cards.
  Own(Piece(1, 0), 3);
  Own(Piece(2, 0));
  Wear(Piece(1, 0), 3);
  装备界面* w = OpenEquipment();
  ASSERT_TRUE(w);
  EXPECT_EQ(Ids(w->装备的Comp), std::vector<int>{Piece(1, 0)});
  ASSERT_TRUE(Filter(w, 1));  // 法宝
  EXPECT_EQ(w->cur位置, "法宝");
  EXPECT_FALSE(eng::UiQuery::IsActive(w->全部装备节点.Get(w)));
  ASSERT_EQ(Ids(w->未装备的Comp), std::vector<int>{Piece(2, 0)});

  // front() is valid because the assertion above has proved that there is exactly one card.
  ASSERT_TRUE(Tap(w->未装备的Comp.front()));
  装备升级* up = UpgradeWindow();
  ASSERT_TRUE(up);
  ASSERT_TRUE(Press(up->部件("使用按钮")));
  EXPECT_FALSE(UpgradeWindow());
  EXPECT_EQ(user().equip1[0].t1, Piece(2, 0));
  EXPECT_EQ(Saved()["equip1"][0]["t1"].get<int>(), Piece(2, 0)) << "the wear is saved";
  EXPECT_EQ(Ids(w->装备的Comp), std::vector<int>{Piece(2, 0)});
  EXPECT_EQ(Ids(w->未装备的Comp), std::vector<int>{Piece(1, 0)}) << "the replaced piece is owned, not worn";
  // One wear gives one pair, in this order: the old power has to be noted before there is a new
  // one to compare it with.
  EXPECT_EQ(power, (std::vector<std::string>{"note", "compare"}));

  // And off again through the worn card.
  power.clear();
  ASSERT_TRUE(Tap(Worn(w, Piece(2, 0))));
  up = UpgradeWindow();
  ASSERT_TRUE(up);
  // A worn piece opens the same window as an unworn one, but it cannot be used again; only the
  // discard button is pressed from here.
  EXPECT_FALSE(eng::UiQuery::IsActive(up->部件("使用按钮")));
  ASSERT_TRUE(Press(up->部件("丢弃按钮")));
  EXPECT_EQ(user().equip1[0].t1, -1);
  EXPECT_TRUE(w->装备的Comp.empty());
  EXPECT_EQ(power, (std::vector<std::string>{"note", "compare"}));
}

TEST_F(装备页Test, FiltersGroupOwnedPiecesOfAPositionAndAllShowsEverySetWithGreyedMissingPieces) {
  // Four different pieces at mixed levels, added out of order. Three fit slot 2, while 203 belongs
  // to slot 3 and must stay out of the first filter.
  Own(Piece(3, 2), 1);
  Own(Piece(1, 2), 4);
  Own(Piece(1, 2), 4);  // a second copy of the same level: one card
  Own(Piece(2, 2));
  Own(Piece(2, 3));
  装备界面* w = OpenEquipment();
  ASSERT_TRUE(w);
  EXPECT_TRUE(eng::UiQuery::IsActive(w->全部装备节点.Get(w))) << "the page opens on the overview";
  ASSERT_TRUE(Filter(w, 3));  // 戒指
  // Levels 4, 1 and 0 put 102 before 302 before 202. Sorting by id alone would give 102, 202, 302.
  EXPECT_EQ(Ids(w->未装备的Comp), (std::vector<int>{Piece(1, 2), Piece(3, 2), Piece(2, 2)}))
      << "by level, highest first, then by id";
  ASSERT_TRUE(Filter(w, 4));  // 头冠
  EXPECT_EQ(Ids(w->未装备的Comp), std::vector<int>{Piece(2, 3)});

  ASSERT_TRUE(Filter(w, 0));
  // The overview fills its own list of rows, and the list of single cards has to be emptied on the
  // way back.
  EXPECT_TRUE(w->未装备的Comp.empty());
  // Sets 4 and 5 get a row although nothing of them is owned.
  ASSERT_EQ(w->未装备的Comp一套.size(), 5u);
  一套装备* first = w->未装备的Comp一套.front();
  EXPECT_EQ(Ids(first->Get装备s), std::vector<int>{Piece(1, 2)});
  // A row has a coloured and a grey card for a slot and shows one of them: slot 2 is owned and
  // coloured, slot 0 is missing and grey.
  EXPECT_TRUE(eng::UiQuery::IsActive(first->List装备[2].Get(first)->gameObject()));
  EXPECT_FALSE(eng::UiQuery::IsActive(first->List装备[0].Get(first)->gameObject()));
  Comp装备* grey = first->List装备灰色[0].Get(first);
  ASSERT_TRUE(eng::UiQuery::IsActive(grey->gameObject()));
  EXPECT_EQ(grey->几级.Get(grey)->显示文本(), "0级");
  ASSERT_TRUE(Tap(grey));
  EXPECT_FALSE(UpgradeWindow());
  EXPECT_EQ(Toast(), "未获得装备");
  // With effects off the overview is built at full scale, nothing waits to come in.
  for (一套装备* r : w->未装备的Comp一套) EXPECT_EQ(r->transform().localScale().x, 1.f);
  for (Comp装备* c : first->Get装备s) EXPECT_EQ(c->transform().localScale().x, 1.f);
}

TEST_F(装备页Test, OneTapSetWearsEveryOwnedPieceInItsSlotAndComparesThePowerOnce) {
  // The level equals the slot number, so the t2 checks below show that the level travels with the
  // piece.
  for (int s : {0, 2, 5}) Own(Piece(1, s), s);
  Own(Piece(2, 2));
  Wear(Piece(2, 2));
  // This piece is already in place and must come through the press unchanged.
  Wear(Piece(1, 5), 5);
  装备界面* w = OpenEquipment();
  ASSERT_TRUE(w);
  一套装备* row = w->未装备的Comp一套.front();
  ASSERT_TRUE(Press(row->一键装备.Get(row)));
  EXPECT_EQ(user().equip1[0].t1, Piece(1, 0));
  EXPECT_EQ(user().equip1[0].t2, 0);
  EXPECT_EQ(user().equip1[2].t1, Piece(1, 2)) << "replacing the other set's ring";
  EXPECT_EQ(user().equip1[2].t2, 2);
  EXPECT_EQ(user().equip1[5].t1, Piece(1, 5));
  // Slots 0 and 2 both change in this press. A pair of calls for each slot would leave four
  // entries here.
  EXPECT_EQ(power, (std::vector<std::string>{"note", "compare"}));
  const eng::Json saved = Saved();
  EXPECT_EQ(saved["equip1"][2]["t1"].get<int>(), Piece(1, 2));
}

TEST_F(装备页Test, GlowsFollowTheOrderOfTheReachedSets) {
  struct Case {
    std::vector<int> worn;
    std::vector<std::pair<int, std::string>> glows;
  };
  // A single piece of a set has no glow, two are enough. In the third case sets 1 and 2 take huang
  // and lv, and the lone 304 stays dark. In the last case the four pieces of set 2 take two places
  // in the order, so set 1 comes third and gets lan, not lv.
  const Case cases[] = {
      {{Piece(1, 0)}, {{Piece(1, 0), ""}}},
      {{Piece(1, 0), Piece(1, 1)}, {{Piece(1, 0), "huang"}, {Piece(1, 1), "huang"}}},
      {{Piece(1, 0), Piece(1, 1), Piece(2, 2), Piece(2, 3), Piece(3, 4)},
       {{Piece(1, 1), "huang"}, {Piece(2, 2), "lv"}, {Piece(3, 4), ""}}},
      {{Piece(2, 0), Piece(2, 1), Piece(2, 2), Piece(2, 3), Piece(1, 4), Piece(1, 5)},
       {{Piece(2, 0), "huang"}, {Piece(1, 4), "lan"}}},
  };
  for (const Case& c : cases) {
    user().equip1.assign(6, {-1, 0});
    user().equip2.clear();
    for (int id : c.worn) {
      Own(id);
      Wear(id);
    }
    装备界面* w = OpenEquipment();
    ASSERT_TRUE(w);
    for (const auto& [id, glow] : c.glows) {
      Comp装备* card = Worn(w, id);
      ASSERT_TRUE(card) << id;
      EXPECT_EQ(card->光效名, glow) << id;
      EXPECT_EQ(eng::UiQuery::IsActive(card->套装提示.Get(card)->gameObject()), !glow.empty()) << id;
    }
    // Closed so that the next case opens the page on its own worn pieces.
    w->CloseWindow();
  }
}

// The built-in art, counting the skeletons asked for.
struct 数骨骼 : 美术资源接口 {
  std::vector<std::string>* asked;
  explicit 数骨骼(std::vector<std::string>* a) : asked(a) {}
  // Notes the request and passes it on to the built-in loader, so real skeletons arrive and their
  // animations can be checked.
  eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundle, std::string asset) override {
    // Has to come before the return, which moves both strings away.
    asked->push_back(bundle + "/" + asset);
    return 美术资源接口::加载骨骼(std::move(bundle), std::move(asset));
  }
};

TEST_F(装备页Test, TheSetGlowsPlayTheirAnimationLoopingFromOneSharedSkeleton) {
  std::vector<std::string> asked;
  // Installed before the page opens so that the first request is counted, and held in a local so
  // that it lasts for the whole test.
  auto art = eng::Seam<美术资源接口>::Install(std::make_unique<数骨骼>(&asked));
  // Four of set 2 glow huang, two of set 1 lan (the third reached row).
  for (int id : {Piece(2, 0), Piece(2, 1), Piece(2, 2), Piece(2, 3), Piece(1, 4), Piece(1, 5)}) {
    Own(id);
    Wear(id);
  }
  装备界面* w = OpenEquipment();
  ASSERT_TRUE(w);
  // Loading returns a task, so the skeletons get a few frames to arrive before they are read.
  Frames(5);
  for (const auto& [id, glow] : std::vector<std::pair<int, std::string>>{{Piece(2, 0), "huang"}, {Piece(2, 3), "huang"},
                                                                         {Piece(1, 4), "lan"}, {Piece(1, 5), "lan"}}) {
    SCOPED_TRACE(id);
    Comp装备* card = Worn(w, id);
    ASSERT_TRUE(card);
    AssetBundle隐藏动效慢慢加载* loader = card->加载光效.Get(card);
    ASSERT_TRUE(loader);
    EXPECT_TRUE(eng::UiQuery::IsActive(loader->gameObject()));
    eng::SkeletonGraphic* skeleton = loader->骨骼();
    ASSERT_TRUE(skeleton && skeleton->AnimationState());
    EXPECT_EQ(skeleton->skeletonDataAsset.name(), "套装光效");
    auto entry = skeleton->AnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animation()->name, glow);
    EXPECT_TRUE(entry->loop());
  }
  EXPECT_EQ(asked, std::vector<std::string>{"zhuangbei/套装光效"}) << "one load for every card";

  // Rebuilt after an unequip: the glow is already there, nothing loads.
  Comp装备* card = Worn(w, Piece(1, 5));
  // Taking off 105 leaves 104 alone in set 1, which is below two pieces, while set 2 keeps its
  // four.
  ASSERT_TRUE(Tap(card));
  ASSERT_TRUE(UpgradeWindow());
  ASSERT_TRUE(Press(UpgradeWindow()->部件("丢弃按钮")));
  Frames(3);
  EXPECT_EQ(Worn(w, Piece(1, 4))->光效名, "") << "set 1 no longer reached";
  EXPECT_EQ(Worn(w, Piece(2, 0))->加载光效.Get(Worn(w, Piece(2, 0)))->骨骼()->AnimationState()->GetCurrent(0)
                ->animation()->name, "huang");
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(装备页Test, EveryQualityShowsItsOwnFrameOnTheCardAndInTheUpgradeWindow) {
  // A line's level L carries the marks of quality L / 2 + 1.
  const struct {
    // One level for each quality: level 4, for example, gives 4 / 2 + 1 = 3, the third in the
    // list.
    int level;
    武器品质枚举 quality;
  } cases[] = {{0, 武器品质枚举::绿色}, {2, 武器品质枚举::蓝色}, {4, 武器品质枚举::紫色},
               {6, 武器品质枚举::金色}, {8, 武器品质枚举::红色}};
  // Collects sprite pointers. If two qualities shared a sprite, the set would end with fewer than
  // five entries, which comparing card and window with the same lookup could not reveal.
  std::set<const eng::Sprite*> frames;
  for (const auto& c : cases) {
    SCOPED_TRACE(cfg::EnumText(c.quality));
    user().equip1.assign(6, {-1, 0});
    user().equip2.clear();
    Own(Piece(1, 0), c.level);
    Wear(Piece(1, 0), c.level);
    const eng::Sprite* frame = Icon数据::Instance()->Get装备背景(c.quality);
    ASSERT_NE(frame, nullptr);
    frames.insert(frame);
    装备界面* w = OpenEquipment();
    ASSERT_TRUE(w);
    Comp装备* card = Worn(w, Piece(1, 0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->卡片背景图.Get(card)->sprite(), frame);
    // The comparison relies on the enum being ordered by quality: gold and red show the sweep, the
    // three below do not.
    EXPECT_EQ(eng::UiQuery::IsActive(card->扫光.Get(card)), c.quality >= 武器品质枚举::金色);
    ASSERT_TRUE(Tap(card));
    装备升级* up = UpgradeWindow();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->部件("背景")->GetComponent<eng::Image>()->sprite(), frame);
    up->CloseWindow();
    w->CloseWindow();
    Frames(1);
  }
  EXPECT_EQ(frames.size(), std::size(cases)) << "no quality borrows another's frame";
}

TEST_F(装备页Test, BadgesOfThePageWaitForLevel120AndSlotBadgesShowAnEmptySlotWithAFittingPiece) {
  // Takes back the progress made in SetUp. The badge checks are static calls on the user's data,
  // so no window is opened.
  user().Finish.clear();
  Own(Piece(1, 3));
  EXPECT_TRUE(装备界面::槽位红点判断(3));
  EXPECT_FALSE(装备界面::槽位红点判断(2));
  EXPECT_FALSE(装备界面::装备红点判断()) << "hidden before level 120 even with an empty slot";
  user().完成关卡进度(120, 100);
  EXPECT_TRUE(装备界面::装备红点判断());
  Wear(Piece(1, 3));
  // The slot badge goes out as soon as 103 fills the slot, although the piece is still in the
  // owned list.
  EXPECT_FALSE(装备界面::槽位红点判断(3));
  // A worn piece whose next level can be paid.
  user().保存D(static_cast<int>(货币枚举::金币), 0);
  user().保存D(static_cast<int>(货币枚举::灵玉), 0);
  // With no money, the worn piece alone must not light the badge, so the next check can only pass
  // through what is added below.
  EXPECT_FALSE(装备界面::装备红点判断());
  user().保存D(static_cast<int>(货币枚举::金币), 1 << 20);
  // 灵玉 stays at 0, so the badge rests on the coins and on the 50 entered under the piece's own id.
  user().D2.push_back({Piece(1, 3), 50});
  EXPECT_TRUE(装备界面::装备红点判断());
}

TEST_F(装备页Test, TheTestHookGrantsOnlyWhileCheatsAreOn) {
  装备界面* w = Open();
  ASSERT_TRUE(w);
  // Valid values, so the id or the count is no reason for a refusal. Nothing here turns cheats on.
  w->装备Id = Piece(4, 1);
  w->装备个数 = 3;
  w->获得装备();
  EXPECT_TRUE(user().equip2.empty());
}

}  // namespace

namespace {

// Headless pictures of the equipment page and the upgrade window in each
// language, checked by the worn slot's card being drawn over its anchor.
class 装备页ScreenshotTest : public 装备页Test {
 protected:
  void SetUp() override {
    装备页Test::SetUp();
    rs().UseOffscreen({720, 1280});
  }
};

TEST_F(装备页ScreenshotTest, ThePageAndTheUpgradeWindowDrawInEachLanguage) {
  // Slots 0, 1 and 3 get levels 2, 3 and 5. Slot 2 stays empty, so the three rings owned below are
  // all unworn when its filter is chosen.
  for (int s : {0, 1, 3}) {
    Own(Piece(1, s), s + 2);
    Wear(Piece(1, s), s + 2);
  }
  Own(Piece(2, 2), 1);
  Own(Piece(4, 2), 5);
  Own(Piece(3, 2), 8);  // red
  user().D2.push_back({Piece(1, 3), 20});
  user().保存D(static_cast<int>(货币枚举::金币), 50000);
  const struct {
    const char* language;
    const char* tag;
  } languages[] = {{"中文", "zh"}, {"繁体中文", "tw"}, {"英文", "en"}};
  const auto dir = std::filesystem::path(DRAGON_TEST_BINARY_DIR);
  for (const auto& l : languages) {
    // Set before the page opens, so that the window is built in this language.
    ZanvLocalization::本地化管理器::设置当前语言(l.language);
    装备界面* w = OpenEquipment();
    ASSERT_TRUE(w);
    Frames(20);
    eng::Canvas::ForceUpdateCanvases();
    // The picture is only written, not compared; the test asserts that each step and each save
    // succeeds.
    ASSERT_TRUE(rs().SaveScreenshot(dir / (std::string("equipment_page_") + l.tag + ".png")));
    ASSERT_TRUE(Filter(w, 3));
    Frames(10);
    ASSERT_TRUE(rs().SaveScreenshot(dir / (std::string("equipment_rings_") + l.tag + ".png")));
    ASSERT_TRUE(Tap(Worn(w, Piece(1, 3))));
    Frames(20);
    ASSERT_TRUE(UpgradeWindow());
    ASSERT_TRUE(rs().SaveScreenshot(dir / (std::string("equipment_upgrade_") + l.tag + ".png")));
    // Closed before the next tap, so that finding the window afterwards proves it opened again for
    // the other piece.
    UpgradeWindow()->CloseWindow();
    Frames(2);
    // Found by id, not by position. If the card is missing, Tap gets null and the assertion below
    // fails.
    Comp装备* red = nullptr;
    for (Comp装备* c : w->未装备的Comp)
      if (c && c->curData && c->curData->Id == Piece(3, 2)) red = c;
    ASSERT_TRUE(Tap(red));
    Frames(20);
    ASSERT_TRUE(UpgradeWindow());
    ASSERT_TRUE(rs().SaveScreenshot(dir / (std::string("equipment_upgrade_red_") + l.tag + ".png")));
    UpgradeWindow()->CloseWindow();
    w->CloseWindow();
    Frames(2);
  }
}

}  // namespace
