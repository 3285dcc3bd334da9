/*
 * Checks eight smaller tables: tasks, the tutorial, icons, guard skills with their level track,
 * fruits, seats and heroes. Each section has a short row builder and a fixture, and the tests
 * compare ids or sprites rather than whole rows. Player state such as chapter, collected and ads
 * is set on the fixture before a query, and the table reads it during the call. The tutorial tests
 * replace the window manager with a fake that writes each overlay call down as text, so the order
 * of calls can be checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/misc_tables/Icon数据.h"
#include "config/misc_tables/主角资源配置.h"
#include "config/misc_tables/任务数据.h"
#include "config/misc_tables/保安技能配置.h"
#include "config/misc_tables/小师妹配置.h"
#include "config/misc_tables/引导配置.h"
#include "config/misc_tables/果实配置.h"
#include "config/misc_tables/系统等级配置.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/Random.h"
#include "engine/core/Seam.h"
#include "tests/config/support/ConfigTest.h"

namespace {

// ---------------------------------------------------------------------------
// Tasks

任务数据::行 Task(int id, int function, int type = 0, int unlock = 0) {
  auto t = std::make_shared<任务Data>();
  t->id = id;
  t->function = function;
  t->type = type;
  t->unlock = unlock;
  return t;
}

std::vector<int> Ids(const std::vector<任务数据::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->id);
  return out;
}

class TaskTableTest : public test::ConfigTest {};

TEST_F(TaskTableTest, ListsByFunctionSortedById) {
  // Its function is 6, yet it also appears among the level-selection tasks of function 5; the
  // all-clear list finds it by its condition type.
  auto allClear = Task(603, 6);
  allClear->conditionType = 任务数据::k全通条件;
  auto tasks = Table<任务数据>({Task(3, 0), Task(1, 0), Task(12, 1), Task(11, 1), Task(21, 2), Task(105, 3, 0, 4),
                                Task(101, 3, 0, 0), Task(104, 3, 0, 5), Task(402, 4), Task(401, 4), Task(502, 5),
                                allClear, Task(501, 5), Task(701, 7, 任务数据::k收集任务)});
  EXPECT_EQ(Ids(tasks->Get获取七日任务表()), (std::vector<int>{3, 1})) << "sign-in days keep table order";
  EXPECT_EQ(Ids(tasks->Get周活跃任务表()), (std::vector<int>{11, 12}));
  EXPECT_EQ(Ids(tasks->Get日活跃任务表()), (std::vector<int>{21}));
  EXPECT_EQ(Ids(tasks->Get主线任务表()), (std::vector<int>{401, 402}));
  EXPECT_EQ(Ids(tasks->Get关卡选择界面任务表()), (std::vector<int>{501, 502, 603}));
  EXPECT_EQ(Ids(tasks->Get全通任务表()), (std::vector<int>{603}));
  // A daily task shows once its unlock value is below the chapter: 4 < 5 holds and 5 < 5 does not,
  // so task 104 has to wait for chapter 6.
  chapter = 5;
  EXPECT_EQ(Ids(tasks->Get每日任务表()), (std::vector<int>{101, 105})) << "unlock 0 to 4 at chapter 5, not 5";
  chapter = 6;
  EXPECT_EQ(Ids(tasks->Get每日任务表()), (std::vector<int>{101, 104, 105}));
}

TEST_F(TaskTableTest, CollectionChainsShowTheirFirstOpenTask) {
  auto tasks = Table<任务数据>({Task(701, 7, 任务数据::k收集任务), Task(801, 8, 任务数据::k收集任务),
                                Task(702, 7, 任务数据::k收集任务), Task(703, 9, 0)});
  struct Case {
    std::set<int> done;
    int shown;
  };
  // Chains are keyed by function and show their first task not yet collected. When the whole chain
  // is collected, its last task stays, so 702 appears in both later cases.
  const Case cases[] = {{{}, 701}, {{701}, 702}, {{701, 702}, 702}};
  for (const Case& c : cases) {
    collected = c.done;
    auto chains = tasks->Get收集任务表();
    ASSERT_EQ(chains.size(), 2u) << "chains 7 and 8; 703 is no collection task";
    EXPECT_EQ(chains[7]->id, c.shown);
    EXPECT_EQ(chains[8]->id, 801);
  }
}

TEST_F(TaskTableTest, KeyTextFindsTheTask) {
  // The key joins id, condition type and finished text: 12, 10003 and 升级装备3次. The count is filled
  // in first, so a key with the raw {0} finds nothing.
  auto t = Task(12, 3);
  t->conditionType = 10003;
  t->des = "升级装备{0}次";
  t->conditionNum = 3;
  auto tasks = Table<任务数据>({Task(11, 3), t});
  EXPECT_EQ(t->Key(), "1210003升级装备3次");
  EXPECT_EQ(tasks->Get通过Key获取任务("1210003升级装备3次"), t.get());
  EXPECT_EQ(tasks->Get通过Key获取任务("1210003升级装备{0}次"), nullptr);
}

// ---------------------------------------------------------------------------
// Tutorial

struct FakeOverlay : 引导界面接口 {
  std::vector<std::string> calls;
  bool showing = false;
  // Remembered apart from the log because 角色系统弱引导显示中 has to report it back.
  bool characterFinger = false;
  std::function<void()> onClose;
  void SetUp(const std::string& title, const std::string& text, const std::string& who, int mask, int close,
             std::function<void()> after, std::function<void()> now) override {
    calls.push_back("SetUp " + title + "|" + text + "|" + who + "|" + std::to_string(mask) + "|" +
                    std::to_string(close));
    onClose = std::move(after);
    // The immediate callback is optional, and calling an empty std::function would throw.
    if (now) now();
  }
  void 设置蒙版状态(int s) override { calls.push_back("蒙版" + std::to_string(s)); }
  void 播放睁眼(std::function<void()> a) override {
    calls.push_back("睁眼");
    a();
  }
  void 设置角色系统弱引导状态(bool s) override {
    characterFinger = s;
    calls.push_back(std::string("角色系统") + (s ? "开" : "关"));
  }
  void 设置角色装备弱引导手指状态(bool s) override { calls.push_back(std::string("角色装备") + (s ? "开" : "关")); }
  void 设置角色穿上装备弱引导手指状态(bool s) override { calls.push_back(std::string("穿上装备") + (s ? "开" : "关")); }
  void 设置武器升级引导手指状态(bool s) override { calls.push_back(std::string("武器升级") + (s ? "开" : "关")); }
  void 设置主线任务引导手指状态(bool s) override { calls.push_back(std::string("主线任务") + (s ? "开" : "关")); }
  void 设置角色升级天赋引导手指状态(bool s) override { calls.push_back(std::string("专项天赋") + (s ? "开" : "关")); }
  void 设置战场五行克制弱引导状态(bool s) override { calls.push_back(std::string("五行") + (s ? "开" : "关")); }
  void 设置太难了连续失败弱引导状态(bool s, bool hard) override {
    calls.push_back(std::string("太难了") + (hard ? "困难" : "升级") + (s ? "开" : "关"));
  }
  bool 角色系统弱引导显示中() const override { return characterFinger; }
  bool 显示中() const override { return showing; }
};

class TutorialTableTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    auto line = [](const char* step, const char* text, const char* who) {
      auto r = std::make_shared<引导对话内容>();
      r->引导步骤 = step, r->对话内容 = text, r->说话的人 = who;
      return r;
    };
    // The doubled backslash puts a backslash and an n into the row, as two characters.
    guide = Table<引导配置>({line("步骤二", "欢迎\\n来到这里", "系统"), line("步骤八", "去升级", "保安")});
    windows_ = eng::Seam<引导窗口接口>::Install(windows);
  }
  // The window manager's overlay and the top bar's finger.
  struct 窗口 : 引导窗口接口 {
    explicit 窗口(TutorialTableTest& t) : t(t) {}
    // Hands out the overlay without counting it as opened, so opened rises only through
    // OpenWindow.
    引导界面接口* GetWindow() override { return &t.overlay; }
    引导界面接口* OpenWindow() override {
      ++t.opened;
      t.overlay.showing = true;
      return &t.overlay;
    }
    void 设置顶栏武器升级引导手指状态(bool s) override { t.topBarFinger = s; }
    TutorialTableTest& t;
  };
  FakeOverlay overlay;
  int opened = 0;
  bool topBarFinger = false;
  std::shared_ptr<引导配置> guide;
  窗口 windows{*this};
  // Declared last so that it is destroyed first, before the window object and the overlay it leads
  // to.
  eng::Seam<引导窗口接口>::Registration windows_;
};

TEST_F(TutorialTableTest, DialogueOpensTheOverlayOnlyWhenHidden) {
  // Without a title, the texts are passed on empty and the overlay is still set up with mask 2 and
  // close 3.
  guide->设置对话("", 2, 3);
  EXPECT_EQ(opened, 0) << "no title: never opened";
  EXPECT_EQ(overlay.calls, std::vector<std::string>{"SetUp |||2|3"});

  bool now = false;
  guide->设置对话("步骤二", 0, 6, {}, [&] { now = true; });
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(now);
  EXPECT_EQ(overlay.calls.back(), "SetUp 步骤二|欢迎\n来到这里|系统|0|6") << "backslash-n is a line break";
  guide->设置对话("步骤八", 1, 6);
  EXPECT_EQ(opened, 1) << "already showing";

  eng::LogCapture log;
  // An unknown step is logged and never reaches the overlay, whose last call is still the one for
  // 步骤八.
  guide->设置对话("步骤九", 1, 6);
  EXPECT_TRUE(log.ContainsSubstring("步骤九"));
  EXPECT_EQ(overlay.calls.back(), "SetUp 步骤八|去升级|保安|1|6");
}

TEST_F(TutorialTableTest, FingersMapToTheOverlayAndAlwaysOpenIt) {
  struct Case {
    弱引导手指 finger;
    bool on;
    const char* call;
  };
  const Case cases[] = {
      {弱引导手指::角色按钮弱引导手指, true, "角色系统开"}, {弱引导手指::角色装备弱引导手指, false, "角色装备关"},
      {弱引导手指::角色穿上装备弱引导手指, true, "穿上装备开"}, {弱引导手指::武器升级弱引导手指, true, "武器升级开"},
      {弱引导手指::主线任务引导手指, false, "主线任务关"},   {弱引导手指::升级专项天赋, true, "专项天赋开"},
      {弱引导手指::战场五行弱引导, false, "五行关"},         {弱引导手指::太难了_困难, true, "太难了困难开"},
      {弱引导手指::太难了_升级, false, "太难了升级关"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each call must add one opening, even though the overlay is already showing after the first;
    // dialogue, by contrast, opens it just when hidden.
    guide->设置弱引导手指(c.finger, c.on);
    EXPECT_EQ(overlay.calls.back(), c.call);
    EXPECT_EQ(opened, ++n) << "opened also to hide a finger";
  }
  // Still on from the first case, as no later case touches that finger.
  EXPECT_TRUE(guide->Get角色按钮弱引导手指状态());
  // The cast makes a value without a matching finger: the overlay opens, but no call is added to
  // the log.
  guide->设置弱引导手指(static_cast<弱引导手指>(9), true);
  EXPECT_EQ(overlay.calls.size(), std::size(cases)) << "no finger for 9, but opened";
  EXPECT_EQ(opened, n + 1);
}

TEST_F(TutorialTableTest, FeatureAndWeaponUpgradeFlags) {
  EXPECT_FALSE(guide->检测是否开启新功能引导()) << "a fresh install";
  EXPECT_FALSE(guide->检测是否开启武器升级引导());
  guide->开启解锁新功能引导();
  EXPECT_TRUE(guide->检测是否开启新功能引导());
  EXPECT_EQ(store().GetInt("解锁新功能："), 1);
  // Finishing this step moves the tutorial on: the feature flag goes off and the weapon flag on,
  // the old finger is hidden first, and the dialogue of the next step comes last.
  guide->完成了穿上装备引导();
  EXPECT_FALSE(guide->检测是否开启新功能引导());
  EXPECT_TRUE(guide->检测是否开启武器升级引导());
  EXPECT_EQ(overlay.calls.front(), "穿上装备关");
  EXPECT_EQ(overlay.calls.back(), "SetUp 步骤八|去升级|保安|1|6");
  EXPECT_TRUE(topBarFinger) << "the top bar's finger shows with the dialogue";
  // Closing the dialogue is simulated by hand, and the overlay's mask then changes to state 2.
  overlay.onClose();
  EXPECT_EQ(overlay.calls.back(), "蒙版2");

  overlay.calls.clear();
  guide->完成了升级专项天赋引导();
  EXPECT_EQ(overlay.calls.front(), "专项天赋关");
}

// ---------------------------------------------------------------------------
// Icons

class IconTableTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    std::vector<Icon数据::行> rows;
    // One row per icon key, each with a sprite of its own, so a wrong key cannot give the right
    // picture by chance. A key added to the enum gets its row here without further work.
    for (const auto& [value, name] : cfg::EnumInfo<Icon枚举>::members) {
      if (value == Icon枚举::装备词条暴击率 || value == Icon枚举::合成子弹4bg) continue;  // missing on purpose
      auto r = std::make_shared<IconData>();
      r->name = value;
      std::string key = "测试/" + std::string(name);
      r->Icon = cfg::SpriteRef(key);
      // Registered under the same key that the row refers to, so the pointer kept here is the one
      // the table should return.
      sprites[value] = eng::Sprites::RegisterPlaceholder(key, eng::Color(1, 0, 0, 1), {8, 8});
      rows.push_back(r);
    }
    icons = Table<Icon数据>(rows);
  }
  std::map<Icon枚举, const eng::Sprite*> sprites;
  std::shared_ptr<Icon数据> icons;
};

TEST_F(IconTableTest, KeysComposedFromOtherEnumsNames) {
  using I = Icon枚举;
  using Q = 武器品质枚举;
  struct Case {
    const char* what;
    const eng::Sprite* got;
    I want;
  };
  // Names are joined with a fixed part, as 金色 and 背景武器 are. Where no picture is found under the
  // joined name the green frame steps in; which qualities have one differs between weapons,
  // equipment and plain frames.
  const Case cases[] = {
      {"gold weapon frame", icons->Get武器背景(Q::金色), I::金色背景武器},
      {"red weapon frame falls back", icons->Get武器背景(Q::红色), I::绿色背景武器},
      {"coloured equipment frame falls back", icons->Get装备背景(Q::彩色), I::绿色背景装备},
      {"purple equipment frame", icons->Get装备背景(Q::紫色), I::紫色背景装备},
      {"red equipment frame", icons->Get装备背景(Q::红色), I::红色背景装备},
      {"coloured quality frame", icons->Get品质背景(Q::彩色), I::彩色背景},
      {"elements all fall back", icons->Get属性背景(属性::火), I::绿色背景},
      {"talent of a quality", icons->get天赋Icon(天赋类型::关卡产出碎片, 2).first, I::天赋关卡产出碎片紫色},
      {"talent without quality", icons->get天赋Icon(天赋类型::攻击力, 2).first, I::天赋攻击力},
      {"equipment affix", icons->Get装备词条Icon(词条类别::暴击伤害), I::装备词条暴击伤害},
      {"equipment bonus named as a key", icons->Get装备加成图标(装备加成类型::全属性攻击), I::全属性攻击},
      {"merged-bullet badge", icons->Get合成子弹背景(8).first, I::合成子弹8},
      {"merged-bullet background", icons->Get合成子弹背景(8).second, I::合成子弹8bg},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // sprites[...] yields null for a key without a row, and two nulls would compare equal, so the
    // wanted sprite is checked first.
    ASSERT_NE(sprites[c.want], nullptr);
    EXPECT_EQ(c.got, sprites[c.want]);
  }
  EXPECT_EQ(icons->get天赋Icon(天赋类型::攻击力, 2).second, nullptr);
  EXPECT_EQ(icons->Get合成子弹背景(3), (std::pair<const eng::Sprite*, const eng::Sprite*>(nullptr, nullptr)));
  // Bullet 4 has no background because the fixture leaves that row out.
  EXPECT_EQ(icons->Get合成子弹背景(4).second, nullptr);
  EXPECT_EQ(icons->Get装备加成图标(装备加成类型::剑类伤害), sprites[I::剑类伤害]);
}

TEST_F(IconTableTest, MissingIconsGiveNoPictureAfterTheLog) {
  eng::LogCapture log;
  EXPECT_EQ(icons->GetIcon(Icon枚举::装备词条暴击率), nullptr);
  EXPECT_TRUE(log.Contains("找不到Icon装备词条暴击率"));
  // The next lookup logs the same line, so the old one must go or it would satisfy the check by
  // itself.
  log.Clear();
  EXPECT_EQ(icons->Get装备词条Icon(词条类别::暴击率), nullptr);
  EXPECT_TRUE(log.Contains("找不到Icon装备词条暴击率"));
  log.Clear();
  EXPECT_EQ(icons->Get装备词条Icon(词条类别::降低龙狂暴), nullptr) << "no key bears that name";
  EXPECT_TRUE(log.Contains("找不到Icon装备词条降低龙狂暴"));
}

// ---------------------------------------------------------------------------
// Guard skills and the system-level track

保安技能配置::行 GuardSkill(int rowId, int skillId, int level) {
  auto s = std::make_shared<保安技能Data>();
  s->Id = rowId;
  s->技能Id = skillId;
  s->等级 = level;
  return s;
}

// index counts a skill within its owner: index 1 of owner 100 is skill 101. ads is the threshold
// that ends the step.
系统等级配置::行 Step(int id, int index, int level, int ads) {
  auto s = std::make_shared<系统等级Data>();
  s->Id = id, s->技能Index = index, s->等级 = level, s->所需广告 = ads;
  return s;
}

std::vector<int> RowIds(const std::vector<保安技能配置::行>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r->Id);
  return out;
}

class GuardSkillTest : public test::ConfigTest {};

TEST_F(GuardSkillTest, SkillsOfAnOwner) {
  // Owner 100 covers skill ids 100 to 199, so 99 and 200 mark both outer edges. Owner 0 is read as
  // 100.
  auto skills = Table<保安技能配置>({GuardSkill(1, 100, 1), GuardSkill(2, 101, 1), GuardSkill(3, 150, 1),
                                     GuardSkill(4, 199, 1), GuardSkill(5, 200, 1), GuardSkill(6, 99, 1)});
  EXPECT_EQ(RowIds(skills->Get谁的全部技能(100)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(RowIds(skills->Get谁的全部技能(0)), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(GuardSkillTest, TrackOwnsStepsUpToWhereThePlayerStands) {
  // Skill 101 levels 1 and 2, skill 102 level 1, skill 103 levels 1 to 3 (never lit).
  Use({Table<保安技能配置>({GuardSkill(1, 101, 1), GuardSkill(2, 101, 2), GuardSkill(3, 102, 1), GuardSkill(4, 103, 1),
                           GuardSkill(5, 103, 2), GuardSkill(6, 103, 3)}),
       Table<系统等级配置>({Step(1, 1, 1, 1), Step(2, 2, 1, 3), Step(3, 1, 2, 6)})});
  auto* track = 系统等级配置::Instance();
  struct Case {
    int ads;
    std::vector<int> owned;
    std::vector<int> lit;
    int current;
  };
  // The current step is the first whose threshold is above the ads watched: with 2 that is step 2,
  // as 3 > 2, and its skill already counts. lit lists a row for each step so far, while owned
  // keeps one row per skill, so row 2 takes the place of row 1 at 3 ads.
  const Case cases[] = {
      {0, {1}, {1}, 1},           // standing on step 1, which is owned
      {2, {1, 3}, {1, 3}, 2},
      {3, {2, 3}, {1, 3, 2}, 3},  // step 3 lights level 2 of 101: it replaces level 1
      {9, {2, 3}, {1, 3, 2}, 3},  // past every threshold: the last step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ads);
    ads = c.ads;
    EXPECT_EQ(RowIds(track->培养所得(100)), c.owned);
    EXPECT_EQ(RowIds(track->所有点亮(100)), c.lit);
    EXPECT_EQ(std::get<1>(track->当前等级())->Id, c.current);
  }
  ads = 0;
  auto [previous, current, next] = track->当前等级();
  EXPECT_EQ(previous, nullptr) << "the first step has none before it";
  EXPECT_EQ(next->Id, 2);

  ads = 3;
  // One entry per skill of the owner, with a flag for lit. At 3 ads skill 101 shows its level 2
  // row, while 103, which no step names, shows its last level unlit.
  auto details = track->GetAll技能详情(100);
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[0].first->Id, 2);
  EXPECT_TRUE(details[0].second);
  EXPECT_EQ(details[1].first->Id, 3);
  EXPECT_TRUE(details[1].second);
  EXPECT_EQ(details[2].first->Id, 6) << "never lit: its last level";
  EXPECT_FALSE(details[2].second);

  auto empty = Table<系统等级配置>({})->当前等级();
  EXPECT_EQ(std::get<1>(empty), nullptr);
}

// ---------------------------------------------------------------------------
// Fruits, seats, heroes

果实配置::行 Fruit(int id, int kind, int weight, const char* text = "") {
  auto f = std::make_shared<果实配置Data>();
  f->Id = id, f->BuffType = kind, f->Weight = weight, f->Buffnum = 15, f->Buff说明 = text;
  return f;
}

class FruitTableTest : public test::ConfigTest {};

eng::Task<> GetHero(const 主角资源配置& heroes, int id, eng::SkeletonDataAsset& out, bool& done) {
  // done tells a finished lookup with an empty result from one still waiting, as out looks the
  // same in both.
  out = co_await heroes.Get主角资源(id);
  done = true;
}

TEST_F(FruitTableTest, DrawSkipsKindsAlreadyHeldAndZeroWeights) {
  auto fruits = Table<果实配置>({Fruit(1, 2, 10), Fruit(2, 3, 10), Fruit(3, 7, 10), Fruit(4, 7, 0)});
  // The second field is a fruit id as text: "2" is fruit 2, whose kind 3 is thereby taken. An
  // empty or non-numeric text holds nothing.
  组合类3<int, std::string, std::string> seat1{1, "2", "t"}, seat2{2, "", ""}, seat3{3, "abc", ""};
  // A fixed seed makes the draws repeatable. Fruits 1 and 3 remain with weight 10 each, so each
  // should take about half; at 3000 draws the standard deviation is near 0.009, well inside 0.04.
  ctx().random().InitState(99);
  std::map<int, int> drawn;
  for (int i = 0; i < 3000; ++i) ++drawn[fruits->根据权重随机一个数据({seat1, seat2, seat3})->Id];
  EXPECT_EQ(drawn.count(2), 0u) << "a seat holds kind 3";
  EXPECT_EQ(drawn.count(4), 0u) << "weight 0";
  EXPECT_NEAR(drawn[1] / 3000.0, 0.5, 0.04);
  EXPECT_NEAR(drawn[3] / 3000.0, 0.5, 0.04);

  // Two kinds of failure differ: when weights are all 0 the first candidate is still given, but
  // when seats hold every kind there is no candidate, and the result is null with a log entry.
  auto none = Table<果实配置>({Fruit(5, 2, 0), Fruit(6, 3, 0)});
  EXPECT_EQ(none->根据权重随机一个数据({})->Id, 5) << "all weightless: the first";
  eng::LogCapture log;
  组合类3<int, std::string, std::string> holdsTwo{1, "5", ""}, holdsThree{2, "6", ""};
  EXPECT_EQ(none->根据权重随机一个数据({holdsTwo, holdsThree}), nullptr);
  EXPECT_FALSE(log.Lines().empty());
}

TEST_F(FruitTableTest, EffectTexts) {
  auto fruits = Table<果实配置>({Fruit(1, 1, 1, "伤害+[Buffnum]%，再+[Buffnum]")});
  EXPECT_EQ(fruits->根据果实获取buff说明(1), "伤害+15%，再+15");
  // Both places share argument 0, so the amount is listed once, and the percent sign stays in the
  // template.
  EXPECT_EQ(fruits->根据果实获取buff说明多语言(1), (多语言文本{"伤害+{0}%，再+{0}", {"15"}}));
  auto seat = std::make_shared<小师妹配置Data>();
  // The seat is found by this number, not by its place in the table.
  seat->出现的小师妹编号 = 2;
  auto seats = Table<小师妹配置>({seat});
  EXPECT_EQ(seats->根据座位号号获取小师妹数据(2), seat.get());
  EXPECT_EQ(seats->根据座位号号获取小师妹数据(3), nullptr);
}

TEST_F(FruitTableTest, HeroesUnlockByChapter) {
  auto hero = [](int id, int unlock) {
    auto h = std::make_shared<主角资源Data>();
    h->Id = id, h->解锁 = unlock;
    return h;
  };
  auto heroes = Table<主角资源配置>({hero(100, 0), hero(200, 3), hero(300, 8)});
  // A hero opens in the chapter it names: 3 already includes hero 200, and chapter 0 leaves just
  // hero 100.
  EXPECT_EQ(heroes->解锁的角色s(3), (std::vector<int>{100, 200}));
  EXPECT_EQ(heroes->解锁的角色s(0), (std::vector<int>{100}));
  bool done = false;
  eng::SkeletonDataAsset got;
  auto t = GetHero(*heroes, 999, got, done);
  // True without running a frame: an unknown hero ends the lookup at once instead of waiting for a
  // load.
  EXPECT_TRUE(done);
  EXPECT_FALSE(got) << "no such hero";
}

}  // namespace
