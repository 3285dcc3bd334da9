#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/buff/减速buff.h"
#include "battle/buff/时间扣血Buff.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families2/弓箭手.h"
#include "weapons/families2/弓箭手带人子弹.h"
#include "weapons/families2/护卫.h"
#include "weapons/families2/护卫贴身子弹.h"
#include "weapons/families2/神兽.h"
#include "weapons/families2/神兽喷火.h"
#include "weapons/families2/蛛网.h"
#include "weapons/families2/蜘蛛人子弹3.h"
#include "weapons/families2/蜘蛛花3.h"
#include "weapons/families2/贴身武器.h"
#include "weapons/families2/贴身武器子弹.h"
#include "weapons/families2/追踪子弹.h"
#include "battle/weapon/武器工厂.h"
#include "weapons/families2/神兽2代.h"
#include "weapons/families2/神兽喷火子弹.h"
#include "weapons/families2/神兽带人子弹.h"
#include "weapons/families2/蜘蛛花.h"
#include "weapons/families2/蜘蛛花2代.h"
#include "weapons/families2/蜘蛛花贴身子弹.h"
#include "weapons/families2/神兽监听子弹.h"

namespace {

class UnitFamiliesTest : public test::FamilyTest {
 protected:
  void SetUp() override {
    test::FamilyTest::SetUp();
    hero->移除全部武器();
  }
  float Scale() const { return eng::Context::Current().time().timeScale(); }
  // A beast fielded at once with companions that stay, and its first
  // companion with that companion's fire breath (null when none came).
  std::pair<Player*, 神兽喷火*> FieldBeast() {
    auto* w = Weapon<神兽>(15000);
    if (!w) return {};
    w->角色存活 = 100;
    w->cur冷却 = w->冷却();
    Frames(2);
    if (b->配角.empty() || !b->配角.front()) return {};
    Player* c = b->配角.front().Get();
    return {c, c->装备的武器.empty() ? nullptr : dynamic_cast<神兽喷火*>(c->装备的武器.front())};
  }
  // Runs the breath's walk over the area and checks that it lists what the
  // per-segment test lists, in its order; true when that list has any.
  bool WalkListsSingle(神兽喷火* fire, eng::RectTransform* area, const char* what) {
    fire->监听列车.clear();
    fire->监听龙头 = {};
    fire->监听(area, false);
    std::vector<小怪列车*> walked;
    for (const auto& r : fire->监听列车) walked.push_back(r.Get());
    std::vector<小怪列车*> single;
    for (龙头* h : b->all龙头)
      for (小怪列车* s : h->all列车s)
        if (eng::Image* img = s->动画形象.Get(s); img && Common::是否在Image范围内(*img->rectTransform(), *area))
          single.push_back(s);
    EXPECT_EQ(walked, single) << what;
    return !single.empty();
  }
};

TEST_F(UnitFamiliesTest, AUnitLivesItsSecondsOfGameTimeAndStopsWhilePaused) {
  auto* w = Weapon<弓箭手>(9000);
  ASSERT_NE(w, nullptr);
  std::vector<int> last;
  弓箭手带人子弹* u = w->发射一把剑(last);
  ASSERT_NE(u, nullptr);
  u->Set血量(0.5f);
  eng::Context::Current().time().set_timeScale(0);
  Frames(60);
  EXPECT_FALSE(u->已经销毁) << "paused: the life does not run";
  EXPECT_FLOAT_EQ(u->血量, 0.5f);
  eng::Context::Current().time().set_timeScale(1);
  Frames(25);
  EXPECT_FALSE(u->已经销毁);
  Frames(10);
  EXPECT_TRUE(u->已经销毁);
}

TEST_F(UnitFamiliesTest, AnArcherVolleySpacesItsUnitsAndWaitsForThemToGo) {
  test::LaidOutHead(b, {test::CarRow(1000000), test::CarRow(1000000)}, 3);
  auto* w = Weapon<弓箭手>(9000);
  ASSERT_NE(w, nullptr);
  std::vector<int> cells;
  for (int i = 0; i < 18; ++i) ASSERT_NE(w->发射一把剑(cells), nullptr);
  // Every unit stands in the archers' band (the grid's exclusions are the
  // shared helper's, which may give a cell twice).
  EXPECT_EQ(cells.size(), 18u);
  for (auto* u : Live<弓箭手带人子弹>(w)) {
    EXPECT_LT(u->transform().position().y, hero->transform().position().y) << "it starts below the hero";
  }
  for (const auto& r : std::vector<eng::Ref<子弹>>(w->基类流落在外))
    if (r) r->销毁();
  // A volley of 3: the units come 发射间隔 apart, then the weapon waits.
  w->cur冷却 = w->冷却();
  w->发射子弹();
  Frames(1);
  EXPECT_EQ(Live<弓箭手带人子弹>(w).size(), 1u);
  w->固定一次发射数量 = 3;
  for (const auto& r : std::vector<eng::Ref<子弹>>(w->基类流落在外))
    if (r) r->销毁();
  w->cur冷却 = w->冷却();
  Frames(1);
  Frames(static_cast<int>(0.2f * 60) + 2);
  EXPECT_EQ(Live<弓箭手带人子弹>(w).size(), 2u);
  const float held = w->cur冷却;
  Frames(30);
  EXPECT_EQ(Live<弓箭手带人子弹>(w).size(), 3u);
  EXPECT_LE(w->cur冷却, held + 1e-4) << "no cooldown while units are out";
  // Once at their cells they shoot arrows.
  Frames(120);
  EXPECT_FALSE(Live<追踪子弹>(w).empty());
}

TEST_F(UnitFamiliesTest, AnArcherArrowWeighsTheCarriagesRemainingHealthStrictly) {
  struct Case {
    int hp;      // of 1000
    int affix;   // 900009 crit below 30%, 900007 +50% below 70%
    int expect;  // damage of an attack of 100, no crit roll otherwise
  };
  const Case cases[] = {
      // The archers' wood beats the earth dragon: every blow × 1.1.
      {299, 900009, 165},  // below: a certain crit (crit damage 0.5)
      {300, 900009, 110},  // at the threshold: nothing
      {699, 900007, 165},
      {700, 900007, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.affix << " at " << c.hp);
    龙头* h = test::LaidOutHead(b, {test::CarRow(1000)}, 3);
    车厢* car = h->龙龙车厢.at(0);
    car->cur生命 = c.hp;
    auto* w = Weapon<弓箭手>(9000);
    w->添加词条(Affix(c.affix, 9000, 50, c.affix == 900007 ? 70 : 0));
    if (c.affix == 900009) w->添加词条(Affix(900009, 9000, 30));
    追踪子弹* a = w->发射一把剑(eng::Vec2{0, 0});
    ASSERT_NE(a, nullptr);
    a->攻击 = 100;
    a->暴击 = 0;
    a->暴击伤害 = 0.5f;
    a->子弹打中我(car->All小怪.at(0), car);
    EXPECT_EQ(c.hp - car->cur生命, c.expect);
    EXPECT_EQ(a->攻击, 100) << "the arrow's own numbers come back";
  }
}

TEST_F(UnitFamiliesTest, AnExecutionTakesTheRestAndASplitChildNeverSplitsAgain) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000), test::CarRow(100000)}, 3);
  auto* w = Weapon<弓箭手>(9000);
  w->添加词条(Affix(900010, 9000, 20, 0, 100));  // execute below 20% always
  w->添加词条(Affix(900008, 9000, 50, 100, 2));  // split below 100% into 2 at half damage
  车厢* weak = h->龙龙车厢.at(0);
  车厢* strong = h->龙龙车厢.at(1);
  weak->cur生命 = 150;
  追踪子弹* a = w->发射一把剑(eng::Vec2{0, 0});
  a->攻击 = 10;
  a->子弹打中我(weak->All小怪.at(0), weak);
  EXPECT_LE(weak->cur生命, 0) << "executed";
  const size_t before = Live<追踪子弹>(w).size();
  追踪子弹* b2 = w->发射一把剑(eng::Vec2{0, 0});
  b2->攻击 = 10;
  b2->子弹打中我(strong->All小怪.at(0), strong);
  std::vector<追踪子弹*> children;
  for (追踪子弹* x : Live<追踪子弹>(w))
    if (x->分裂子弹) children.push_back(x);
  ASSERT_EQ(children.size(), 2u) << before;
  EXPECT_EQ(children[0]->攻击, 5);
  const int hp = strong->cur生命;
  children[0]->暴击 = 0;
  children[0]->子弹打中我(strong->All小怪.at(1), strong);
  // The archers' wood beats the earth dragon: ×1.1.
  EXPECT_EQ(hp - strong->cur生命, 5);
  int splitAgain = 0;
  for (追踪子弹* x : Live<追踪子弹>(w))
    if (x->分裂子弹) ++splitAgain;
  EXPECT_EQ(splitAgain, 2) << "a split child never splits";
}

