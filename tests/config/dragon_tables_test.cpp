/*
 * Checks the dragon tables' logic on small tables built in memory: when a skill fires and what it
 * makes the head do, how carriage hit points follow the difficulty, and which body picture a
 * dragon shows. Skill() and Trigger() build the skill inputs, while FakeBattle and FakeHead take
 * the place of the running battle and the dragon head. The carriage and body tests build their
 * rows with Table() and, where code looks tables up through Instance(), put them in place with
 * Use() first.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/dragon_tables/ChangeColorConfig.h"
#include "config/dragon_tables/LoongBodyABModel.h"
#include "config/dragon_tables/LoongBodyModel.h"
#include "config/dragon_tables/龙技能.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/neighbours/美术资源接口.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "engine/util/Random.h"
#include "engine/core/Seam.h"
#include "tests/config/support/ConfigTest.h"

namespace {

// min and max are percentages of lost hit points, and chance is in ten-thousandths, so 2500 is a
// quarter. A limit of 0 means none. The resource name carries the group number, so group 100
// appears as 资源100 in the calls that FakeHead records.
std::shared_ptr<龙技能Data> Skill(int group, 武器枚举 weapon, int min, int max, int chance, int limit = 0) {
  auto s = std::make_shared<龙技能Data>();
  s->技能 = group;
  s->武器名 = weapon;
  s->触发血量min = min;
  s->触发血量 = max;
  s->触发概率 = chance;
  s->攻击限制 = limit;
  s->技能资源 = "资源" + std::to_string(group);
  return s;
}

龙技能随机参数 Trigger(std::shared_ptr<龙技能Data> row) {
  龙技能随机参数 t;
  // Read before the row is moved into the trigger on the next line; after that move, row may be
  // null.
  t.触发概率 = row->触发概率;
  t.Set武器(std::move(row));
  return t;
}

struct FakeBattle : 战场管理接口 {
  bool testSwitch = false;
  std::vector<开局词条摘要> affixes;
  bool 测试必定触发技能() const override { return testSwitch; }
  std::vector<开局词条摘要> 学习的开局词条() const override { return affixes; }
};

// Gives the share of rolls that fire at half the hit points lost, so the trigger's window must
// include 50.
double FireRate(const 龙技能随机参数& t, const 战场管理接口* battle, int rolls) {
  int fired = 0;
  for (int i = 0; i < rolls; ++i) fired += t.随机触发(0.5f, battle);
  return fired / double(rolls);
}

class DragonSkillTest : public test::ConfigTest {};

TEST_F(DragonSkillTest, FiresOnlyInsideItsWindowOfLostHitPoints) {
  // The full chance of 10000 takes luck out, leaving just the window. Its lower end is excluded
  // and its upper end included: with 30 to 60, a loss of 0.300 stays quiet, 0.301 and 0.600 fire,
  // and 0.601 is quiet again.
  龙技能随机参数 t = Trigger(Skill(100, 武器枚举::龙跟踪, 30, 60, 10000));
  struct Case {
    float lost;
    bool fires;
  };
  // Fractions as the head computes them: (total - remaining) / total.
  const Case cases[] = {{(1000.f - 710.f) / 1000.f, false}, {(1000.f - 700.f) / 1000.f, false},
                        {(1000.f - 699.f) / 1000.f, true},  {0.45f, true},
                        {(1000.f - 400.f) / 1000.f, true},  {(1000.f - 399.f) / 1000.f, false},
                        {1.f, false},                       {0.f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lost);
    EXPECT_EQ(t.随机触发(c.lost, nullptr), c.fires);
    // Without the second argument the trigger uses the installed battle; none is installed here,
    // so the result must match the call with null.
    EXPECT_EQ(t.随机触发(c.lost), c.fires) << "no battle running";
  }
}

TEST_F(DragonSkillTest, AffixesLowerTheChanceOfTheirKindOfSkill) {
  // A fixed seed makes the sampled rates the same on each run.
  ctx().random().InitState(7);
  FakeBattle battle;
  // A value of 100 doubles the divisor: 2500 of 10000 becomes 2500 of 20000, so the rate falls
  // from 0.25 to 0.125.
  battle.affixes = {{词条类别::降低龙攻率, 100}};
  const int rolls = 20000;
  EXPECT_NEAR(FireRate(Trigger(Skill(110, 武器枚举::龙直线, 0, 100, 2500)), &battle, rolls), 2500.0 / 20000, 0.01);
  EXPECT_NEAR(FireRate(Trigger(Skill(120, 武器枚举::龙狂暴加速, 0, 100, 2500)), &battle, rolls), 2500.0 / 10000, 0.01)
      << "降低龙攻率 leaves the rage skill alone";
  // Affixes of one kind multiply: two of 100 halve the rate twice, from 0.25 to 0.0625. Adding
  // them to 200 would give 2500 / 30000, about 0.083, which is outside the tolerance. The 伤害 affix
  // must have no effect.
  battle.affixes = {{词条类别::降低龙狂暴, 100}, {词条类别::降低龙狂暴, 100}, {词条类别::伤害, 500}};
  EXPECT_NEAR(FireRate(Trigger(Skill(120, 武器枚举::龙狂暴加速, 0, 100, 2500)), &battle, rolls), 2500.0 / 40000, 0.01);
  EXPECT_NEAR(FireRate(Trigger(Skill(110, 武器枚举::龙直线, 0, 100, 2500)), &battle, rolls), 2500.0 / 10000, 0.01);
}

TEST_F(DragonSkillTest, TestSwitchAndTotalSilence) {
  FakeBattle battle;
  battle.testSwitch = true;
  // With a chance of 0, a shot can come from the test switch alone.
  龙技能随机参数 never = Trigger(Skill(100, 武器枚举::龙跟踪, 30, 60, 0));
  EXPECT_TRUE(never.随机触发(0.5f, &battle)) << "the test switch fires every trigger inside its window";
  EXPECT_FALSE(never.随机触发(0.7f, &battle)) << "but not outside it";
  battle.affixes = {{词条类别::伤害, 10}, {词条类别::龙彻底禁魔, 0}};
  龙技能随机参数 always = Trigger(Skill(100, 武器枚举::龙跟踪, 0, 100, 10000));
  EXPECT_FALSE(always.随机触发(0.5f, &battle)) << "龙彻底禁魔 silences even the test switch";
  // Installs the fake as the running battle until the handle is reset. The last check needs that
  // reset: with the battle gone, its silencing affix is gone too, and the full chance fires.
  auto running = eng::Seam<战场管理接口>::Install(battle);
  EXPECT_FALSE(always.随机触发(0.5f)) << "the running battle is the default";
  running.Reset();
  EXPECT_TRUE(always.随机触发(0.5f));
}

struct FakeWeapon {
  int ID = 0;
};

// Has no base class; 执行 works with any head type that offers these members, so their names and
// parameters must match what it uses. The methods just record their calls as text.
struct FakeHead {
  int toEnd = -1;
  std::vector<FakeWeapon*> 装备的武器;
  std::vector<std::string> calls;
  int 差多少单位到底() const { return toEnd; }
  void 触发武器(int index, const std::string& res) { calls.push_back("触发" + std::to_string(index) + res); }
  void 装备武器并执行(武器枚举 w, const std::string& res) { calls.push_back("装备" + cfg::EnumText(w) + res); }
};

TEST_F(DragonSkillTest, RunsTheHeadsWeaponUnlessTooCloseToTheEnd) {
  // The matching weapon stands second in the equipped list, so the expected index 1 shows that the
  // list is searched and its first entry is not simply taken.
  FakeWeapon straight{110}, homing{100};
  struct Case {
    int limit;
    int toEnd;
    bool equipped;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {5, 3, false, {}},              // 3 path points left, within the limit: quiet
      {5, 5, false, {}},
      {5, 6, false, {"装备龙跟踪资源100"}},
      {5, 0, false, {"装备龙跟踪资源100"}},  // at the end (0 is not above 0): fires
      {5, -1, false, {"装备龙跟踪资源100"}},  // no running path
      {0, 1, false, {"装备龙跟踪资源100"}},   // no limit
      {0, 1, true, {"触发1资源100"}},         // already equipped at index 1: reused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.limit << " / " << c.toEnd);
    FakeHead head;
    head.toEnd = c.toEnd;
    if (c.equipped) head.装备的武器 = {&straight, &homing};
    // A skill stays quiet when the distance is above 0 and not above the limit. With limit 5 that
    // covers 3 and 5, but not 6, 0 or -1.
    Trigger(Skill(100, 武器枚举::龙跟踪, 0, 100, 10000, c.limit)).执行(head);
    EXPECT_EQ(head.calls, c.calls);
  }
}

TEST_F(DragonSkillTest, TriggersFollowTheDragonsSkillGroupsInOrder) {
  auto a = Skill(2, 武器枚举::龙直线, 0, 50, 100);
  auto b = Skill(5, 武器枚举::龙散射, 0, 50, 200);
  auto c = Skill(2, 武器枚举::龙流星群, 50, 100, 300);
  // The table order is a, b, c, with b's group between the two rows of group 2. The triggers
  // follow the dragon's list {2, 5} first and the table order within a group, giving a, c, b.
  Use({Table<龙技能>({a, b, c})});
  龙Data dragon;
  dragon.龙技能 = {2, 5};
  auto triggers = dragon.Get随机参数();
  ASSERT_EQ(triggers.size(), 3u);
  EXPECT_EQ(triggers[0].curdata, a);
  EXPECT_EQ(triggers[1].curdata, c);
  EXPECT_EQ(triggers[2].curdata, b);
  EXPECT_EQ(triggers[1].武器, 武器枚举::龙流星群);
  EXPECT_EQ(triggers[1].触发概率, 300);
  EXPECT_EQ(triggers[2].技能, 5);

  dragon.Bodys = {cfg::SpriteRef("a")};
  dragon.龙头Icon = cfg::SpriteRef("头");
  // The copy keeps the head icon, drops the body list and gets a skill list of its own, so the
  // push below must not reach the original.
  auto copy = dragon.手动Copy();
  EXPECT_TRUE(copy->Bodys.empty());
  EXPECT_EQ(copy->龙头Icon.key(), "头");
  copy->龙技能.push_back(9);
  EXPECT_EQ(dragon.龙技能.size(), 2u) << "the copy owns its skill list";
}

class CarriageTest : public test::ConfigTest {
 protected:
  static 龙车厢配置::行 Carriage(int dragon, int hp) {
    auto c = std::make_shared<龙车厢Data>();
    c->龙ID = dragon;
    c->生命值 = hp;
    return c;
  }
};

TEST_F(CarriageTest, HitPointsScaleWithTheLevel) {
  // The row of dragon 8 stands between those of dragon 7, so the lookup has to filter by dragon
  // while keeping the table order.
  auto carriages = Table<龙车厢配置>({Carriage(7, 100), Carriage(8, 3), Carriage(7, 200), Carriage(7, 300)});
  关卡Data nightmare;
  nightmare.难度 = "噩梦";
  // Percentages by difficulty, in the order 普通, 困难, 噩梦. For 噩梦 the third applies: 200 hit points
  // become 200 * 225 / 100 = 450, and the three carriages add up to 1350.
  nightmare.龙血倍率 = {100, 150, 225};
  auto rows = carriages->Get龙配置(7);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Get血量(nightmare), 225);
  EXPECT_EQ(rows[1]->Get血量(nightmare), 450);
  EXPECT_EQ(rows[2]->Get血量(nightmare), 675);
  EXPECT_EQ(carriages->Get总血量(nightmare, 7), 1350);

  关卡Data hard;
  hard.难度 = "困难";
  hard.龙血倍率 = {100, 150, 225};
  // 3 hit points at 150 percent.
  EXPECT_EQ(carriages->GetData()[1]->Get血量(hard), 4) << "4.5 truncated";

  rows[0]->生命值 = 1;
  EXPECT_EQ(carriages->GetData()[0]->生命值, 100) << "the head owns copies";
  // A dragon without carriages gives an empty list and a total of 0, not an error.
  EXPECT_TRUE(carriages->Get龙配置(9).empty());
  EXPECT_EQ(carriages->Get总血量(hard, 9), 0);
}

// Dragon 1 (青龙): bodies 0-2 and angry 12, body 2 has an angry look.
// Dragon 2 (白龙): body 0, no angry body. Dragon 3 (黄龙): bodies in a bundle.
class BodyLookTest : public test::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    // The kind in 龙头动作 is the link to the body rows, which carry it as their name. Dragon 4 has a
    // kind that no body row uses.
    auto dragon = [](int id, const char* kind) {
      auto d = std::make_shared<龙Data>();
      d->Id = id;
      d->龙头动作 = kind;
      return d;
    };
    auto body = [this](const char* kind, int index, bool ab = false) {
      auto b = std::make_shared<LoongBodyData>();
      b->name = kind;
      b->Index = index;
      b->AB = ab;
      // Bundle bodies get no picture here, since theirs is loaded later through abTable. The
      // others register one under kind plus index, such as 青龙1, and keep its pointer for the
      // expected values.
      if (!ab) {
        std::string key = std::string(kind) + std::to_string(index);
        sprites[key] = eng::Sprites::RegisterPlaceholder(key, eng::Color(0, 1, 0, 1), {10, 10});
        b->body = cfg::SpriteRef(key);
      }
      return b;
    };
    auto colour = std::make_shared<ChangeColorData>();
    colour->name = "青龙";
    // The angry look of body 2 is body 12, ten above it.
    colour->bodyIndex = 2;
    auto ab = std::make_shared<LoongBodyABData>();
    ab->name = "黄龙";
    ab->Index = 4;
    ab->ABName = "huang";
    ab->AssetName = "黄龙4";
    ab->AssetNameWhite = "黄龙4白";
    abTable = Table<LoongBodyABModel>({ab});
    Use({Table<龙配置>({dragon(1, "青龙"), dragon(2, "白龙"), dragon(3, "黄龙"), dragon(4, "无身")}),
         Table<LoongBodyModel>({body("青龙", 0), body("青龙", 1), body("青龙", 2), body("青龙", 12), body("白龙", 0),
                                body("黄龙", 4, true)}),
         abTable, Table<ChangeColorConfig>({colour})});
    // Fetched after Use(), which puts the tables of this test in place.
    bodies = LoongBodyModel::Instance();
    colours = ChangeColorConfig::Instance();
  }

  // Reading a key that was not registered inserts a null pointer, so a mistyped key in an expected
  // value looks like "no picture".
  std::map<std::string, const eng::Sprite*> sprites;
  std::shared_ptr<LoongBodyABModel> abTable;
  LoongBodyModel* bodies = nullptr;
  ChangeColorConfig* colours = nullptr;
};

TEST_F(BodyLookTest, LooksByIndexAndAngryLooks) {
  struct Case {
    const char* what;
    龙身外观 got;
    龙身外观 want;
  };
  // Failed lookups differ in their index: a known dragon without the body gives -1, while an
  // unknown dragon gives back the index asked for, or 0 when asked by state.
  const Case cases[] = {
      {"body by index", bodies->GetIcon(1, 1), {sprites["青龙1"], nullptr, 1}},
      {"no such body", bodies->GetIcon(1, 7), {nullptr, nullptr, -1}},
      {"no such dragon", bodies->GetIcon(9, 7), {nullptr, nullptr, 7}},
      {"no such dragon, by state", bodies->GetIcon(9, LoongState::普通), {nullptr, nullptr, 0}},
      {"a kind without bodies", bodies->GetIcon(4, LoongState::普通), {nullptr, nullptr, -1}},
      {"an angry look where one is listed", colours->GetAngrySprite(1, 2), {sprites["青龙12"], nullptr, 12}},
      {"the normal look where none is", colours->GetAngrySprite(1, 1), {sprites["青龙1"], nullptr, 1}},
      {"no angry bodies: a normal one", bodies->GetIcon(2, LoongState::生气), {sprites["白龙0"], nullptr, 0}},
      {"a bundle look not loaded keeps its index", bodies->GetIcon(3, 4), {nullptr, nullptr, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.want);
  }
  std::set<int> angry, normal;
  // The choice among bodies is random. If the three normal ones are equally likely, 50 draws miss
  // one of them with a chance of about 5 in a billion.
  for (int i = 0; i < 50; ++i) {
    angry.insert(bodies->GetIcon(1, LoongState::生气).index);
    normal.insert(bodies->GetIcon(1, LoongState::普通).index);
  }
  EXPECT_EQ(angry, std::set<int>{12});
  EXPECT_EQ(normal, (std::set<int>{0, 1, 2}));
  龙车厢Data carriage;
  carriage.龙ID = 1;
  // The carriage finds its look through its dragon's id alone.
  EXPECT_EQ(carriage.GetIcon(LoongState::生气).index, 12);

  eng::LogCapture log;
  EXPECT_EQ(bodies->GetRandomIcon(4), nullptr);
  EXPECT_TRUE(log.Contains("没有这个龙4"));
}

eng::Task<> Load(LoongBodyABModel& t) { co_await t.LoadIcon(); }

TEST_F(BodyLookTest, BundleLooksLoadOnceAtLaunch) {
  const eng::Sprite* picture = eng::Sprites::RegisterPlaceholder("黄龙4", eng::Color(1, 1, 0, 1), {10, 10});
  std::vector<std::string> loads;
  // Takes the place of the real picture loader. It notes each request in order and returns a
  // picture for the normal look but null for the white one.
  art.加载图片钩子 = [&](std::string bundle, std::string asset) -> eng::Task<const eng::Sprite*> {
    loads.push_back(bundle + "/" + asset);
    co_return asset == "黄龙4" ? picture : nullptr;  // the white copy fails to load
  };
  auto t = Load(*abTable);
  Frames(1);
  // The exact list shows that each picture is requested once, the normal one before the white one.
  EXPECT_EQ(loads, (std::vector<std::string>{"huang/黄龙4", "huang/黄龙4白"}));
  // A white copy that failed to load leaves its slot null and does not hold back the normal
  // picture.
  EXPECT_EQ(bodies->GetIcon(3, 4), (龙身外观{picture, nullptr, 4}));
}

}  // namespace
