/*
 * Checks the falling stars of weapon 33000 and its dungeon variant 52: their affixes, fall and
 * impact, landing points, cooldowns, burns, and the fire columns and fireballs they leave. Most
 * tests create a star through the weapon and then either start its fall with 开始坠落 and run Frames,
 * or call 子弹打中我 directly to get one hit at a known moment. A star carries its landing point in 目的,
 * and what it leaves behind appears there. Hits feed back into the weapon too, since a blue star
 * can switch on the shorter cooldown that the normal stars then use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "battle/buff/火焰Buff.h"
#include "battle/weapon/武器工厂.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/副本坠星杵.h"
#include "weapons/families1/坠星杵.h"
#include "weapons/families1/坠星杵子弹.h"
#include "weapons/families1/坠星火柱.h"
#include "weapons/families1/坠星火球.h"

namespace {

constexpr const char* k黑炎 = "坠星黑炎";

class FallingStarTest : public test::StrikeFamilyTest {
 protected:
  // The angle sits on the skeleton child and not on the star, so the trail can turn while the
  // star's own transform keeps its heading.
  static float SkeletonAngle(坠星杵子弹* s) { return s->骨骼动画2D.Get(s)->transform().localRotation(); }
  static bool TriggerOn(坠星杵子弹* s) { return s->范围.Get(s)->enabled(); }
  static std::string Anim(坠星杵子弹* s) { return s->骨骼动画2D.Get(s)->AnimationName(); }
  // Counts the live bullets of one type that belong to this weapon.
  template <class T>
  static int Count(Base武器* w) {
    return static_cast<int>(Live<T>(w).size());
  }
};

TEST_F(FallingStarTest, TheAffixesChangeWhatTheySay) {
  auto* w = Weapon<坠星杵>(33000, false);
  ASSERT_NE(w, nullptr);
  struct Case {
    int id;
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {3300000, [&] { return w->蓝星伤害 == 1.5f; }},
      {3300003, [&] { return w->词条(词条枚举::真气暴击) == 10 && w->词条(词条枚举::真气暴击伤害) == 50; }},
      {3300004,
       [&] { return w->发射蓝星 && w->蓝星减冷却幅度 == 0.3f && w->蓝星减冷却时间 == 3.f && w->蓝星减冷却概率 == 0.3f; }},
      {3300005, [&] { return w->发射紫星 && w->紫星伤害 == 2.f; }},
      {3300006, [&] { return w->发射黑星 && w->黑星伤害 == 1.2f && w->黑星灼烧伤害 == 0.3f && w->黑星灼烧间隔 == 0.5f; }},
      {3300007, [&] { return w->产生火柱 && w->火柱伤害 == 0.5f && w->产生火柱时间 == 2.f; }},
      {3300008, [&] { return w->产生火球 && w->火球伤害 == 0.6f && w->火球存在时间 == 3.f; }},
  };
  // The rows are added one after another to the same weapon, so effects pile up; each check
  // therefore reads just the fields its own row sets.
  for (const Case& c : cases) {
    w->添加词条(Row(c.id));
    EXPECT_TRUE(c.holds()) << c.id;
  }
  auto* d = Weapon<副本坠星杵>(52, false);
  ASSERT_NE(d, nullptr);
  d->添加词条(Row(5205));
  EXPECT_TRUE(d->副本灼烧);
  // The dungeon weapon keeps its burn values in the same fields as the black star's, though the
  // burn itself is switched on by 副本灼烧.
  EXPECT_FLOAT_EQ(d->黑星灼烧伤害, 0.3f);
  EXPECT_FLOAT_EQ(d->黑星灼烧间隔, 0.5f);
  EXPECT_EQ(d->Get子弹路径(), "武器/坠星杵/副本坠星杵子弹");
}

// Each kind falls from its landing point + 偏移 with its hit area off and its
// trail turned back toward the start, then strikes with its own impact
// animation and goes when that has played.
TEST_F(FallingStarTest, EachKindFallsFromTheUpperRightThenStrikesAndGoes) {
  auto* w = Weapon<坠星杵>(33000, false);
  // Set by hand because no affix is learnt here; they have to agree with the factor column of the
  // table below.
  w->蓝星伤害 = 1.5f;
  w->紫星伤害 = 2;
  w->黑星伤害 = 1.2f;
  struct Case {
    // Kept as a function so that the star is fired when its row is reached, after the previous
    // star has gone.
    std::function<坠星杵子弹*()> drop;
    坠星类型 type;
    const char* path;
    const char* falling;
    const char* impact;
    float factor;
  };
  const Case cases[] = {
      {[&] { return w->发射一把剑(w->Get子弹路径(), 坠星类型::普通, 1); }, 坠星类型::普通, "武器/坠星杵/坠星杵子弹",
       "yan_xing", "shou_j", 1},
      {[&] { return w->发射蓝星子弹(); }, 坠星类型::蓝星, "武器/坠星杵/蓝星", "lan_yan_xing", "lan_shou_ji", 1.5f},
      {[&] { return w->发射紫星子弹(); }, 坠星类型::紫星, "武器/坠星杵/紫星", "zi_yan_xing", "zi_shou_ji", 2},
      {[&] { return w->发射黑星子弹(); }, 坠星类型::黑星, "武器/坠星杵/黑星", "hei_yan_xing", "hei_shou_ji", 1.2f},
  };
  for (const Case& c : cases) {
    坠星杵子弹* s = c.drop();
    ASSERT_NE(s, nullptr) << c.path;
    EXPECT_EQ(s->gameObject()->name(), c.path);
    EXPECT_EQ(s->type, c.type);
    EXPECT_EQ(s->攻击, static_cast<int>(static_cast<float>(w->攻击力) * c.factor)) << c.path;
    EXPECT_EQ(s->暴击 >= 1, c.type == 坠星类型::紫星) << "only the purple star is always critical";
    const eng::Vec2 target{0.5f, -1};
    // Gives a fixed target in place of the one the weapon chose, so that the start and the end of
    // the fall can be calculated.
    s->开始坠落(target);
    const eng::Vec2 start = target + s->偏移;
    EXPECT_NEAR(s->transform().position().x, start.x, 1e-3);
    EXPECT_NEAR(s->transform().position().y, start.y, 1e-3);
    // The angle is taken from the target toward the start, so the trail points back up the path
    // while the star moves down it.
    EXPECT_FLOAT_EQ(SkeletonAngle(s), Common::朝向目标的角度(start, target));
    EXPECT_FALSE(TriggerOn(s));
    EXPECT_EQ(Anim(s), c.falling);
    // One frame more than the fall takes, so the landing has been handled but the 0.4 second
    // impact is still playing.
    Frames(Sec(s->坠落时间) + 1);
    EXPECT_NEAR(s->transform().position().x, target.x, 1e-3);
    EXPECT_NEAR(s->transform().position().y, target.y, 1e-3);
    EXPECT_TRUE(TriggerOn(s)) << "strikes where it lands";
    EXPECT_FLOAT_EQ(SkeletonAngle(s), s->无角度);
    EXPECT_EQ(Anim(s), c.impact);
    EXPECT_FALSE(s->已经销毁);
    Frames(Sec(0.4f) + 2);
    EXPECT_TRUE(s->已经销毁) << "gone when its impact has played";
  }
}

TEST_F(FallingStarTest, AStarLandsOnAnOnScreenSegmentElseOnARandomPointOfItsLayer) {
  auto* w = Weapon<坠星杵>(33000, false);
  auto* layer = w->子弹层级->gameObject()->GetComponent<eng::RectTransform>();
  for (int i = 0; i < 10; ++i) {
    坠星杵子弹* s = w->发射一把剑(w->Get子弹路径(), 坠星类型::普通, 1);
    // Corner 0 holds the smallest x and y and corner 2 the largest, so these two are enough to
    // bound the layer.
    auto corners = layer->GetWorldCorners();
    EXPECT_GE(s->目的.x, corners[0].x);
    EXPECT_LE(s->目的.x, corners[2].x);
    EXPECT_GE(s->目的.y, corners[0].y);
    EXPECT_LE(s->目的.y, corners[2].y);
    s->销毁();
  }
  龙头* head = Dragon({100000, 100000});
  std::vector<eng::Vec2> onScreen;
  // Only segments whose picture overlaps the layer are possible targets; the others would let a
  // star land out of sight.
  for (小怪列车* seg : head->all列车s)
    if (eng::Image* look = seg->动画形象.Get(seg); look && Common::是否在Image范围内(*look->rectTransform(), *layer))
      onScreen.push_back(seg->transform().position());
  ASSERT_FALSE(onScreen.empty());
  // The segment is picked at random, so the draw is repeated ten times.
  for (int i = 0; i < 10; ++i) {
    坠星杵子弹* s = w->发射一把剑(w->Get子弹路径(), 坠星类型::普通, 1);
    bool onOne = false;
    for (eng::Vec2 p : onScreen) onOne = onOne || (std::abs(p.x - s->目的.x) < 1e-3f && std::abs(p.y - s->目的.y) < 1e-3f);
    EXPECT_TRUE(onOne) << i;
    s->销毁();
  }
}

// The normal cooldown waits while a normal star is alive: with one star a
// volley the period is cooldown + fall + impact, the blue reduction
// shortening only the cooldown part; the special stars keep the full one.
TEST_F(FallingStarTest, EachKindsCooldownRunsOnlyWhileNoStarOfItsKindIsAlive) {
  struct Case {
    bool reduced;
    float cut;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 0.3f}}) {
    hero->移除全部武器();
    // The shot log belongs to the fixture and outlives the first case, whose frames would
    // otherwise be read as this one's.
    shots.clear();
    auto* w = Weapon<坠星杵>(33000);
    w->发射紫星 = true;
    w->紫星伤害 = 1;
    w->蓝星减冷却幅度 = c.cut;
    w->启动蓝星减冷却 = c.reduced;
    // Much longer than the run, so the reduction cannot lapse halfway and mix two periods.
    w->蓝星减冷却时间 = 100;
    // With a cut of 0.3, a cooldown of 2 would become 1.4.
    EXPECT_FLOAT_EQ(w->坠星冷却(), w->冷却() * (1 - c.cut));
    // 0.5 seconds of fall and 0.4 of impact: the time during which a star blocks the cooldown of
    // its own kind.
    const float life = 0.5f + 0.4f;
    // A star that stays alive is logged again every sixth frame, so just the first entry marks a
    // birth, and it is the only one used.
    std::vector<int> purple;
    int frame = 0;
    // Long enough for two full periods even without the reduction, plus ten spare frames.
    for (; frame < Sec(2 * (life + w->冷却())) + 10; ++frame) {
      Frames(1);
      for (auto* s : Live<坠星杵子弹>(w))
        if (s->type == 坠星类型::紫星 && (purple.empty() || purple.back() < frame - 5)) purple.push_back(frame);
    }
    const auto f = ShotFrames();
    ASSERT_GE(f.size(), 2u);
    // The cut is applied to the cooldown part alone; the star's life of 0.9 seconds enters the
    // period in full.
    EXPECT_NEAR(f[1] - f[0], Sec(life) + Sec(w->冷却() * (1 - c.cut)), 3) << c.reduced;
    ASSERT_GE(purple.size(), 1u);
    EXPECT_NEAR(purple[0], Sec(w->冷却()), 3) << "the purple star keeps the full cooldown";
  }
}

TEST_F(FallingStarTest, ABlueStarHitMayStartTheReductionWhichEndsAfterItsTime) {
  auto* w = Weapon<坠星杵>(33000);
  w->发射完毕 = false;  // no normal stars in the way
  w->cur冷却 = 0;
  // Chances of 0 and 1 take the luck out of the roll, so both outcomes can be checked exactly.
  w->蓝星减冷却概率 = 0;
  w->蓝星减冷却();
  EXPECT_FALSE(w->启动蓝星减冷却);
  w->蓝星减冷却概率 = 1;
  w->蓝星减冷却时间 = 0.5f;
  w->蓝星减冷却();
  EXPECT_TRUE(w->启动蓝星减冷却);
  Frames(Sec(0.5f) + 2);
  EXPECT_FALSE(w->启动蓝星减冷却);
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢.at(0);
  坠星杵子弹* s = w->发射蓝星子弹();
  s->子弹打中我(car->All小怪.at(0), car);
  // The flag was seen to be off just before, so this hit alone has switched it on again.
  EXPECT_TRUE(w->启动蓝星减冷却) << "a blue star's hit rolled";
}

TEST_F(FallingStarTest, ABlackStarBurnsOnceAndRefreshesItsBurnWithTheElementAdjustedDamage) {
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Weapon<坠星杵>(33000, false);
  w->添加词条(Row(3300006));
  坠星杵子弹* s = w->发射黑星子弹();
  // With the affix's factor of 0.3 this gives a burn of 30, a whole number free of rounding.
  s->攻击 = 100;
  s->子弹打中我(car->All小怪.at(0), car);
  auto burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  EXPECT_EQ(burns[0]->buff名, k黑炎);
  EXPECT_EQ(burns[0]->伤害, 30);
  EXPECT_FLOAT_EQ(burns[0]->间隔伤害, 0.5f);
  EXPECT_FLOAT_EQ(burns[0]->持续几秒, s->灼烧时间);
  int k = 0;
  // Works out the expected refresh and writes the element relation into k. The first burn carried
  // the plain 30, whereas a refresh stores the adjusted damage together with that relation.
  const int d = s->检查属性克制(30, car, k);
  s->子弹打中我(car->All小怪.at(0), car);
  auto again = car->检查Buff<火焰Buff>();
  ASSERT_EQ(again.size(), 1u);
  // The same object as before, so the burn was changed in place.
  EXPECT_EQ(again[0], burns[0]) << "refreshed, not added";
  EXPECT_EQ(again[0]->伤害, d);
  EXPECT_EQ(again[0]->克制, k);
  // A dead carriage is never set burning.
  car->清除所有buff();
  // The old burn is cleared first, so any burn found after the call below would have to be a new
  // one.
  car->cur生命 = 0;
  s->灼烧(car, false);
  EXPECT_TRUE(car->检查Buff<火焰Buff>().empty());
}

TEST_F(FallingStarTest, EveryCarriageAStarHitsLeavesAColumnAndAFireballAtItsLandingPoint) {
  龙头* head = Dragon({100000, 100000});
  auto* w = Weapon<坠星杵>(33000, false);
  w->添加词条(Row(3300007));
  w->添加词条(Row(3300008));
  w->产生火柱时间 = 0.5f;
  w->火球存在时间 = 1;
  坠星杵子弹* s = w->发射一把剑(w->Get子弹路径(), 坠星类型::普通, 1);
  // Differs from where the star itself is at this moment, which shows that columns and fireballs
  // are placed at 目的.
  s->目的 = {1, 2};
  for (车厢* car : head->龙龙车厢) s->子弹打中我(car->All小怪.at(0), car);
  s->销毁();  // its own landing would strike again
  auto columns = Live<坠星火柱>(w);
  auto balls = Live<坠星火球>(w);
  // One for each carriage hit, although both hits came from the same star.
  ASSERT_EQ(columns.size(), 2u);
  ASSERT_EQ(balls.size(), 2u);
  for (auto* c : columns) {
    EXPECT_NEAR(c->transform().position().x, 1, 1e-3);
    EXPECT_NEAR(c->transform().position().y, 2, 1e-3);
    EXPECT_TRUE(c->开始);
    EXPECT_FLOAT_EQ(c->火柱时间, 0.5f);
    EXPECT_EQ(c->攻击, static_cast<int>(static_cast<float>(w->攻击力) * 0.5f));
  }
  for (auto* b : balls) {
    EXPECT_NEAR(b->transform().position().y, 2, 1e-3);
    EXPECT_FLOAT_EQ(b->呆多久, 1);
    EXPECT_EQ(b->攻击, static_cast<int>(static_cast<float>(w->攻击力) * 0.6f));
  }
  // The columns end after 0.5 seconds and the fireballs after 1, so at this point only the
  // fireballs are left.
  Frames(Sec(0.5f) + 2);
  EXPECT_EQ(Count<坠星火柱>(w), 0);
  EXPECT_EQ(Count<坠星火球>(w), 2);
  Frames(Sec(0.5f) + 2);
  EXPECT_EQ(Count<坠星火球>(w), 0);
}

TEST_F(FallingStarTest, ADungeonStarOnlyBurnsAndOnlyOnceLearnt) {
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Weapon<副本坠星杵>(52, false);
  // Everything an ordinary star could trigger is switched on, so its absence below is due to the
  // dungeon star and not to missing settings.
  w->产生火柱 = w->产生火球 = true;
  w->蓝星减冷却概率 = 1;
  w->黑星灼烧伤害 = 0.5f;
  w->黑星灼烧间隔 = 0.5f;
  坠星杵子弹* s = w->发射一把剑(w->Get子弹路径(), 坠星类型::普通, 1);
  ASSERT_TRUE(s->副本子弹);
  const int hp = car->cur生命;
  s->子弹打中我(car->All小怪.at(0), car);
  EXPECT_LT(car->cur生命, hp) << "it strikes";
  EXPECT_TRUE(car->检查Buff<火焰Buff>().empty()) << "no burn before it is learnt";
  EXPECT_EQ(Count<坠星火柱>(w) + Count<坠星火球>(w), 0);
  EXPECT_FALSE(w->启动蓝星减冷却);
  w->添加词条(Row(5205));
  // The row has just replaced the factor of 0.5 set above by 0.3, so the base burn is 30.
  s->攻击 = 100;
  s->子弹打中我(car->All小怪.at(0), car);
  auto first = car->检查Buff<火焰Buff>();
  ASSERT_EQ(first.size(), 1u);
  int k = 0;
  // Here the element adjustment already applies to the first burn, unlike the black star's, which
  // starts with the plain value.
  EXPECT_EQ(first[0]->伤害, s->检查属性克制(30, car, k));
  EXPECT_EQ(first[0]->克制, k);
  s->子弹打中我(car->All小怪.at(0), car);
  auto second = car->检查Buff<火焰Buff>();
  ASSERT_EQ(second.size(), 1u) << "the carriage keeps one burn of the name";
  // The carriage still holds one burn, but it is a different object: the new one took the place of
  // the old.
  EXPECT_NE(second[0], first[0]) << "every hit adds a new burn";
  EXPECT_EQ(Count<坠星火柱>(w) + Count<坠星火球>(w), 0) << "never columns or fireballs";
}

TEST_F(FallingStarTest, AStarThatLandsOnACarriageHitsItThroughTheTriggerStep) {
  龙头* head = Dragon({100000});
  车厢* car = head->龙龙车厢.at(0);
  auto* w = Weapon<坠星杵>(33000, false);
  w->添加词条(Row(3300007));
  坠星杵子弹* s = w->发射一把剑(w->Get子弹路径(), 坠星类型::普通, 1);
  const int hp = car->cur生命;
  s->开始坠落(car->All小怪.at(0)->transform().position());
  // Stops two frames before the landing; the five frames after the check then reach three frames
  // past it, enough for the trigger step to report the contact.
  Frames(Sec(s->坠落时间) - 2);
  EXPECT_EQ(car->cur生命, hp) << "nothing is hit during the fall";
  Frames(5);
  EXPECT_LT(car->cur生命, hp);
  EXPECT_GE(Count<坠星火柱>(w), 1);
}

// Fire columns and fireballs that outlive their weapon (sealed, disarmed,
// the weapon gone) go back to the pool at once and hurt nothing more.
TEST_F(FallingStarTest, ColumnsAndFireballsThatOutliveTheirWeaponGoBackAndStopHurting) {
  // Four ways for a weapon to stop working while its column and fireball are still in the field.
  enum class How { 封印, 限时封印, 解除, 销毁武器 };
  for (How how : {How::封印, How::限时封印, How::解除, How::销毁武器}) {
    hero->移除全部武器();
    龙头* head = Dragon({100000});
    车厢* car = head->龙龙车厢.at(0);
    std::unique_ptr<Base武器> own;
    坠星杵* w = nullptr;
    // Destroying the weapon needs an owner the test can reset, so here it is created by the
    // factory and initialised by hand instead of being given to the hero.
    if (how == How::销毁武器) {
      own = 武器工厂::创建(33000);
      w = dynamic_cast<坠星杵*>(own.get());
      w->Init(hero, 33000);
    } else {
      w = Weapon<坠星杵>(33000, false);
    }
    w->火柱伤害 = w->火球伤害 = 1;
    w->火球存在时间 = 100;
    坠星火柱* c = w->产生火柱子弹();
    // Both lifetimes are set to 100, so neither bullet can end by itself during the few frames run
    // here.
    c->出生动画(100);
    坠星火球* b = w->发射火球子弹();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(b, nullptr);
    Frames(1);
    ASSERT_FALSE(c->已经销毁);
    ASSERT_FALSE(b->已经销毁);
    switch (how) {
      case How::封印:
        battle->封印武器[w] = -1;
        break;
      case How::限时封印:
        battle->封印武器[w] = 3;
        break;
      case How::解除:
        w->解除武器();
        break;
      case How::销毁武器:
        // From here on w points to a destroyed object, so the rest of the round works through the
        // column, the fireball and the carriage.
        own.reset();
        break;
    }
    const int hp = car->cur生命;
    // Called before another frame runs, while both bullets still exist, so the hit itself has to
    // refuse the damage.
    c->子弹打中我(car->All小怪.at(0), car);
    b->子弹打中我(car->All小怪.at(0), car);
    EXPECT_EQ(car->cur生命, hp) << static_cast<int>(how);
    Frames(1);
    EXPECT_TRUE(c->已经销毁) << static_cast<int>(how);
    EXPECT_TRUE(b->已经销毁) << static_cast<int>(how);
    // The map is keyed by weapon pointer, and the next round removes this weapon, so the entry
    // must not stay behind.
    battle->封印武器.clear();
  }
}

}  // namespace