TEST_F(UnitFamiliesTest, AGuardStrikesWithItsDragonsAttackAndItsVanishStrikeDealsWhatItGathered) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  车厢* car = h->龙龙车厢.at(0);
  auto* w = Weapon<护卫>(14000);
  ASSERT_NE(w, nullptr);
  w->龙攻击加成 = 2;
  w->添加词条(Affix(1400006, 14000, 50));
  auto* u = w->创建并初始化子弹<护卫贴身子弹>(护卫::Get子弹路径(), false);
  ASSERT_NE(u, nullptr);
  u->暴击 = 0;
  const int a = static_cast<int>(h->攻击力());
  const int hp = car->cur生命;
  u->子弹打中我(car->All小怪.at(0), car);
  EXPECT_EQ(hp - car->cur生命, a * 2);
  EXPECT_EQ(u->累计伤害, a);
  // A unit that struck nothing vanishes dealing 0.
  auto* idle = w->创建并初始化子弹<护卫贴身子弹>(护卫::Get子弹路径(), false);
  idle->transform().set_position(car->All小怪.at(0)->transform().position());
  const int hp2 = car->cur生命;
  idle->销毁();
  EXPECT_EQ(car->cur生命, hp2);
}

TEST_F(UnitFamiliesTest, WithNoTrainInTheAreaAGuardVolleyStopsAtItsFirstUnit) {
  auto* w = Weapon<护卫>(14000);
  w->固定一次发射数量 = 3;
  w->cur冷却 = w->冷却();
  Frames(2);
  EXPECT_TRUE(Live<护卫贴身子弹>(w).empty()) << "the one unit made vanished at once";
  EXPECT_LT(w->cur冷却, 0.1f) << "and the cooldown starts again";
}

