/*
 * Checks how carriages, dragon heads and units hold effects: adding, stacking, refreshing,
 * querying, ending and removing them, and building them from catalogue keys. A test gives an
 * effect to AddBuff but keeps its own shared_ptr, so it can still read the effect's state after
 * the holder has let go of it. The order of a holder's list carries meaning throughout, as it
 * decides which effect overflow ends and in which order damage is changed. Ending an effect and
 * taking it off the list are separate things, and several tests check one without the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/buff/Buff目录.h"
#include "battle/buff/ITimeBuff.h"
#include "battle/buff/易伤Buff.h"
#include "battle/buff/特定阴阳增伤.h"
#include "battle/buff/时间Buff.h"
#include "battle/buff/紧固Buff.h"
#include "battle/buff/通用标记Buff.h"
#include "battle/buff/龙恐惧Buff.h"
#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/hero/Player.h"
#include "battle/hero/小怪.h"
#include "engine/core/Context.h"
#include "engine/util/Random.h"
#include "tests/battle/support/BuffFixture.h"

namespace {

using test::探针Buff;

class BuffHolderTest : public test::BuffTest {};

TEST_F(BuffHolderTest, ANewEffectOfAHeldKeyReplacesItUnderAllowanceZero) {
  龙头* head = Dragon({100});
  车厢* car = head->龙龙车厢[0];
  auto a = std::make_shared<探针Buff>("k");
  auto b = std::make_shared<探针Buff>("k");
  car->AddBuff(a);
  EXPECT_EQ(a->车, car);
  EXPECT_EQ(a->显示, 1);
  // One entry of the key is allowed, so b coming in ends a and calls its lifting once.
  car->AddBuff(b);
  EXPECT_FALSE(a->激活);
  EXPECT_EQ(a->解除, 1);
  ASSERT_EQ(car->检查Buff("k").size(), 1u);
  EXPECT_EQ(car->检查Buff("k")[0], b);
  // The old one is gone from the list, not only inactive.
  EXPECT_EQ(car->收到的Buff.大小(), 1u);
  // Both additions count, also that of the effect since replaced, and the replacement adds one
  // recycling.
  EXPECT_EQ(Effects("added"), 2);
  EXPECT_EQ(Effects("recycled"), 1);
  const auto& counts = 战斗日志::当前()->效果数量();
  EXPECT_EQ(counts.at("added"), 2);
  EXPECT_EQ(counts.at("recycled"), 1);
}

// A new effect's id takes from the battle's generator the draws a text id
// takes, so every draw after it (and what the battle records) stays the
// same; no two effects share an id.
TEST_F(BuffHolderTest, AnEffectsIdDrawsWhatATextIdDrawsAndIsItsOwn) {
  eng::Random& rng = eng::Context::Current().random();
  rng.InitState(20240601);
  // Same seed as the battle's generator, so the two give equal numbers as long as equally many
  // have been drawn from each.
  eng::Random textIds(20240601);
  std::set<std::uint64_t> ids;
  for (int k = 0; k < 16; ++k) {
    // Nothing here keeps the effect, so the next one may get the same memory; an id taken from the
    // address alone could repeat.
    ids.insert(std::make_shared<探针Buff>("k")->唯一id);
    (void)textIds.NewGuid();
    // The check draws one number from each side, which keeps them level. A single draw too many or
    // too few while making an id shows in the same round.
    ASSERT_EQ(rng.NextU32(), textIds.NextU32()) << k;
  }
  EXPECT_EQ(ids.size(), 16u);
}

TEST_F(BuffHolderTest, AllowanceKeepsAtMostAllowancePlusOneAndRecyclesTheOldest) {
  struct Case {
    int allowance;
    int added;
    int active;
  };
  // The number left is the smaller of added and allowance + 1: with allowance 3, five additions
  // leave four, while with allowance 1, two additions just fit and end nothing.
  for (const Case c : {Case{0, 3, 1}, Case{1, 2, 2}, Case{1, 3, 2}, Case{3, 5, 4}}) {
    龙头* head = Dragon({100});
    车厢* car = head->龙龙车厢[0];
    std::vector<std::shared_ptr<探针Buff>> all;
    for (int k = 0; k < c.added; ++k) {
      all.push_back(std::make_shared<探针Buff>("灵光标记", c.allowance));
      car->AddBuff(all.back());
    }
    const auto held = car->检查Buff("灵光标记");
    ASSERT_EQ(static_cast<int>(held.size()), c.active) << c.allowance << "/" << c.added;
    // The youngest survive, in the order they came.
    for (int k = 0; k < c.active; ++k) EXPECT_EQ(held[static_cast<size_t>(k)], all[static_cast<size_t>(c.added - c.active + k)]);
    for (int k = 0; k < c.added - c.active; ++k) EXPECT_FALSE(all[static_cast<size_t>(k)]->激活);
  }
}

TEST_F(BuffHolderTest, ARefreshedEffectMovesToTheEndSoTheNextOverflowTakesAnother) {
  龙头* head = Dragon({100});
  车厢* car = head->龙龙车厢[0];
  auto a = std::make_shared<易伤Buff>(0.f, "v");
  auto b = std::make_shared<易伤Buff>(0.f, "v");
  // An allowance of 1 lets two live side by side, so a and b both stay until a third comes.
  a->可叠加次数 = b->可叠加次数 = 1;
  car->AddBuff(a);
  car->AddBuff(b);
  int seen = 0;
  // The list goes from a, b to b, a. Without the move the third effect would push out a, the one
  // just refreshed.
  car->重置Buff<ITimeBuff>("v", [&](ITimeBuff& t) {
    ++seen;
    t.持续几秒 = 9;
    t.冷却重置();
  });
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(a->持续几秒, 9) << "the first entry of the key is refreshed";
  EXPECT_EQ(car->收到的Buff.第(1), a.get()) << "and moved to the end";
  auto c = std::make_shared<易伤Buff>(0.f, "v");
  c->可叠加次数 = 1;
  car->AddBuff(c);
  EXPECT_FALSE(b->激活) << "b is now the oldest";
  EXPECT_TRUE(a->激活);
  EXPECT_EQ(Effects("refreshed"), 1);
  // A key not held, or held by another class, refreshes nothing.
  car->重置Buff<ITimeBuff>("none", [&](ITimeBuff&) { ++seen; });
  // The key is held this time, but its effect is no ITimeBuff, so the callback must not run and
  // seen stays 1.
  car->AddBuff(std::make_shared<通用标记Buff>("mark"));
  car->重置Buff<ITimeBuff>("mark", [&](ITimeBuff&) { ++seen; });
  EXPECT_EQ(seen, 1);
}

TEST_F(BuffHolderTest, QueriesSeeOnlyActiveEffectsByKeyClassAndKind) {
  龙头* head = Dragon({100, 100});
  车厢* car = head->龙龙车厢[0];
  auto v = std::make_shared<易伤Buff>(0.5f, "v");
  auto m = std::make_shared<通用标记Buff>("m");
  auto hold = std::make_shared<紧固Buff>("地网紧固");
  car->AddBuff(v);
  car->AddBuff(m);
  head->龙龙车厢[1]->AddBuff(hold);
  EXPECT_EQ(car->Get类型Buff(影响类型::易伤).size(), 1u);
  EXPECT_EQ(car->Get类型Buff(影响类型::标记).size(), 1u);
  EXPECT_EQ(car->检查Buff<易伤Buff>().size(), 1u);
  // A query by class also takes in derived classes, so BaseBuff finds both effects.
  EXPECT_EQ(car->检查Buff<BaseBuff>().size(), 2u);
  // The walk by class visits what the query by class lists, in its order.
  const auto walked = [&]<class T>() {
    std::vector<const BaseBuff*> seen;
    // The walk returns whether it visited anything, which has to agree with the list it filled.
    const bool any = car->收到的Buff.遍历类<T>([&](T& b) { seen.push_back(&b); });
    EXPECT_EQ(any, !seen.empty());
    return seen;
  };
  // T appears in no parameter, so it cannot be deduced and the call operator must be named to pass
  // it.
  EXPECT_EQ(walked.operator()<易伤Buff>(), (std::vector<const BaseBuff*>{v.get()}));
  EXPECT_EQ(walked.operator()<BaseBuff>(), (std::vector<const BaseBuff*>{v.get(), m.get()}));
  EXPECT_EQ(head->检查Buff("地网紧固").size(), 1u) << "the head looks at every carriage";
  EXPECT_TRUE(head->检查Buff自己("地网紧固").empty()) << "but not at itself";
  v->回收buff(true);
  v->回收buff(true);
  EXPECT_TRUE(car->Get类型Buff(影响类型::易伤).empty());
  EXPECT_TRUE(walked.operator()<易伤Buff>().empty()) << "an ended effect is not visited";
  EXPECT_EQ(Effects("ended"), 1) << "a second end does nothing";
  // Removal is by identity: another effect of the key stays.
  auto other = std::make_shared<通用标记Buff>("m");
  // This one was never added and only shares the key, so nothing may leave the list.
  car->清除一个Buff(other.get());
  EXPECT_EQ(car->检查Buff("m").size(), 1u);
  car->清除一个Buff(m.get());
  EXPECT_TRUE(car->检查Buff("m").empty());
  EXPECT_TRUE(m->激活) << "removal alone does not recycle";
}

// Each vulnerability truncates its result, so the order they act in shows
// in the damage: 3 through +50 % then +100 % is 8, the other way round 9.
TEST_F(BuffHolderTest, VulnerabilitiesActInListOrderPassingOverOtherKindsAndEndedOnes) {
  龙头* head = Dragon({1000});
  车厢* car = head->龙龙车厢[0];
  auto half = std::make_shared<易伤Buff>(0.5f, "half");
  auto ended = std::make_shared<易伤Buff>(9.f, "ended");
  auto twice = std::make_shared<易伤Buff>(1.f, "twice");
  car->AddBuff(half);
  car->AddBuff(std::make_shared<通用标记Buff>("m"));
  car->AddBuff(ended);
  car->AddBuff(twice);
  // Its +900 % would swamp the result if an ended effect still acted.
  ended->回收buff(false);
  ASSERT_EQ(car->收到的Buff.大小(), 4u) << "the ended one stays in the list";
  // 3 × 1.5 = 4.5 is cut to 4, and 4 × 2 = 8. The marker in between changes nothing.
  car->受伤(nullptr, 3, false, true, false, 0);
  EXPECT_EQ(car->cur生命, 1000 - 8);
  // The callback is empty because only the move to the end is wanted. Now 3 × 2 = 6 and 6 × 1.5 =
  // 9.
  car->重置Buff<易伤Buff>("half", [](易伤Buff&) {});
  EXPECT_EQ(car->Get类型Buff(影响类型::易伤), (std::vector<std::shared_ptr<BaseBuff>>{twice, half}));
  car->受伤(nullptr, 3, false, true, false, 0);
  EXPECT_EQ(car->cur生命, 1000 - 8 - 9) << "the refreshed one acts last";
}

TEST_F(BuffHolderTest, AnEffectWithNoTimedLifeStaysWhileTimedOnesEndInTheirFrame) {
  龙头* head = Dragon({100});
  车厢* car = head->龙龙车厢[0];
  // Its 持续几秒 is left as built, and that is what makes it last.
  auto forever = std::make_shared<时间Buff>("毒剑减速");
  auto shortLife = std::make_shared<时间Buff>("a");
  auto longer = std::make_shared<时间Buff>("b");
  shortLife->持续几秒 = 0.25f;
  longer->持续几秒 = 0.5f;
  car->AddBuff(shortLife);
  // Placed between the two timed ones, so that an entry leaves from before it and another from
  // behind it.
  car->AddBuff(forever);
  car->AddBuff(longer);
  int shortEnd = -1, longEnd = -1;
  for (int f = 1; f <= 600; ++f) {
    Tick(head, 1);
    if (shortEnd < 0 && !shortLife->激活) shortEnd = f;
    if (longEnd < 0 && !longer->激活) longEnd = f;
  }
  // 0.25 s are 15 frames and 0.5 s are 30; one frame either way is allowed for rounding.
  EXPECT_NEAR(shortEnd, 15, 1);
  EXPECT_NEAR(longEnd, 30, 1) << "an effect leaving the list does not skip the next one";
  EXPECT_TRUE(forever->激活);
  EXPECT_EQ(car->收到的Buff.大小(), 1u);
}

TEST_F(BuffHolderTest, UnitsStackAndTransformBlowsAsFloatsWhileCarriagesTruncate) {
  龙头* head = Dragon({100});
  车厢* car = head->龙龙车厢[0];
  car->AddBuff(std::make_shared<易伤Buff>(0.5f, "v"));
  car->受伤(nullptr, 1, false, true, false, 0);
  EXPECT_EQ(car->cur生命, 99) << "1.5 truncated to 1";
  Player* hero = battle->主角.Get(battle);
  hero->Set生命值(1000);
  auto v = std::make_shared<易伤Buff>(0.5f, "v");
  hero->AddBuff(v);
  EXPECT_EQ(v->主角, hero);
  hero->受伤(nullptr, 1, 属性::普, false, false);
  EXPECT_FLOAT_EQ(hero->cur生命, 998.5f) << "a unit keeps 1.5";
  auto w = std::make_shared<易伤Buff>(1.f, "w");
  hero->AddBuff(w);
  // 10 × 1.5 = 15, and 15 × 2 = 30; the second part of the result is the damage dealt.
  EXPECT_EQ(hero->受伤(nullptr, 10, 属性::普, false, false).second, 30) << "both, in the order they were added";
  hero->清除所有buff();
  EXPECT_FALSE(v->激活);
  EXPECT_FALSE(w->激活);
  EXPECT_EQ(hero->受伤(nullptr, 10, 属性::普, false, false).second, 10);
}

TEST_F(BuffHolderTest, ARidingMinionLetsGoOfItsEffectsWithItsCarriage) {
  龙头* head = test::LaidOutHead(battle, {test::CarRow(10, "小怪1000"), test::CarRow(10)}, 4);
  车厢* car = head->龙龙车厢[0];
  小怪列车* seat = car->携带车();
  ASSERT_NE(seat, nullptr);
  小怪* m = seat->列车携带->小怪.Get(seat->列车携带);
  ASSERT_NE(m, nullptr);
  auto fear = std::make_shared<龙恐惧Buff>("万马奔腾的恐惧");
  fear->SetUp(5, 0);
  m->AddBuff(fear);
  EXPECT_TRUE(m->is恐惧);
  // No frame has passed since the fear was added, so its own time cannot have ended it; the blow
  // to the carriage does.
  car->受伤(nullptr, 10, false, true, false, 0);
  EXPECT_FALSE(fear->激活);
  EXPECT_TRUE(m->收到的Buff.空());
  EXPECT_EQ(Effects("recycled"), 1) << "once";
}

TEST_F(BuffHolderTest, EveryCatalogueKeyIsUniqueAndMakesItsClass) {
  std::set<std::string> keys;
  for (const auto& e : Buff目录::全部()) {
    EXPECT_TRUE(keys.insert(e.key).second) << "twice: " << e.key;
    EXPECT_NE(e.持有者, 0) << e.key;
    // A prefix entry stands for every key that begins with it, so an ending is added to try it.
    // The effect must then carry the full key as its name.
    const std::string key = e.前缀 ? e.key + "剑" : e.key;
    std::shared_ptr<BaseBuff> b = Buff目录::创建(key);
    ASSERT_NE(b, nullptr) << key;
    EXPECT_EQ(b->buff名, key);
    EXPECT_TRUE(b->激活);
    // Compared by address: the lookup has to give the very entry being walked, not an equal one.
    EXPECT_EQ(Buff目录::查找(key), &e) << key;
  }
  EXPECT_EQ(Buff目录::创建("没有这个"), nullptr);
  // The ending True picks another class than the same key without it.
  EXPECT_NE(dynamic_cast<特定阴阳增伤*>(Buff目录::创建("阴阳剑易伤True").get()), nullptr);
  EXPECT_EQ(dynamic_cast<特定阴阳增伤*>(Buff目录::创建("阴阳剑易伤").get()), nullptr);
}

}  // namespace
