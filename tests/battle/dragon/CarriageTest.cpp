/*
 * Checks what a blow does to a dragon carriage and to the train around it. The tests lay out a
 * train from a list of rows, strike with 受伤 and compare hit points, the dragon's total, the
 * numbers shown and the battle log. A carriage that dies leaves its head's list and goes back to
 * the pool, so positions in 龙龙车厢 shift and pointers or references are taken beforehand where a
 * test needs them later. The rest covers the element counters, chain kills, the hurt flash,
 * closing the gap and pushing the train back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/子弹.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/Seam.h"
#include "engine/util/Random.h"
#include "player/UserHelp.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/TrainBuild.h"

namespace {

using test::CarRow;

class CarriageTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
    // The plain pointer is taken before the move, as the unique_ptr is empty afterwards. Through
    // it the tests read the damage numbers that carriages show.
    auto n = std::make_unique<test::NumbersStandIn>();
    numbers = n.get();
    reg = eng::Seam<爆血管理器接口>::Install(std::move(n));
    战斗日志::监听([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    // The listener writes into a member of this fixture, so it is stopped before the fixture goes
    // away.
    战斗日志::停止();
    BattleTest::TearDown();
  }
  // A bullet of a weapon of that element, its owner with that element attack.
  子弹* Bullet(属性 element, float bonus = 0) {
    // All bullets share the one weapon member, so a later call also changes the element of bullets
    // made earlier.
    weapon.属性 = element;
    weapon.主人 = battle->主角.Get(battle);
    // The whole map is replaced, so no bonus from an earlier call is left behind.
    weapon.主人->属性攻击力加成 = {{element, bonus}};
    auto* b = eng::GameObject::Create("子弹")->AddComponent<子弹>();
    b->我的武器 = &weapon;
    return b;
  }
  int Count(const std::string& needle) const {
    int n = 0;
    // Each matching line adds one, however often the text occurs in it.
    for (const auto& l : lines) n += l.find(needle) != std::string::npos;
    return n;
  }

  战场管理* battle = nullptr;
  test::NumbersStandIn* numbers = nullptr;
  eng::Seam<爆血管理器接口>::Registration reg;
  std::vector<std::string> lines;
  // Kept as a member so that the bullets' pointers to it stay valid for the whole test.
  Base武器 weapon;
};

TEST_F(CarriageTest, AZeroBlowIsAMissAndChangesNothing) {
  龙头* head = test::LaidOutHead(battle, {CarRow(100), CarRow(100)}, 4);
  车厢* car = head->龙龙车厢[0];
  const int total = head->Cur血量;
  // The third argument marks the blow as critical. It still reaches the number shown, although the
  // miss takes no hit points.
  car->受伤(nullptr, 0, true, true, false, 0);
  EXPECT_EQ(car->cur生命, 100);
  ASSERT_EQ(numbers->shown.size(), 1u);
  EXPECT_EQ(numbers->shown[0].value, 0);
  EXPECT_TRUE(numbers->shown[0].crit);
  EXPECT_EQ(numbers->shown[0].counter, -1);
  EXPECT_EQ(numbers->shown[0].plate, car->唯一ID);
  EXPECT_FALSE(car->受伤动画中) << "no flash for a miss";
  EXPECT_EQ(head->Cur血量, total);
  // A negative blow still takes one hit point.
  car->受伤(nullptr, -7, false, true, false, 0);
  EXPECT_EQ(car->cur生命, 99);
  EXPECT_TRUE(car->受伤动画中);
}

TEST_F(CarriageTest, OnlyBlowsWithABulletLowerTheDragonsTotalAndNeverBeyondTheCarriage) {
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10), CarRow(10)}, 4);
  const int total = head->Cur血量;
  // The blow is 25 but the carriage holds 10, so the total falls by 10.
  head->龙龙车厢[0]->受伤(Bullet(属性::普), 25, false, true, false, 0);
  EXPECT_EQ(head->Cur血量, total - 10) << "the overkill does not count";
  // The first carriage is dead and off the list, so [0] is now the next one.
  head->龙龙车厢[0]->受伤(nullptr, 25, false, true, false, 0);
  EXPECT_EQ(head->Cur血量, total - 10) << "without a bullet the total is unchanged";
}

TEST_F(CarriageTest, ADeadCarriageTakesNoMoreDamage) {
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10)}, 4);
  // The pointer is kept because the dead carriage leaves the list. The object itself goes back to
  // the pool and can still be read.
  车厢* car = head->龙龙车厢[0];
  子弹* b = Bullet(属性::普);
  car->受伤(b, 25, false, true, false, 0);
  // Hit points are not held at 0: 10 − 25 = −15. The second blow must leave that value as it is.
  EXPECT_EQ(car->cur生命, -15);
  const int total = head->Cur血量;
  const size_t shown = numbers->shown.size();
  car->受伤(b, 25, false, true, false, 0);  // a stale blow at a carriage already recycled
  EXPECT_EQ(car->cur生命, -15);
  EXPECT_EQ(head->Cur血量, total);
  EXPECT_EQ(numbers->shown.size(), shown);
  EXPECT_EQ(Count("\"type\":\"death\",\"what\":\"carriage\""), 1);
}

TEST_F(CarriageTest, TheElementCounterAndItsMissRoll) {
  龙头* head = test::LaidOutHead(battle, {CarRow(1000)}, 4);
  车厢* car = head->龙龙车厢[0];
  // The carriage is 土 (its dragon's element).
  ASSERT_EQ(car->Get属性(), 属性::土);
  // The last argument is the attacker's element attack. A counter multiplies by 1.1 plus a
  // thousandth per point, so 100 points give 100 × 1.2 = 120.
  EXPECT_EQ(car->处理属性(100, 属性::木, 0), 110) << "木 counters 土";
  EXPECT_EQ(car->处理属性(100, 属性::木, 100), 120) << "with 100 points of element attack";
  EXPECT_EQ(car->处理属性(100, 属性::火, 0), 100) << "no relation";
  EXPECT_EQ(car->处理属性(100, 属性::普, 0), 100);
  // The carriage reads its element from the dragon's configuration, so a change there takes effect
  // on the next call.
  head->龙配置->属性 = 属性::普;
  EXPECT_EQ(car->处理属性(100, 属性::木, 0), 100) << "anything against 普 is unchanged";
  head->龙配置->属性 = 属性::木;
  EXPECT_EQ(car->处理属性(100, 属性::金, 0), 110) << "金 counters 木";
  // Countered (土 and 金 against 木): a roll at most 0.3 − a/1000 misses.
  for (uint64_t seed = 1; seed < 60; ++seed) {
    // The seed is set once to look at the coming roll and again before each call, so that the call
    // draws that same value. The expected result can then be worked out from r.
    ctx().random().InitState(seed);
    const float r = ctx().random().Value();
    ctx().random().InitState(seed);
    const int got = car->处理属性(100, 属性::土, 0);
    // Without a bonus a countered blow that does not miss keeps 0.3 of its 100.
    EXPECT_EQ(got, r <= 0.3f ? 0 : 30) << r;
    ctx().random().InitState(seed);
    const int bonus = car->处理属性(100, 属性::土, 100);
    EXPECT_EQ(bonus, r <= 0.3f - 0.0001f ? 0 : 40) << r;
  }
}

TEST_F(CarriageTest, ABulletsWeaponCountersTheCarriageOnTheNumber) {
  龙头* head = test::LaidOutHead(battle, {CarRow(1000)}, 4);
  Frames(1);  // the riders come out on the path
  车厢* car = head->龙龙车厢[0];
  car->受伤(Bullet(属性::木), 100, true, true, false, 0);
  EXPECT_EQ(car->cur生命, 1000 - 110);
  ASSERT_FALSE(numbers->shown.empty());
  EXPECT_EQ(numbers->shown.back().value, 110);
  EXPECT_EQ(numbers->shown.back().counter, 1);
  // The rider's display must follow the carriage: 1000 − 110 = 890.
  EXPECT_EQ(car->携带车()->列车携带->显示的生命(), 890);
}

TEST_F(CarriageTest, OpeningAffixesLowerNewCarriagesOnly) {
  auto affix = [](int p) {
    auto a = std::make_shared<武器词条Data>();
    a->词条类型 = "降低龙血量";
    a->参数1 = p;
    return a;
  };
  // The affixes are set before the train is built, as they act when a carriage is created.
  battle->学习的开局词条 = {affix(20), affix(10)};
  龙头* head = test::LaidOutHead(battle, {CarRow(1000)}, 4);
  // The cuts apply one after the other: 1000 × 0.8 × 0.9 = 720, where a summed 30 % would give
  // 700. 生命 keeps the full value.
  EXPECT_EQ(head->龙龙车厢[0]->cur生命, 720);
  EXPECT_EQ(head->龙龙车厢[0]->生命, 1000);
}

TEST_F(CarriageTest, ASameColourChestKillsItsRunOnBothSides) {
  // Rows: other colour, red, red, red (chest), red, other colour.
  龙头* head = test::LaidOutHead(battle,
                                 {CarRow(50, "", "蓝"), CarRow(50, "", "红"), CarRow(50, "", "红"),
                                  CarRow(50, "同色宝箱", "红"), CarRow(50, "", "红"), CarRow(50, "", "蓝")},
                                 4);
  Frames(1);
  // References are taken before the chain starts, because each death shortens 龙龙车厢 and would shift
  // the positions the checks use.
  std::vector<eng::Ref<车厢>> cars;
  for (车厢* c : head->龙龙车厢) cars.emplace_back(c);
  cars[3]->受伤(nullptr, 50, false, true, false, 0);
  // One chain line for each side of the chest.
  EXPECT_EQ(Count("\"type\":\"chain\""), 2);
  EXPECT_EQ(Count("\"type\":\"panel\""), 0) << "the chest of the chain opens no panel";
  // Each side advances one carriage per 0.2 s, both at once.
  auto dead = [&cars](size_t k) { return cars[k]->死亡(); };
  EXPECT_TRUE(dead(3));
  EXPECT_TRUE(dead(2) && dead(4)) << "the nearest of each side at once";
  EXPECT_FALSE(dead(1));
  // 0.2 s are 12 frames; the thirteenth allows for rounding. The next red carriage is then dead
  // and the chain has met blue on both sides.
  Frames(13);
  EXPECT_TRUE(dead(1));
  EXPECT_FALSE(dead(0)) << "another colour stops the chain";
  EXPECT_FALSE(dead(5));
  // The blue carriages at both ends are left.
  EXPECT_EQ(head->龙龙车厢.size(), 2u);
}

TEST_F(CarriageTest, AColourlessSameColourChestOpensLikeAnyChest) {
  龙头* head = test::LaidOutHead(battle, {CarRow(50, "同色宝箱"), CarRow(50)}, 4);
  Frames(1);
  head->龙龙车厢[0]->受伤(nullptr, 50, false, true, false, 0);
  EXPECT_EQ(Count("\"chest\":\"同色宝箱\",\"open\":true"), 1);
  // The opened chest has left the list, so [0] is the plain carriage, and its death must not add a
  // panel line.
  head->龙龙车厢[0]->受伤(nullptr, 50, false, false, false, 0);
  EXPECT_EQ(Count("\"type\":\"panel\""), 1) << "the second carriage carries nothing";
}

TEST_F(CarriageTest, TheHurtFlashIsNotRestartedByHitsDuringIt) {
  龙头* head = test::LaidOutHead(battle, {CarRow(1000)}, 4);
  车厢* car = head->龙龙车厢[0];
  car->受伤(nullptr, 1, false, true, false, 0);
  Frames(15);  // a quarter second in: halfway up
  const float mid = car->All小怪[0]->c自发光.a;
  EXPECT_GT(mid, 0.3f);
  // The second hit takes its hit point but lets the running flash go on. A restart would drop the
  // glow back towards 0, below the 0.5 checked one frame later.
  car->受伤(nullptr, 1, false, true, false, 0);
  Frames(1);
  EXPECT_GT(car->All小怪[0]->c自发光.a, 0.5f) << "not back to the start";
  Frames(20);
  EXPECT_FALSE(car->受伤动画中);
  EXPECT_FLOAT_EQ(car->All小怪[0]->c自发光.a, 0);
  // The pulse changes the segment's height, so it must be back at exactly 1 when the flash is
  // over.
  EXPECT_EQ(car->All小怪[0]->transform().localScale().y, 1);
}

TEST_F(CarriageTest, ACarriageRecycledDuringItsFlashStartsItsNextLifeWithoutIt) {
  龙头* head = test::LaidOutHead(battle, {CarRow(1000), CarRow(1000)}, 4);
  车厢* car = head->龙龙车厢[0];
  car->受伤(nullptr, 1, false, true, false, 0);
  Frames(20);
  ASSERT_TRUE(car->受伤动画中);
  // 5000 is far beyond the hit points, so the carriage dies and is recycled with its flash 20
  // frames in.
  car->受伤(nullptr, 5000, false, true, false, 0);
  EXPECT_FALSE(car->受伤动画中) << "recycled: the flash stays with the last life";
  // The next life: its first hit flashes for a whole flash.
  car->cur生命 = 100;
  // The same object is used again with new hit points, as when the pool hands it out. If the old
  // flash were still running, it would end during the next 15 frames and clear 受伤动画中 too early.
  car->受伤(nullptr, 1, false, true, false, 0);
  EXPECT_TRUE(car->受伤动画中);
  Frames(15);  // the last life's flash would have ended by now
  EXPECT_TRUE(car->受伤动画中);
  Frames(20);
  EXPECT_FALSE(car->受伤动画中);
}

TEST_F(CarriageTest, LowEffectsFlashWithoutPulsing) {
  UserHelp::Instance().频繁Get性能 = true;
  龙头* head = test::LaidOutHead(battle, {CarRow(1000)}, 4);
  车厢* car = head->龙龙车厢[0];
  car->受伤(nullptr, 1, false, true, false, 0);
  Frames(15);
  EXPECT_GT(car->All小怪[0]->c自发光.a, 0.3f);
  // The glow rises as usual, but the segment keeps its height.
  EXPECT_EQ(car->All小怪[0]->transform().localScale().y, 1);
}

TEST_F(CarriageTest, AMiddleCarriageDiesAndTheTrainStaysWhole) {
  // Three segments to a carriage, with two leading segments in front, on a straight path of 3000.
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10), CarRow(10)}, 3, 2, Line(3000));
  std::vector<小怪列车*> before = head->all列车s;
  车厢* middle = head->龙龙车厢[1];
  // The neighbours on both sides are noted before the blow; afterwards they must point at each
  // other, or a walk along the links would break at the gap.
  小怪列车* front = middle->All小怪.front()->上辆车;
  小怪列车* back = middle->最后一辆车()->下辆车;
  const float tailIndex = head->all列车s.back()->Index;
  middle->受伤(nullptr, 10, false, true, false, 0);
  EXPECT_EQ(front->下辆车, back);
  EXPECT_EQ(back->上辆车, front);
  EXPECT_EQ(head->龙龙车厢.size(), 2u);
  EXPECT_EQ(head->all列车s.size(), before.size() - 3);
  EXPECT_FLOAT_EQ(head->all列车s.back()->Index, tailIndex) << "the part behind the gap keeps its place";
  // Segments sit 10 apart and the head is one spacing before the first. The front part therefore
  // falls back by the three lost segments, 30 in all, while the tail stays.
  EXPECT_FLOAT_EQ(head->龙头Index, tailIndex + static_cast<float>(head->all列车s.size()) * 10);
  EXPECT_EQ(ResourceHelp::Instance()->在外数量("车厢"), 2);
}

TEST_F(CarriageTest, PushBacksByReasonAndNeverBelowTheStart) {
  龙头* head = test::LaidOutHead(battle, {CarRow(10), CarRow(10)}, 3, 2, Line(3000));
  head->龙头Index = 30;
  for (小怪列车* s : head->all列车s) s->Index = 30 - 10;
  // The head can go back just 30 of the asked 50, and the segments move by those same 30: 20 − 30
  // = −10. Moving them by 50 would put them at −30 and tear the train from its head.
  head->击退(回退原因::主角技能, 50);
  EXPECT_FLOAT_EQ(head->龙头Index, 0);
  EXPECT_FLOAT_EQ(head->all列车s[0]->Index, -10) << "segments may go below 0 (shown on sample 0)";
  EXPECT_TRUE(head->正在被回退);
  head->龙头Index = 1000;
  head->击退(回退原因::龙攻击未死, 7);  // the list's distance, not the argument
  EXPECT_FLOAT_EQ(head->龙头Index, 800);
  head->回退单位List.clear();
  head->击退(回退原因::龙攻击未死, 0);
  EXPECT_FLOAT_EQ(head->龙头Index, 800) << "a reason without a distance does nothing";
  // The third call moved nothing, so it must not be logged either.
  EXPECT_EQ(Count("\"type\":\"push_back\""), 2);
}

}  // namespace