TEST_F(UnitFamiliesTest, ASpiderSlowsACarriageOnceAndAWebAtEveryHit) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  车厢* car = h->龙龙车厢.at(0);
  auto* w = Weapon<蜘蛛花3>(11000);
  ASSERT_NE(w, nullptr);
  w->添加词条(Affix(1100006, 11000, 30, 200));
  w->添加词条(Affix(1100008, 11000, 60, 300, 40));
  蜘蛛人子弹3* s = w->新子弹3带人(false);
  ASSERT_NE(s, nullptr);
  s->子弹打中我(car->All小怪.at(0), car);
  s->子弹打中我(car->All小怪.at(0), car);
  EXPECT_EQ(car->检查Buff("蜘蛛花减速").size(), 1u);
  蛛网* web = w->Get蛛网();
  ASSERT_NE(web, nullptr);
  EXPECT_FLOAT_EQ(web->蛛网减速, 0.4f);
  web->子弹打中我(car->All小怪.at(0), car);
  web->子弹打中我(car->All小怪.at(0), car);
  EXPECT_GE(car->检查Buff("蛛网减速").size(), 1u);
  // A small spider neither throws webs nor spawns another.
  w->添加词条(Affix(1100007, 11000, 60));
  蜘蛛人子弹3* small = w->新子弹3带人(true);
  EXPECT_FALSE(small->产生蛛网);
  const size_t n = Live<蜘蛛人子弹3>(w).size();
  small->减速前往指定地点().Forget();
  Frames(200);
  EXPECT_LE(Live<蜘蛛人子弹3>(w).size(), n);
}

TEST_F(UnitFamiliesTest, ASpiderManWalksInStepsThatHaltWhilePaused) {
  auto* w = Weapon<蜘蛛花3>(11000);
  蜘蛛人子弹3* s = w->新子弹3带人(false);
  s->Set血量(100);
  s->transform().set_position(hero->transform().position());
  s->减速前往指定地点().Forget();
  Frames(2);
  const eng::Vec2 at = s->transform().position();
  eng::Context::Current().time().set_timeScale(0);
  Frames(20);
  EXPECT_FLOAT_EQ((s->transform().position() - at).Length(), 0) << "no walking while paused";
  eng::Context::Current().time().set_timeScale(1);
  Frames(400);
  EXPECT_TRUE(s->播放动画) << "it arrived and showed up";
}

TEST_F(UnitFamiliesTest, TheBodyZonesAreMadeOnceAndFollowTheirOwner) {
  auto* w = Weapon<贴身武器>(12000);
  ASSERT_NE(w, nullptr);
  w->数量 = 2;
  Frames(1);
  Frames(1);
  EXPECT_EQ(w->贴身子弹s.size(), 2u);
  hero->transform().set_position(hero->transform().position() + eng::Vec2{1, 0});
  Frames(1);
  for (auto& z : w->贴身子弹s) EXPECT_FLOAT_EQ((z->transform().position() - hero->transform().position()).Length(), 0);
}

TEST_F(UnitFamiliesTest, ABeastCompanionLivesItsSecondsIsRecycledAndComesBackAlive) {
  test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  auto* w = Weapon<神兽>(15000);
  ASSERT_NE(w, nullptr);
  w->角色存活 = 0.5f;
  w->cur冷却 = w->冷却();
  Frames(2);
  ASSERT_EQ(w->流落在外, 1);
  ASSERT_EQ(b->配角.size(), 1u);
  Player* c = b->配角.front().Get();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->配角);
  ASSERT_EQ(c->装备的武器.size(), 1u);
  EXPECT_NE(dynamic_cast<神兽喷火*>(c->装备的武器.front()), nullptr);
  const float cd = w->cur冷却;
  Frames(20);
  EXPECT_FLOAT_EQ(w->cur冷却, cd) << "no cooldown while the companion lives";
  Frames(20);
  EXPECT_EQ(w->流落在外, 0);
  EXPECT_TRUE(c->装备的武器.empty());
  EXPECT_FALSE(c->gameObject()->activeSelf()) << "back in the pool";
  // The next volley takes it from the pool, alive and armed again.
  w->cur冷却 = w->冷却();
  Frames(2);
  ASSERT_EQ(w->流落在外, 1);
  EXPECT_TRUE(c->gameObject()->activeSelf());
  EXPECT_FALSE(c->死亡状态);
  EXPECT_GT(c->cur生命, 0.4f) << "full life again";
  EXPECT_EQ(c->检查Buff("限时存在").size(), 1u);
  Frames(40);
  EXPECT_EQ(w->流落在外, 0) << "and it dies again";
  // A second recycle logs once and the count stays 0.
  eng::LogCapture log;
  w->回收弓箭手(c);
  EXPECT_TRUE(log.Contains("有重复删除剑"));
  EXPECT_EQ(w->流落在外, 0);
}

