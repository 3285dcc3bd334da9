/*
 * Checks the hero: shields, hurts and death, weapons and affixes, dragging, and the start of a
 * battle. SetUp makes one battle and takes its hero. Weapons come from 武器工厂 under two ids
 * registered for the test and do nothing but record calls, so ticks and affixes can be counted.
 * Damage numbers go to a recorder installed in the seam. Tests call the hero directly and use
 * Frames where delays, flashes, seals or loading need time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/hero/Player.h"
#include "battle/weapon/Base武器.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/neighbours/美术资源接口.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/widgets/F进度条.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/TrainBuild.h"

namespace {

// A weapon that only counts its ticks and affixes.
class 计数武器 : public Base武器 {
 public:
  int ticks = 0;
  std::vector<int> learned;
  std::vector<int> forgotten;
  // Replaces the base tick with its cooldown and bullets, so ticks equals the number of frames in
  // which the hero let this weapon act.
  void 发射子弹() override { ++ticks; }
  void 添加词条(const 武器词条Data& d) override { learned.push_back(d.Id); }
  void 忘记词条(const 武器词条Data& d) override { forgotten.push_back(d.Id); }
};

// Test-only ids, far from every real weapon id.
constexpr int k测试武器 = 987000;
constexpr int k另一武器 = 988000;

class PlayerTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Registered before a test asks for the weapons, because the factory makes nothing for an id
    // it does not know.
    武器工厂::注册(k测试武器, [] { return std::make_unique<计数武器>(); });
    武器工厂::注册(k另一武器, [] { return std::make_unique<计数武器>(); });
    b = Battle();
    hero = b->主角.Get(b);
    auto n = std::make_unique<test::NumbersStandIn>();
    // Kept as a plain pointer because the seam takes ownership next. The registration is a member,
    // so the recorder stays installed for the whole test.
    numbers = n.get();
    reg = eng::Seam<爆血管理器接口>::Install(std::move(n));
  }
  void TearDown() override {
    // The registrations are held by the factory, not by the fixture, and would otherwise carry
    // over into the next test.
    武器工厂::注销(k测试武器);
    武器工厂::注销(k另一武器);
    BattleTest::TearDown();
  }
  // A shield bar on the hero (the scene's hero may not carry one).
  F进度条* ShieldBar() {
    // A bar that is already there is reused; a second one would leave the test watching a bar the
    // hero does not use.
    if (F进度条* s = hero->护盾.Get(hero)) return s;
    auto* g = eng::GameObject::Create("护盾", hero->gameObject());
    auto* bar = g->AddComponent<F进度条>();
    hero->护盾.Set(bar);
    return bar;
  }
  // The cast holds just for the two ids registered in SetUp, whose maker builds a 计数武器.
  计数武器* Weapon(int id = k测试武器) { return static_cast<计数武器*>(hero->加武器(id, nullptr)); }
  static std::shared_ptr<武器词条Data> Affix(int id, int weapon) {
    auto d = std::make_shared<武器词条Data>();
    d->Id = id;
    d->专属武器ID = weapon;
    return d;
  }

  战场管理* b = nullptr;
  Player* hero = nullptr;
  test::NumbersStandIn* numbers = nullptr;
  eng::Seam<爆血管理器接口>::Registration reg;
};

TEST_F(PlayerTest, AHitAgainstAShieldTakesTheShieldFirstAndNeverSplitsInItsFavour) {
  struct Case {
    float shield;
    float hit;
    float life;
    // Two kinds of empty: 0 is a shield used up exactly and still present, nullopt is no shield at
    // all. A hit of 31 on 30 gives nullopt and costs 1 hit point; a hit of 80 costs 50.
    std::optional<float> left;
    bool barShown;
  };
  const Case cases[] = {
      {30, 30, 100, 0.f, false},       // equal: the shield takes it all and is hidden
      {30, 31, 99, std::nullopt, false},  // one more: the shield goes, one hit point too
      {30, 10, 100, 20.f, true},
      {30, 80, 50, std::nullopt, false},
  };
  for (const Case& c : cases) {
    hero->Set生命值(100);
    // Both the named sources and the shield itself are cleared, as the sources of an earlier case
    // would count towards the cap of the next.
    hero->护盾BuffS.clear();
    hero->cur护盾.reset();
    F进度条* bar = ShieldBar();
    hero->加护盾(c.shield, "玄武盾");
    ASSERT_TRUE(bar->gameObject()->activeSelf());
    hero->受伤(nullptr, c.hit, 属性::普, false, false);
    EXPECT_FLOAT_EQ(hero->cur生命, c.life) << c.hit;
    EXPECT_EQ(hero->cur护盾.has_value(), c.left.has_value()) << c.hit;
    if (c.left) {
      EXPECT_FLOAT_EQ(*hero->cur护盾, *c.left);
    }
    EXPECT_EQ(bar->gameObject()->activeSelf(), c.barShown) << c.hit;
  }
  // After a shield used up exactly, the next hit costs its full amount and clears it.
  hero->Set生命值(100);
  hero->护盾BuffS.clear();
  hero->cur护盾.reset();
  hero->加护盾(30, "玄武盾");
  hero->受伤(nullptr, 30, 属性::普, false, false);
  // The shield stands at 0 and absorbs nothing: 100 - 7 = 93, and this hit turns the 0 into no
  // shield.
  hero->受伤(nullptr, 7, 属性::普, false, false);
  EXPECT_FLOAT_EQ(hero->cur生命, 93);
  EXPECT_FALSE(hero->cur护盾.has_value());
  EXPECT_EQ(hero->护盾BuffS.size(), 1u) << "hits do not change the named sources";
}

TEST_F(PlayerTest, NamedShieldsTakeTheLargerCappedByTheirSum) {
  ShieldBar();
  hero->加护盾(10, "甲");
  EXPECT_FLOAT_EQ(*hero->cur护盾, 10);
  hero->加护盾(25, "乙");
  // The larger of the current shield and the new one is kept, so 10 and 25 give 25 and not 35.
  EXPECT_FLOAT_EQ(*hero->cur护盾, 25);
  hero->加护盾(5, "甲");  // smaller than the shield: unchanged
  EXPECT_FLOAT_EQ(*hero->cur护盾, 25);
  EXPECT_FLOAT_EQ(hero->总护盾(), 30);
  hero->加护盾(1, "乙");  // the source shrinks: the shield is capped by the sum
  // The sources are now 5 and 1. The shield of 25 is above their sum, so it drops to 6.
  EXPECT_FLOAT_EQ(*hero->cur护盾, 6);
  hero->清除护盾("甲");
  EXPECT_FLOAT_EQ(*hero->cur护盾, 6) << "clearing a source leaves the shield";
  // The shield of 6 is now above the sum of 1: the cap is applied when a shield is added, not when
  // a source is cleared.
  EXPECT_FLOAT_EQ(hero->总护盾(), 1);
}

TEST_F(PlayerTest, TheDefendedElementIsReducedAndMarkedAndPlainHitsNever) {
  hero->Set生命值(1000);
  // A fire defence of 200 takes a fifth off a fire hit, 100 to 80, and leaves the other elements
  // at 100.
  hero->属性防御力加成 = {{属性::火, 200}};
  struct Case {
    属性 element;
    float hit;
    int taken;
    int mark;
  };
  const Case cases[] = {{属性::火, 100, 80, -1}, {属性::普, 100, 100, 0}, {属性::水, 100, 100, 0}};
  for (const Case& c : cases) {
    // Cleared for each case, so the single number expected below is the one from this hit.
    numbers->shown.clear();
    auto [dead, taken] = hero->受伤(nullptr, c.hit, c.element, false, true);
    EXPECT_FALSE(dead);
    EXPECT_EQ(taken, c.taken);
    ASSERT_EQ(numbers->shown.size(), 1u);
    EXPECT_EQ(numbers->shown[0].value, c.taken);
  }
}

TEST_F(PlayerTest, HealingIsNotCappedAndTheHurtEventReportsTheDamage) {
  hero->Set生命值(50);
  hero->回血(20);
  EXPECT_FLOAT_EQ(hero->cur生命, 70);
  std::vector<float> hurt;
  hero->受伤事件[this] = [&](子弹*, Player* p, float f) {
    EXPECT_EQ(p, hero);
    hurt.push_back(f);
  };
  hero->受伤(nullptr, 12.5f, 属性::普, false, false);
  // The listener gets the hit as it was dealt, with its fraction.
  EXPECT_EQ(hurt, (std::vector<float>{12.5f}));
  ASSERT_FALSE(numbers->shown.empty());
  EXPECT_EQ(numbers->shown.front().plate, "主人回血");
}

// Two owners listen to the hurts and the heads' strikes; one leaving keeps
// the other's listener.
TEST_F(PlayerTest, HurtAndStrikeListenersAreHeldByOwner) {
  hero->Set生命值(100);
  int a = 0, b = 0, strikeA = 0, strikeB = 0;
  // These serve as keys through their addresses; their value of 0 is not used.
  const int ownerA = 0, ownerB = 0;
  hero->受伤事件[&ownerA] = [&](子弹*, Player*, float) { ++a; };
  hero->受伤事件[&ownerB] = [&](子弹*, Player*, float) { ++b; };
  hero->龙头攻击事件[&ownerA] = [&](龙头*, Player*, float) { ++strikeA; };
  hero->龙头攻击事件[&ownerB] = [&](龙头*, Player*, float) { ++strikeB; };
  // A listener that unsubscribes itself during the call is fine.
  hero->受伤事件[&ownerA] = [&](子弹*, Player* p, float) {
    ++a;
    p->受伤事件.erase(&ownerA);
  };
  hero->受伤(nullptr, 1, 属性::普, false, false);
  hero->受伤(nullptr, 1, 属性::普, false, false);
  // Assigning under the same key replaced the first listener, so a counts one call, the one in
  // which it removed itself. The other owner hears both hits.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  hero->触发龙头攻击事件(nullptr, 3);
  hero->龙头攻击事件.erase(&ownerB);
  hero->触发龙头攻击事件(nullptr, 3);
  EXPECT_EQ(strikeA, 2);
  EXPECT_EQ(strikeB, 1);
}

// A hit flashes the hero's two white pictures (the arena's three times);
// each flash ends clear in the hero's clear colour, a hit during one starts
// it again, and a hero gone during a flash leaves its end quiet.
TEST_F(PlayerTest, AHurtFlashEndsClearInTheHerosClearColour) {
  auto picture = [&](const char* name) {
    auto* g = eng::GameObject::Create(name, hero->gameObject());
    return g->AddComponent<eng::Image>();
  };
  eng::Image* own = picture("白光");
  eng::Image* arena = picture("白光战场");
  hero->受伤白光.Set(own);
  hero->受伤白光战场.Set(arena);
  // A clear colour with visible red, green and blue parts, so a flash that ended in plain
  // transparent black would fail the comparison.
  hero->受伤透明 = {0.2f, 0.4f, 0.6f, 0};
  hero->白光速度 = 0.1f;
  hero->Set生命值(1000);
  const eng::Color clear{0.2f, 0.4f, 0.6f, 0};
  hero->受伤(nullptr, 1, 属性::普, false, false);
  Frames(6);
  EXPECT_GT(own->color().a, 0.f) << "flashing";
  // Hit again mid-flash: it starts over, and still ends clear.
  hero->受伤(nullptr, 1, 属性::普, false, false);
  Frames(6);
  EXPECT_GT(arena->color().a, 0.f);
  Frames(20);
  // 26 frames after the second hit the hero's own flash is over while the arena's still runs.
  // Another 40 frames are enough for that one too.
  EXPECT_EQ(own->color(), clear) << "one flash up and down";
  EXPECT_GT(arena->color().a, 0.f) << "the arena's flash runs three times";
  Frames(40);
  EXPECT_EQ(arena->color(), clear);
  // Gone mid-flash: nothing is left to clear, and nothing fails.
  hero->受伤(nullptr, 1, 属性::普, false, false);
  Frames(3);
  eng::Destroy(hero->gameObject());
  // The object is destroyed, so the pointer is dropped at once. The 60 frames that follow give a
  // leftover flash time to reach its end and touch the missing hero.
  hero = nullptr;
  Frames(60);
}

TEST_F(PlayerTest, TheHeroDiesOnceStopsFiringAndKeepsLosingHitPoints) {
  hero->Set生命值(10);
  int deaths = 0;
  hero->主角死亡事件 = [&](Player*) { ++deaths; };
  hero->发射子弹 = true;
  auto [dead, taken] = hero->受伤(nullptr, 15, 属性::普, false, false);
  EXPECT_TRUE(dead);
  // The full hit is reported although 10 hit points were left.
  EXPECT_EQ(taken, 15);
  EXPECT_TRUE(hero->死亡状态);
  EXPECT_FALSE(hero->发射子弹);
  hero->受伤(nullptr, 5, 属性::普, false, false);
  // A direct call after two deadly hits: the death state already set keeps the event from being
  // raised again.
  hero->主角死亡();
  EXPECT_EQ(deaths, 1);
  // Hit points go below zero instead of stopping there: 10 - 15 - 5 = -10.
  EXPECT_FLOAT_EQ(hero->cur生命, -10);
  hero->Set生命值(10);  // a revive
  EXPECT_FALSE(hero->死亡状态);
}

TEST_F(PlayerTest, MaximumHitPointsComeFromTheLifeStatAndTheOpeningAffixes) {
  hero->属性加成集合 = {{玩家常用属性::生命, 100}, {玩家常用属性::攻击, 7}, {玩家常用属性::生命, 200}};
  EXPECT_FLOAT_EQ(hero->Get生命值(), 200) << "the last pair wins";
  auto a = std::make_shared<武器词条Data>();
  a->词条类型 = "增加生命值";
  a->参数1 = 50;
  b->学习的开局词条 = {a, a};
  // The same affix learned twice counts twice and compounds as a percentage: 200 × 1.5 × 1.5 =
  // 450, where adding the two would give 400.
  EXPECT_FLOAT_EQ(hero->Get生命值(), 450);
  hero->属性加成集合.clear();
  EXPECT_FLOAT_EQ(hero->Get生命值(), 0);
}

TEST_F(PlayerTest, AnUnknownIdLogsAndMakesNothingAKnownIdIsSetUpAndEquipped) {
  eng::LogCapture cap;
  EXPECT_EQ(hero->加武器(10, nullptr), nullptr);
  EXPECT_TRUE(cap.Contains("没注册武器+10"));
  EXPECT_TRUE(hero->装备的武器.empty());
  计数武器* w = Weapon();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->主人, hero);
  EXPECT_EQ(static_cast<int>(w->ID), k测试武器);
  EXPECT_TRUE(w->武器状态);
  EXPECT_EQ(hero->装备的武器, (std::vector<Base武器*>{w}));
  // An affix of an unknown weapon has no effect at all.
  hero->学习词条(Affix(1001, 10));
  // The affix names weapon 10, which the factory cannot build, so the list keeps the one weapon it
  // had.
  EXPECT_EQ(hero->装备的武器.size(), 1u);
}

TEST_F(PlayerTest, AnAffixGoesToItsWeaponOrBuildsItFirst) {
  计数武器* w = Weapon();
  hero->学习词条(Affix(k测试武器 * 100 + 1, k测试武器));
  EXPECT_EQ(w->learned, (std::vector<int>{k测试武器 * 100 + 1}));
  // The weapon was held already, so nothing new is reported; -1 stands for none.
  EXPECT_EQ(hero->新增武器, -1);
  hero->学习词条(Affix(k另一武器 * 100 + 2, k另一武器));
  ASSERT_EQ(hero->装备的武器.size(), 2u);
  auto* other = static_cast<计数武器*>(hero->装备的武器[1]);
  // The weapon is built first and then taught, so the affix that brought it in is not lost.
  EXPECT_EQ(other->learned, (std::vector<int>{k另一武器 * 100 + 2}));
  EXPECT_EQ(hero->新增武器, k另一武器);
  hero->忘记词条(Affix(k测试武器 * 100 + 1, k测试武器));
  EXPECT_EQ(w->forgotten, (std::vector<int>{k测试武器 * 100 + 1}));
  hero->移除全部武器();
  EXPECT_TRUE(hero->装备的武器.empty());
  // The removed weapon can still be read, because the hero disarms its weapons and keeps them
  // stored.
  EXPECT_FALSE(w->武器状态);
  EXPECT_EQ(hero->新增武器, -1);
}

TEST_F(PlayerTest, TheFirstShotWaitsForTheDelayAndNotAtAllWhenHeldBack) {
  struct Case {
    float delay;
    bool hold;
    int framesQuiet;  // frames with no tick
    bool fires;
  };
  // A delay of 2 s is 120 frames: 119 pass without a tick and the next three cross the end. With
  // no delay the three frames tick at once. A hero held back stays quiet for all 203 frames
  // although its delay of 1 s is long over.
  const Case cases[] = {{2, false, 119, true}, {0, false, 0, true}, {1, true, 200, false}};
  for (const Case& c : cases) {
    hero->移除全部武器();
    hero->延迟开枪 = c.delay;
    hero->不要开枪 = c.hold;
    hero->开枪(k测试武器);
    auto* w = static_cast<计数武器*>(hero->装备的武器.back());
    EXPECT_EQ(hero->发射子弹, c.delay <= 0);
    Frames(c.framesQuiet);
    EXPECT_EQ(w->ticks, c.delay <= 0 ? c.framesQuiet : 0) << c.delay;
    Frames(3);
    EXPECT_EQ(w->ticks > 0, c.fires) << c.delay;
  }
}

TEST_F(PlayerTest, SealedWeaponsSkipTheirTicksAndAFearedHeroHoldsEveryWeapon) {
  hero->延迟开枪 = 0;
  hero->开枪(k测试武器);
  auto* forever = static_cast<计数武器*>(hero->装备的武器[0]);
  auto* soon = Weapon(k另一武器);
  // Shares its id with the weapon sealed for good, yet it keeps firing: seals are kept per weapon
  // object, not per id.
  auto* free = Weapon(k测试武器);
  // A seal of -1 does not run out; a positive one is a time in seconds.
  b->封印武器[forever] = -1;
  b->封印武器[soon] = 3;
  Frames(60);
  EXPECT_EQ(forever->ticks, 0);
  EXPECT_EQ(soon->ticks, 0);
  EXPECT_EQ(free->ticks, 60);
  Frames(150);  // 3.5 s in all
  EXPECT_EQ(forever->ticks, 0);
  // Of the 210 frames the seal covers 180, which leaves about 30 ticks; the bounds allow ten
  // either way.
  EXPECT_GT(soon->ticks, 20);
  EXPECT_LT(soon->ticks, 40);
  hero->is恐惧 = true;
  const int was = free->ticks;
  Frames(10);
  EXPECT_EQ(free->ticks, was);
}

TEST_F(PlayerTest, DraggingMovesTheHeroAcrossAndKeepsItWhollyOnTheCanvas) {
  hero->是否可以移动 = true;
  hero->x轴移动 = true;
  hero->y轴移动 = false;
  auto* rt = hero->gameObject()->GetComponent<eng::RectTransform>();
  const float y = rt->anchoredPosition().y;
  hero->OnMouseMove({10, 40});
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, y) << "x only";
  const eng::Vec2 canvas = b->GetCanvas()->rectTransform()->sizeDelta();
  const eng::Vec2 own = rt->sizeDelta();
  // A hero without width would make the limit plain half the canvas, and the check would no longer
  // show that its own size counts.
  ASSERT_GT(own.x, 0);
  hero->OnMouseMove({100000, 0});
  // The position is that of the hero's centre, measured from the middle of the canvas. On a canvas
  // 1000 wide, a hero 100 wide stops at 450 on either side.
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, (canvas.x - own.x) / 2);
  hero->OnMouseMove({-100000, 0});
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -(canvas.x - own.x) / 2);
  hero->x轴移动 = false;
  hero->y轴移动 = true;
  hero->OnMouseMove({0, 100000});
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, (canvas.y - own.y) / 2);
  hero->OnMouseMove({0, -100000});
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, -(canvas.y - own.y) / 2);
}

TEST_F(PlayerTest, APointerDragMovesTheHeroWhileHeld) {
  hero->是否可以移动 = true;
  auto* rt = hero->gameObject()->GetComponent<eng::RectTransform>();
  const float x = rt->anchoredPosition().x;
  eng::Input::InjectMouseButton(0, true, {300, 600});
  // A frame between press and move lets the hero notice the press first, so that the move counts
  // as a drag.
  Frames(1);
  eng::Input::InjectMouseMove({310, 600});
  Frames(1);
  EXPECT_GT(rt->anchoredPosition().x, x);
  eng::Input::InjectMouseButton(0, false, {310, 600});
  Frames(1);
  // Read after the frame that handles the release, so whatever that frame still moves is not taken
  // for a drag.
  const float after = rt->anchoredPosition().x;
  eng::Input::InjectMouseMove({400, 600});
  Frames(1);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, after) << "released: no drag";
}

TEST_F(PlayerTest, ABattleGivesTheHeroItsStartingWeaponAndHitPoints) {
  eng::LogCapture cap;
  auto hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
  b->开始战场(1010).Forget();
  EXPECT_EQ(hero->起始武器(), 1000);
  // The battle layer alone knows no weapon class: the factory says so.
  EXPECT_TRUE(cap.Contains("没注册武器+1000"));
  EXPECT_FALSE(hero->发射子弹);
  // The waiting time is loaded in full, so the hero does not fire until it has run down.
  EXPECT_FLOAT_EQ(hero->cur延迟开启, hero->延迟开枪);
  EXPECT_FLOAT_EQ(hero->总血量, hero->Get生命值());
}

TEST_F(PlayerTest, ADungeonHeroHasOneHitPointAndNoStats) {
  auto hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
  // The battle type is set before 准备战斗, which reads it to choose the hit points and stats.
  b->Type = 战场类型::副本1;
  hero->准备战斗(k测试武器);
  EXPECT_FLOAT_EQ(hero->总血量, 1);
  EXPECT_TRUE(hero->属性加成集合.empty());
  ASSERT_EQ(hero->装备的武器.size(), 1u);
  EXPECT_TRUE(Player::is副本(战场类型::以下克上, 10005));
  EXPECT_FALSE(Player::is副本(战场类型::环形, 9999));
}

TEST_F(PlayerTest, ANewBattleRebuildsTheElementBonusesAndReleasesTheDisarmedWeapons) {
  // Looks for 999, a value planted below to recognise pairs left over from the previous battle.
  auto stale = [](const std::vector<组合类<属性, float>>& v) {
    for (const auto& e : v)
      if (e.t2 == 999) return true;
    return false;
  };
  hero->属性攻击力加成 = {{属性::火, 999}};
  hero->属性防御力加成 = {{属性::火, 999}};
  hero->准备战斗(k测试武器);
  EXPECT_FALSE(stale(hero->属性攻击力加成)) << "the last battle's pair would be read first";
  EXPECT_FALSE(stale(hero->属性防御力加成));
  // The sizes after the first start are the measure for the second: lists that were added to
  // instead of rebuilt would be longer.
  const size_t attack = hero->属性攻击力加成.size();
  const size_t defence = hero->属性防御力加成.size();
  Weapon(k另一武器);
  EXPECT_EQ(hero->存放的武器数(), 2u);
  // A restart: everything is disarmed, then the next battle begins.
  hero->重生();
  EXPECT_EQ(hero->存放的武器数(), 2u) << "disarmed weapons stay until the level changes";
  hero->准备战斗(k测试武器);
  EXPECT_EQ(hero->属性攻击力加成.size(), attack);
  EXPECT_EQ(hero->属性防御力加成.size(), defence);
  ASSERT_EQ(hero->装备的武器.size(), 1u);
  // The two disarmed weapons were released when the new battle began, so the one just built is the
  // whole store.
  EXPECT_EQ(hero->存放的武器数(), 1u) << "only the weapon the hero holds is kept";
  // A few frames with the old weapons gone show that the hero no longer ticks them.
  Frames(3);
}

TEST_F(PlayerTest, ADungeonLookComesFromThePlayerBundleAndCountsOnlyOnceLoaded) {
  // The art-bundle manager as the seam answers: the look, or nothing.
  struct 美术 : 美术资源接口 {
    bool give = false;
    std::vector<std::string> asked;
    eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundle, std::string asset) override {
      asked.push_back(bundle + "/" + asset);
      // An empty asset is the answer for a missing bundle. Nothing is awaited, so the load can
      // finish within the call.
      co_return give ? 内置骨骼(asset) : eng::SkeletonDataAsset{};
    }
  };
  for (const bool give : {false, true}) {
    SCOPED_TRACE(give ? "the bundle has it" : "no bundle");
    auto art = std::make_unique<美术>();
    art->give = give;
    美术* a = art.get();
    // Scoped to one pass: the registration ends with it, before the next answer is installed.
    auto reg = eng::Seam<美术资源接口>::Install(std::move(art));
    hero->b动态加载形象 = true;
    // The hero is shared by both passes, so the mark of a finished load is reset before each.
    hero->已经加载形象 = false;
    hero->动态形象 = "副本1主角";
    hero->动态加载形象().Forget();
    Frames(1);
    EXPECT_EQ(a->asked, std::vector<std::string>{"player/副本1主角"});
    EXPECT_EQ(hero->已经加载形象, give);
    bool called = false;
    hero->动画攻击([&] { called = true; }, true);
    if (!give) {
      EXPECT_TRUE(called) << "no look: no attack plays, the volley goes on at once";
    } else {
      EXPECT_FALSE(called) << "the attack plays on the loaded look";
      // The callback comes from the attack animation, so frames have to pass. It writes to called
      // by reference and must therefore run before this pass ends.
      Frames(40);
      EXPECT_TRUE(called);
    }
  }
}

}  // namespace