TEST_F(UnitFamiliesTest, ABeastWithoutAMuzzleLogsAndBreathesFewerFlames) {
  auto* w = Weapon<神兽>(15000);
  w->cur冷却 = w->冷却();
  Frames(2);
  Player* c = b->配角.front().Get();
  auto* fire = dynamic_cast<神兽喷火*>(c->装备的武器.front());
  ASSERT_NE(fire, nullptr);
  eng::LogCapture log;
  fire->喷火3(1);
  EXPECT_TRUE(log.Contains("枪口数量不够==1"));
  EXPECT_EQ(fire->Get流落在外(), 0);
  fire->喷火3(0);
  EXPECT_EQ(fire->Get流落在外(), 1);
}

TEST_F(UnitFamiliesTest, AnArcherCompanionTakesTheFieldAndARecycleTooManyLogsOnce) {
  auto* w = Weapon<弓箭手>(9000);
  eng::GameObject* g = eng::GameObject::Create("弓箭手配角");
  g->AddComponent<eng::RectTransform>();
  Player* p = g->AddComponent<Player>();
  w->流落在外 = 1;
  std::vector<int> last;
  w->前往战场并开枪(p, last);
  EXPECT_TRUE(last.empty()) << "the cell is not kept";
  EXPECT_FALSE(p->发射子弹);
  Frames(40);
  EXPECT_TRUE(p->发射子弹) << "it fires once it has arrived";
  EXPECT_EQ(p->检查Buff("限时存在").size(), 1u);
  p->受伤(nullptr, 1e9f, 属性::普, false, false);
  EXPECT_EQ(w->流落在外, 0);
  eng::LogCapture log;
  w->回收弓箭手(p);
  EXPECT_TRUE(log.Contains("有重复删除剑"));
  EXPECT_EQ(w->流落在外, 0);
}

TEST_F(UnitFamiliesTest, TheSecondBeastDesignTopsItsUnitsUpAndItsFlamesTakeItsTuning) {
  // It stands in for the beast's id (its rows).
  武器工厂::注册(15000, [] { return std::make_unique<神兽2代>(); });
  auto* w = Weapon<神兽2代>(15000);
  武器工厂::注册(15000, [] { return std::make_unique<神兽>(); });
  ASSERT_NE(w, nullptr);
  Frames(3);
  ASSERT_EQ(Live<神兽带人子弹>(w).size(), 1u) << "topped up to the volley count only";
  w->添加词条(Affix(2400011, 24000, 50));
  EXPECT_EQ(w->Get路径(), "武器/神兽/神兽2代喷火子弹扇形");
  EXPECT_FLOAT_EQ(w->伤害频率, 0.5f);
  神兽带人子弹* unit = Live<神兽带人子弹>(w).front();
  神兽喷火子弹* f = w->发射一把剑(unit);
  ASSERT_NE(f, nullptr);
  EXPECT_FLOAT_EQ(f->攻击间隔, 0.5f * f->cur攻击间隔);
  f->喷火时长 = 100;
  w->反射中 = false;  // no new beast meanwhile
  unit->销毁();
  EXPECT_FALSE(unit->角色存活);
  Frames(120);
  EXPECT_TRUE(f->已经销毁) << "its death takes its flames";
  EXPECT_TRUE(unit->已经销毁);
}

TEST_F(UnitFamiliesTest, ASpiderCompanionsDeathDestroysWhatItsWeaponAttachedAndItComesBack) {
  // The older flower stands in for the spider flower's id (its rows).
  武器工厂::注册(11000, [] { return std::make_unique<蜘蛛花2代>(); });
  auto* w = Weapon<蜘蛛花2代>(11000);
  武器工厂::注册(11000, [] { return std::make_unique<蜘蛛花3>(); });
  ASSERT_NE(w, nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    w->cur冷却 = w->冷却();
    Frames(2);
    ASSERT_EQ(w->流落在外.size(), 1u);
    Player* c = w->流落在外.front();
    EXPECT_FALSE(c->死亡状态);
    ASSERT_EQ(c->装备的武器.size(), 1u);
    auto* spider = dynamic_cast<蜘蛛花*>(c->装备的武器.front());
    ASSERT_NE(spider, nullptr);
    EXPECT_FALSE(spider->小蜘蛛);
    ASSERT_EQ(spider->贴身子弹s().size(), 1u);
    eng::Ref<子弹> attached = spider->贴身子弹s().front();
    EXPECT_EQ(dynamic_cast<蜘蛛花贴身子弹*>(attached.Get())->爷爷, w);
    c->受伤(nullptr, 1e9f, 属性::普, false, false);
    EXPECT_TRUE(c->死亡状态);
    EXPECT_TRUE(attached->已经销毁) << "its attached bullet went with it";
    EXPECT_TRUE(w->流落在外.empty());
    EXPECT_TRUE(c->装备的武器.empty());
    EXPECT_TRUE(c->检查Buff("限时存在").empty());
  }
}

// The breath's walk over long trains placed in this frame, most of their
// blocks far from the companion, lists the very segments, in the same
// order, that the single test over every picture lists: the companion on a
// segment inside a block, with its rectangle's minimum or maximum edge on a
// picture, over a head, far off; with a segment hidden, one left off the
// placement and moved onto the companion by hand, a picture off its
// segment's origin, one segment gone back to the pool and one joined after
// the placement.
TEST_F(UnitFamiliesTest, TheBreathsWalkListsWhatTheSingleTestListsInItsOrder) {
  std::vector<std::shared_ptr<龙车厢Data>> rows;
  for (int k = 0; k < 12; ++k) rows.push_back(test::CarRow(1000000));
  龙头* head = test::LaidOutHead(b, rows, 10);
  龙头* other = test::LaidOutHead(b, rows, 10);
  ASSERT_GT(head->all列车s.size(), 100u);
  auto [c, fire] = FieldBeast();
  ASSERT_NE(fire, nullptr);
  c->发射子弹 = false;  // the test runs the walk
  eng::RectTransform* area = c->rect.Get(c);
  ASSERT_NE(area, nullptr);
  const auto picture = [](小怪列车* s) { return s->动画形象.Get(s)->rectTransform(); };
  // Puts the companion's rectangle at a world point, moved by a share of its
  // size (-0.5: its minimum edges on the point).
  const auto put = [&](eng::Vec2 at, eng::Vec2 share) {
    const auto k = area->GetWorldCorners();
    const eng::Vec2 size = k[2] - k[0];
    const eng::Vec2 pivotOff = c->transform().position() - (k[0] + k[2]) * 0.5f;
    c->transform().set_position(at + pivotOff - eng::Vec2{share.x * size.x, share.y * size.y});
  };
  struct Case {
    const char* what;
    std::function<void()> before;  // ahead of the frame's placement
    std::function<void()> after;   // after it, ahead of the walk
  };
  小怪列车* hidden = head->all列车s[53];
  小怪列车* left = head->all列车s[70];
  小怪列车* shifted = other->all列车s[41];
  const Case cases[] = {
      {"on a segment inside a block", {}, [&] { put(picture(head->all列车s[37])->position(), {0, 0}); }},
      {"minimum edge on a picture", {}, [&] { put(picture(head->all列车s[81])->position(), {-0.5f, 0}); }},
      {"maximum edge on a picture", {}, [&] { put(picture(head->all列车s[81])->position(), {0.5f, 0}); }},
      {"over a head", {}, [&] { put(head->transform().position(), {0, 0}); }},
      {"far off", {}, [&] { put({50000, -40000}, {0, 0}); }},
      {"a hidden segment", [&] { hidden->gameObject()->SetActive(false); },
       [&] { put(picture(hidden)->position(), {0, 0}); }},
      {"left off the placement, moved by hand",
       [&] { left->Index = left->curIndex = 1e9f; },
       [&] {
         left->transform().set_position(picture(head->all列车s[5])->position() + eng::Vec2{3, 2});
         put(picture(head->all列车s[5])->position(), {0, 0});
       }},
      {"a picture off its segment's origin",
       [&] { shifted->动画形象.Get(shifted)->transform().set_localPosition({0, 400}); },
       [&] { put(picture(shifted)->position(), {0, 0}); }},
      {"a segment gone back",
       {},
       [&] {
         小怪列车* s = other->all列车s[30];
         put(picture(s)->position(), {0, 0});
         other->all列车s.erase(other->all列车s.begin() + 30);
         s->回收();
       }},
      {"a segment joined after the placement",
       {},
       [&] {
         小怪列车* s = b->Get小怪列车(other, 0, false);
         ASSERT_NE(s, nullptr);
         s->transform().set_position(picture(other->all列车s[12])->position());
         other->all列车s.push_back(s);
         put(picture(other->all列车s[12])->position(), {0, 0});
       }},
  };
  int listed = 0;
  for (const Case& k : cases) {
    if (k.before) k.before();
    Frames(1);
    head->更新坐标();
    other->更新坐标();
    const int64_t frame = eng::Context::Current().time().frameCount();
    EXPECT_TRUE(head->列车块.当前(head->all列车s, frame)) << k.what << ": the blocks hold for the walk";
    k.after();
    listed += WalkListsSingle(fire, area, k.what);
  }
  EXPECT_GE(listed, 7) << "most cases find segments";
}

// A frame after the placement, the heads held still: the walk over the
// runs the last placement left lists what the single test lists, in its
// order, with nothing changed, with a hit's flash growing segments (their
// runs still hold), and with a segment moved by hand, a picture moved off
// its origin, a segment swapped for another in mid-run, a segment taken under
// another carriage at the same local position, a carriage moved (of the runs
// the placement left whole, those of the changed segments no longer hold;
// the others do).
TEST_F(UnitFamiliesTest, TheBreathsWalkOverHeadsHeldStillListsWhatTheSingleTestLists) {
  std::vector<std::shared_ptr<龙车厢Data>> rows;
  for (int k = 0; k < 12; ++k) rows.push_back(test::CarRow(1000000));
  // On roads of their own, so the placement really places the segments and
  // their runs can be passed over.
  eng::GameObject* roads = b->路径节点.Get(b);
  龙头* head = test::LaidOutHead(b, rows, 10, 2, Path({{{1, 5}}, {{4001, 5}, 路径事件::全终点}}, roads));
  龙头* other = test::LaidOutHead(b, rows, 10, 2, Path({{{1, -395}}, {{4001, -395}, 路径事件::全终点}}, roads));
  ASSERT_GT(head->all列车s.size(), 100u);
  // Held still: only the test's own placement calls place them.
  head->开始移动 = other->开始移动 = false;
  auto [c, fire] = FieldBeast();
  ASSERT_NE(fire, nullptr);
  c->发射子弹 = false;  // the test runs the walk
  eng::RectTransform* area = c->rect.Get(c);
  ASSERT_NE(area, nullptr);
  const auto picture = [](小怪列车* s) { return s->动画形象.Get(s)->rectTransform(); };
  const auto put = [&](eng::Vec2 at) {
    const auto k = area->GetWorldCorners();
    c->transform().set_position(at + c->transform().position() - (k[0] + k[2]) * 0.5f);
  };
  // The run of a head's segment i.
  const auto runOf = [](龙头* h, size_t i) -> const 列车块界::块* {
    for (const 列车块界::块& k : h->列车块.全部())
      if (i >= k.start && i < k.start + k.count) return &k;
    return nullptr;
  };
  struct Case {
    const char* what;
    std::function<void()> change;  // after the held frame, ahead of the walk
    龙头* changed;                 // whose segment 'at' no longer holds its run (null: every run holds)
    size_t at;
  };
  const Case cases[] = {
      {"nothing changed", [&] { put(picture(head->all列车s[37])->position()); }, nullptr, 0},
      {"a hit's flash grows segments",
       [&] {
         for (size_t i = 30; i < 50; ++i) head->all列车s[i]->设大小(1.3f, 1.6f);
         put(picture(head->all列车s[44])->position());
       },
       nullptr, 0},
      {"a segment moved by hand onto the companion",
       [&] {
         put(picture(head->all列车s[15])->position());
         head->all列车s[95]->transform().set_position(picture(head->all列车s[15])->position() + eng::Vec2{2, 1});
       },
       head, 95},
      {"a picture moved off its origin onto the companion",
       [&] {
         put(picture(head->all列车s[64])->position());
         picture(other->all列车s[63])->transform().set_position(picture(head->all列车s[64])->position());
       },
       other, 63},
      {"a segment swapped for another in mid-run",
       [&] {
         小怪列车* gone = other->all列车s[34];
         小怪列车* s = b->Get小怪列车(other, 0, false);
         ASSERT_NE(s, nullptr);
         s->transform().set_position(picture(other->all列车s[104])->position());
         put(picture(other->all列车s[104])->position());
         other->all列车s[34] = s;
         gone->回收();
       },
       other, 34},
      {"a segment taken under another carriage at its local position",
       [&] {
         eng::GameObject* seg = head->all列车s[86]->gameObject();
         eng::GameObject* near = head->all列车s[5]->gameObject()->parent();
         ASSERT_NE(seg->parent(), near);
         const eng::Vec2 local = seg->transform().localPosition();
         seg->SetParent(near, false);
         seg->transform().set_localPosition(local);
         put(picture(head->all列车s[86])->position());
       },
       head, 86},
      {"a carriage moved onto the companion",
       [&] {
         put(picture(head->all列车s[25])->position());
         eng::GameObject* car = other->all列车s[115]->gameObject()->parent();
         car->transform().set_position(car->transform().position() + picture(head->all列车s[25])->position() -
                                       picture(other->all列车s[115])->position());
       },
       nullptr, 0},
  };
  int listed = 0;
  // Runs the held walk may pass over when far from the companion.
  int passable = 0;
  for (const Case& k : cases) {
    Frames(1);
    head->更新坐标();
    other->更新坐标();
    Frames(1);
    const int64_t frame = eng::Context::Current().time().frameCount();
    for (龙头* h : {head, other}) {
      ASSERT_FALSE(h->列车块.当前(h->all列车s, frame)) << k.what << ": the heads placed nothing this frame";
      ASSERT_TRUE(h->列车块.覆盖(h->all列车s)) << k.what;
    }
    k.change();
    listed += WalkListsSingle(fire, area, k.what);
    for (龙头* h : {head, other})
      for (const 列车块界::块& run : h->列车块.全部()) {
        if (!run.可用) continue;
        const bool changed = h == k.changed && &run == runOf(h, k.at);
        EXPECT_EQ(h->列车块.未动(run, h->all列车s), !changed) << k.what << ": the run from " << run.start;
        passable += !changed && 列车块界::可跳(run, h->all列车s);
      }
  }
  EXPECT_EQ(listed, static_cast<int>(std::size(cases))) << "every case finds segments";
  EXPECT_GT(passable, 0) << "the placed runs are usable, so the held walk passes over the far ones";
}

TEST_F(UnitFamiliesTest, ABeastsRangeProbeListsWhatOverlapsItsRangeAndRidesWithItsCompanion) {
  龙头* head = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  auto [c, fire] = FieldBeast();
  ASSERT_NE(fire, nullptr);
  fire->随机移动范围 = 1;
  神兽监听子弹* probe = fire->创建监听子弹();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->专属, fire);
  EXPECT_FLOAT_EQ(fire->随机移动范围, probe->随机移动范围) << "the breath drifts as far as its probe says";
  EXPECT_GT(probe->范围大小, 0);
  const auto half = [](eng::RectTransform* r) {
    auto k = r->GetWorldCorners();
    return (k[2].x - k[0].x) / 2;
  };
  const float range = half(probe->范围.Get(probe)), body = half(c->rect.Get(c));
  ASSERT_GT(range, body) << "the probe reaches farther than the companion's rectangle";
  小怪列车* s = head->all列车s.front();
  eng::Image* look = s->动画形象.Get(s);
  const eng::Vec2 at = look->transform().position();
  const float picture = half(look->rectTransform());
  ASSERT_GT(picture, 0);
  // The train's centre lies outside the range, but its picture overlaps it.
  fire->监听列车.clear();
  c->transform().set_position(at + eng::Vec2{range + picture / 2, 0});
  c->发射子弹 = false;  // hold the breath and its walk: only the probe works
  Frames(1);
  EXPECT_FLOAT_EQ((probe->transform().position() - c->transform().position()).Length(), 0) << "it rides along";
  EXPECT_EQ(std::count_if(fire->监听列车.begin(), fire->监听列车.end(),
                          [s](const eng::Ref<小怪列车>& r) { return r.Get() == s; }),
            1);
  Frames(3);
  EXPECT_EQ(std::count_if(fire->监听列车.begin(), fire->监听列车.end(),
                          [s](const eng::Ref<小怪列车>& r) { return r.Get() == s; }),
            1)
      << "listed once while it stays";
  c->transform().set_position(at + eng::Vec2{range * 10, 0});
  Frames(1);
  EXPECT_TRUE(std::none_of(fire->监听列车.begin(), fire->监听列车.end(),
                           [s](const eng::Ref<小怪列车>& r) { return r.Get() == s; }));
  EXPECT_FALSE(fire->监听龙头);
  // The probe rides as a bullet of the breath without holding the next one.
  c->transform().set_position(at);
  c->发射子弹 = true;
  fire->cur冷却 = fire->冷却();
  Frames(3);
  EXPECT_TRUE(std::any_of(fire->贴身子弹s().begin(), fire->贴身子弹s().end(),
                          [](const eng::Ref<子弹>& r) { return dynamic_cast<神兽喷火子弹*>(r.Get()) != nullptr; }))
      << "it breathed with the probe out";
  // The companion's death ends the probe too.
  c->受伤(nullptr, 1e9f, 属性::普, false, false);
  Frames(1);
  EXPECT_TRUE(probe->已经销毁);
}

TEST_F(UnitFamiliesTest, TheSecondBeastDesignsCompanionsEnterFromASideAndComeBackAliveFromThePool) {
  武器工厂::注册(15000, [] { return std::make_unique<神兽2代>(); });
  auto* w = Weapon<神兽2代>(15000);
  武器工厂::注册(15000, [] { return std::make_unique<神兽>(); });
  ASSERT_NE(w, nullptr);
  w->反射中 = false;  // no beast units: only the companion form
  w->角色存活 = 0.5f;
  w->火焰数量 = 2;
  Player* first = nullptr;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    b->配角.clear();
    w->开局2把剑(1).Forget();
    Frames(1);
    ASSERT_EQ(b->配角.size(), 1u);
    Player* c = b->配角.front().Get();
    ASSERT_NE(c, nullptr);
    if (round == 0) first = c;
    EXPECT_EQ(c, first) << "the second volley takes it from the pool";
    EXPECT_FALSE(c->死亡状态);
    EXPECT_TRUE(c->发射子弹);
    // A lone companion starts from the left, facing right, just off screen.
    EXPECT_FLOAT_EQ(c->transform().localScale().x, 1);
    EXPECT_LT(c->transform().localPosition().x, -eng::Screen::width() / 2);
    ASSERT_EQ(c->装备的武器.size(), 1u);
    auto* fire = dynamic_cast<神兽喷火*>(c->装备的武器.front());
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->爷爷武器, w);
    EXPECT_EQ(fire->火焰数量, 2) << "its breath takes this design's tuning";
    eng::LogCapture log;
    fire->喷火3(0);
    EXPECT_FALSE(log.Contains("枪口数量不够")) << "the muzzle sits under the beast's picture";
    EXPECT_EQ(fire->Get流落在外(), 1);
    auto life = c->检查Buff("限时存在");
    ASSERT_EQ(life.size(), 1u);
    EXPECT_FLOAT_EQ(std::dynamic_pointer_cast<时间扣血Buff>(life.front())->保险, w->角色存活 + 2);
    // It slides its beast in, then goes on.
    bool entered = false;
    w->移动出现(c, [&entered] { entered = true; });
    eng::GameObject* beast = c->gameObject()->FindChild("神兽");
    ASSERT_NE(beast, nullptr);
    Frames(90);
    EXPECT_TRUE(entered);
    // The life drain ended it: weapons gone, back in the pool.
    EXPECT_TRUE(c->装备的武器.empty());
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(beast->transform().localPosition().x, 600);
  }
}

TEST_F(UnitFamiliesTest, TheSpiderFlowersCompanionsCarryTheSpiderWeaponWhoseBulletsSkipTheMissingGrandparent) {
  龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
  车厢* car = h->龙龙车厢.at(0);
  auto* w = Weapon<蜘蛛花3>(11000);
  ASSERT_NE(w, nullptr);
  // Its affixes are this weapon's: under it the companion's bullets have no
  // older flower to read them from, and skip them.
  w->添加词条(Affix(1100006, 11000, 30, 200));
  w->添加词条(Affix(1100007, 11000, 60));
  w->添加词条(Affix(1100005, 11000, 50));
  w->角色存活 = 100;
  struct Case {
    bool small;
    int id;
  };
  for (const Case k : {Case{false, 31}, Case{true, 32}}) {
    SCOPED_TRACE(k.id);
    const eng::Vec2 at = hero->transform().position() + eng::Vec2{1, 1};
    Player* c = w->新配角(k.small, at);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(std::count(w->流落在外.begin(), w->流落在外.end(), c), 1);
    EXPECT_FLOAT_EQ((c->transform().position() - at).Length(), 0);
    ASSERT_EQ(c->装备的武器.size(), 1u);
    auto* spider = dynamic_cast<蜘蛛花*>(c->装备的武器.front());
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ(static_cast<int>(spider->ID), k.id);
    EXPECT_EQ(spider->小蜘蛛, k.small);
    EXPECT_EQ(spider->爷爷武器, w);
    w->前往战场并开枪(c);
    EXPECT_TRUE(c->发射子弹);
    EXPECT_FLOAT_EQ((c->transform().position() - hero->transform().position()).Length(), 0);
    ASSERT_EQ(c->检查Buff("限时存在").size(), 1u);
    ASSERT_EQ(spider->贴身子弹s().size(), 1u);
    eng::Ref<子弹> attached = spider->贴身子弹s().front();
    auto* bullet = dynamic_cast<蜘蛛花贴身子弹*>(attached.Get());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->爷爷, nullptr);
    EXPECT_GE(w->Get流落在外(), 1) << "the attached bullet counts among the flower's";
    eng::LogCapture log;
    const size_t out = w->流落在外.size();
    Frames(30);
    bullet->子弹打中我(car->All小怪.at(0), car);
    Frames(5);
    EXPECT_TRUE(car->检查Buff("蜘蛛花减速").empty()) << "no grandparent to slow by";
    EXPECT_EQ(w->流落在外.size(), out) << "no grandparent to spawn a small spider";
    EXPECT_FLOAT_EQ(c->transform().localScale().x, 1) << "nor to grow by";
    for (const auto& [level, line] : log.Entries()) EXPECT_NE(level, eng::LogLevel::Error) << line;
    c->受伤(nullptr, 1e9f, 属性::普, false, false);
    EXPECT_TRUE(attached->已经销毁) << "its death takes the attached bullet";
    EXPECT_TRUE(c->装备的武器.empty());
    EXPECT_EQ(std::count(w->流落在外.begin(), w->流落在外.end(), c), 0);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    eng::LogCapture again;
    w->回收弓箭手(c);
    EXPECT_TRUE(again.Contains("有重复删除剑"));
  }
}

}  // namespace
