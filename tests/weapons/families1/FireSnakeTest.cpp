/*
 * Checks the weapon 火蛇阵, the formations (火蛇阵子弹) it raises and the fireballs (火蛇火球子弹) they lob at
 * dragon carriages. Affixes change fields on the weapon; a formation takes its stay and range when
 * raised, rises, seeks a target, winds up and then has a ball sent to the spot where the target
 * stood. The tests advance the battle frame by frame and compare frame counts with the weapon's
 * own times. Where timing doesn't matter they call the firing or hit methods directly. The last
 * test takes the weapon out of play in several ways and expects what it fired to go too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/buff/易伤Buff.h"
#include "battle/buff/火焰Buff.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/families1/support/StrikeFamilyTest.h"
#include "weapons/families1/火蛇火球子弹.h"
#include "weapons/families1/火蛇阵.h"
#include "weapons/families1/火蛇阵子弹.h"

namespace {

// Helpers shared by the tests. Durations are turned into frames with Sec, and positions are in
// world units unless a range is read straight from the formation.
class FireSnakeTest : public test::StrikeFamilyTest {
 protected:
  // With firing left false the weapon is there for its methods to be called by hand, which keeps
  // stray volleys out of the counts. A failed creation is reported by EXPECT, because ASSERT can't
  // be used in a function that returns a value.
  火蛇阵* Snake(bool firing = false) {
    auto* w = Weapon<火蛇阵>(27000, firing);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // A formation standing at p (world).
  static 火蛇阵子弹* Raise(火蛇阵* w, eng::Vec2 p) {
    // The formation is fired the weapon's own way and then moved, so its setup has run before the
    // test chooses its place.
    火蛇阵子弹* f = w->发射一把剑();
    EXPECT_NE(f, nullptr);
    if (f) f->transform().set_position(p);
    return f;
  }
  // Returns the first segment of the carriage whose hit area is active in the hierarchy, or null
  // if there is none. A carriage index out of range throws from at().
  小怪列车* Segment(龙头* head, size_t car = 0) {
    for (小怪列车* s : head->龙龙车厢.at(car)->All小怪)
      if (eng::GameObject* a = s->范围.Get(s); a && a->activeInHierarchy()) return s;
    return nullptr;
  }
  // Gives the animation on track 0, or an empty string when the skeleton, its state or the track
  // entry is missing, so a comparison fails instead of crashing.
  static std::string Playing(火蛇阵子弹* f) {
    eng::SkeletonAnimation* sk = f->火蛇阵发射动画.Get(f);
    eng::AnimationState* st = sk ? sk->AnimationState() : nullptr;
    auto e = st ? st->GetCurrent(0) : nullptr;
    return e ? e->animationName() : "";
  }
  // The canvas scale turns the formation's range (layer units) into world units.
  float Reach(火蛇阵子弹* f) const { return f->射程范围() * battle->画布比例(); }
};

TEST_F(FireSnakeTest, TheAffixesSetWhatTheySayInTheOrderTheyCome) {
  struct Step {
    int id;
    std::function<bool(火蛇阵*)> holds;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // The steps of a case run on one weapon, so their effects build up. Two range affixes give 1.3
  // and then 1.3 * 1.3 = 1.69. Order matters for the stay: 2700000 sets it to 5 and 2700001 adds
  // 2, so the bonus survives only when it comes second.
  const Case cases[] = {
      {"stay: set, then lengthened",
       {{2700000, [](火蛇阵* w) { return w->呆多久 == 5.f; }}, {2700001, [](火蛇阵* w) { return w->呆多久 == 7.f; }}}},
      {"stay: set after a bonus discards it",
       {{2700001, [](火蛇阵* w) { return w->呆多久 == 7.f; }}, {2700000, [](火蛇阵* w) { return w->呆多久 == 5.f; }}}},
      {"range grows by its factor each time",
       {{2700005, [](火蛇阵* w) { return std::abs(w->攻击范围 - 1.3f) < 1e-5f; }},
        {2700005, [](火蛇阵* w) { return std::abs(w->攻击范围 - 1.69f) < 1e-5f; }}}},
      {"burn, then its time doubled",
       {{2700006,
         [](火蛇阵* w) {
           // These compare exactly because the values are expected to be the very same float
           // literals; the multiplied range above needs a tolerance.
           return w->火焰灼烧 && w->火焰伤害 == 0.2f && w->火焰时间 == 3.f && w->火焰间隔 == 0.5f;
         }},
        {2700009, [](火蛇阵* w) { return w->火焰时间 == 6.f; }}}},
      {"doubling before the burn does nothing",
       {{2700009, [](火蛇阵* w) { return w->火焰时间 == 0.f; }}, {2700006, [](火蛇阵* w) { return w->火焰时间 == 3.f; }}}},
      {"vulnerability",
       {{2700007, [](火蛇阵* w) { return w->攻击重伤 && w->攻击重伤幅度 == 0.2f && w->攻击重伤时间 == 3.f; }}}},
      {"the growing burn is only recorded",
       {{2700008,
         [](火蛇阵* w) {
           // The burn flag must stay off: this affix stores the growth step and its cap but
           // doesn't switch burning on by itself.
           return w->火焰灼烧伤害递增 && w->火焰伤害递增幅度 == 0.1f && w->火焰伤害递增上限 == 5 && !w->火焰灼烧;
         }}}},
  };
  for (const Case& c : cases) {
    火蛇阵* w = Snake();
    EXPECT_EQ(w->子弹攻击范围, 6) << c.name;
    EXPECT_EQ(w->子弹层级.Get(), M1::Window管理器::Instance()->GetLayer(6)) << c.name;
    for (const Step& s : c.steps) {
      w->添加词条(Row(s.id));
      EXPECT_TRUE(s.holds(w)) << c.name << ": " << s.id;
    }
    // The next case needs a weapon without affixes, so this one is taken off the hero first.
    hero->移除全部武器();
  }
}

TEST_F(FireSnakeTest, AVolleyRaisesItsFormationsOneSpacingApartAndTheNextWaitsForTheLast) {
  火蛇阵* w = Snake(true);
  w->固定一次发射数量 = 3;
  // Starting the counter at the full cooldown makes the first volley due at once.
  w->cur冷却 = w->冷却();
  std::vector<long> made;
  std::set<std::string> seen;
  float gap = 0;
  const eng::RectTransform* area = w->子弹层级->gameObject()->GetComponent<eng::RectTransform>();
  // Runs until the second volley has been logged, with six seconds as the limit so that a weapon
  // that stops firing fails the test and doesn't hang it.
  for (int f = 0; f < Sec(6) && shots.size() < 2; ++f) {
    Frames(1);
    for (auto* s : Live<火蛇阵子弹>(w))
      if (seen.insert(s->唯一ID).second) {
        // Formations of the second volley may show up before the loop ends; just the first three
        // belong to the spacing check.
        if (made.size() < 3) made.push_back(f);
        gap = s->攻击间隔;
        EXPECT_EQ(s->gameObject()->parent(), area->gameObject());
        EXPECT_FLOAT_EQ(s->呆多久, w->呆多久);
      }
  }
  ASSERT_EQ(made.size(), 3u);
  EXPECT_NEAR(made[1] - made[0], Sec(gap), 1);
  EXPECT_NEAR(made[2] - made[1], Sec(gap), 1);
  const std::vector<long> volleys = ShotFrames();
  ASSERT_EQ(volleys.size(), 2u);
  // The pause is also counted after the last formation, and the cooldown runs after that. A volley
  // of three therefore puts three gaps, not two, between the starts of the volleys.
  EXPECT_NEAR(volleys[1] - volleys[0], Sec(w->冷却() + 3 * gap), 2);
}

TEST_F(FireSnakeTest, WithNothingInRangeAFormationRisesStandsIdleAndGoesAfterItsRiseAndStay) {
  火蛇阵* w = Snake();
  // Set before the formation is raised, since it takes its stay from the weapon at that moment.
  w->呆多久 = 1;
  火蛇阵子弹* f = Raise(w, {0, 0});
  ASSERT_NE(f, nullptr);
  eng::RectTransform* rise = f->出现Rect.Get(f);
  ASSERT_NE(rise, nullptr);
  const float full = 150;  // the template's height
  Frames(1);
  // One frame into the rise the height must still be under a fifth of the full 150, that is below
  // 30.
  EXPECT_LT(rise->sizeDelta().y, full * 0.2f) << "it rises out of the ground";
  EXPECT_FALSE(f->开始发射);
  Frames(Sec(f->火蛇阵升起时间));
  EXPECT_TRUE(f->开始发射);
  EXPECT_FLOAT_EQ(rise->sizeDelta().y, full);
  // The two checks bracket the end of the stay: a few frames short of one second it still stands,
  // and four frames later it is gone.
  Frames(Sec(1) - 3);
  EXPECT_FALSE(f->已经销毁) << "the stay counts from the end of the rise";
  Frames(4);
  EXPECT_TRUE(f->已经销毁);
  EXPECT_TRUE(Live<火蛇火球子弹>(w).empty()) << "nothing to shoot at";
}

TEST_F(FireSnakeTest, AFormationLobsAFireballEveryIntervalPlusWindUpWhereItsTargetStood) {
  龙头* head = Dragon({100000000});
  小怪列车* seg = Segment(head);
  ASSERT_NE(seg, nullptr);
  火蛇阵* w = Snake();
  // Long enough for the formation to outlast the whole test.
  w->呆多久 = 10;
  const eng::Vec2 at = seg->transform().position();
  火蛇阵子弹* f = Raise(w, at + eng::Vec2{0.5f, 0});
  // Guards the setup: half a world unit must lie inside the range, or no ball would ever be
  // lobbed.
  ASSERT_LT(0.5f, Reach(f));
  std::vector<long> balls;
  std::set<std::string> seen;
  for (int i = 0; i < Sec(3.2f); ++i) {
    Frames(1);
    for (auto* b : Live<火蛇火球子弹>(w))
      if (seen.insert(b->唯一ID).second) balls.push_back(i);
  }
  ASSERT_GE(balls.size(), 3u);
  // A cycle is the firing interval plus the wind-up, as the next interval doesn't overlap the shot
  // being prepared.
  const float period = f->火蛇火球发射间隔 + f->延迟发射火球;
  EXPECT_NEAR(balls[1] - balls[0], Sec(period), 2);
  EXPECT_NEAR(balls[2] - balls[1], Sec(period), 2);
  // A shot winds up with "attack"; the ball flies to where the target was
  // then, however the train moves on.
  while (!f->发射火球中) Frames(1);
  EXPECT_EQ(Playing(f), "attack");
  // Read during the wind-up, when the target is already chosen but the ball isn't out yet.
  小怪列车* aimed = f->目标.Get();
  ASSERT_NE(aimed, nullptr);
  EXPECT_EQ(aimed->车厢归属 ? aimed->车厢归属->龙头老大 : nullptr, head);
  const eng::Vec2 stood = aimed->transform().position();
  // The whole train moves up by 1.5 while the shot is winding up. A ball that followed its target
  // would land there and hurt it; one aimed at the old spot lands on empty ground.
  for (小怪列车* s : head->all列车s) s->transform().set_position(s->transform().position() + eng::Vec2{0, 1.5f});
  车厢* car = aimed->车厢归属;
  const int hp = car->cur生命;
  火蛇火球子弹* ball = nullptr;
  for (int i = 0; i < Sec(1) && !ball; ++i) {
    Frames(1);
    // The set still holds the balls counted earlier, so only a newly lobbed one is picked up here.
    for (auto* b : Live<火蛇火球子弹>(w))
      if (seen.insert(b->唯一ID).second) ball = b;
  }
  ASSERT_NE(ball, nullptr);
  EXPECT_FALSE(ball->范围.Get(ball)->enabled()) << "harmless in flight";
  for (int i = 0; i < Sec(1) && !ball->已落地(); ++i) Frames(1);
  ASSERT_TRUE(ball->已落地());
  EXPECT_TRUE(ball->范围.Get(ball)->enabled());
  EXPECT_NEAR(ball->transform().position().x, stood.x, 0.05f);
  EXPECT_NEAR(ball->transform().position().y, stood.y, 0.05f);
  Frames(Sec(0.5f) + 1);
  EXPECT_TRUE(ball->已经销毁) << "harmful for half a second only";
  EXPECT_EQ(car->cur生命, hp) << "the train had moved on";
}

TEST_F(FireSnakeTest, ATargetLeavingTheRangeIsDroppedWithIdle) {
  龙头* head = Dragon({100000000});
  小怪列车* seg = Segment(head);
  火蛇阵* w = Snake();
  w->呆多久 = 10;
  const eng::Vec2 at = seg->transform().position();
  // Every other segment of the train lies beyond the range.
  for (小怪列车* s : head->all列车s)
    if (s != seg) s->transform().set_position(at + eng::Vec2{0, 6});
  火蛇阵子弹* f = Raise(w, at + eng::Vec2{0.5f, 0});
  // The other segments were put 6 above the target, so a range under 5 leaves just the one segment
  // to choose.
  ASSERT_LT(Reach(f), 5);
  Frames(Sec(f->火蛇阵升起时间) + 2);
  ASSERT_EQ(f->目标.Get(), seg);
  // Straight above the formation, which also stands at x + 0.5, so the distance is exactly the
  // range plus 0.5.
  seg->transform().set_position(at + eng::Vec2{0.5f, Reach(f) + 0.5f});
  Frames(1);
  EXPECT_EQ(f->目标.Get(), nullptr);
  EXPECT_EQ(Playing(f), "idle");
  seg->transform().set_position(at);
  Frames(1);
  EXPECT_EQ(f->目标.Get(), seg) << "sought again the next frame";
}

TEST_F(FireSnakeTest, AWiderRangeReachesOnlyFormationsRaisedAfterIt) {
  火蛇阵* w = Snake();
  火蛇阵子弹* before = Raise(w, {0, 0});
  const float base = before->射程范围();
  w->添加词条(Row(2700005));
  火蛇阵子弹* after = Raise(w, {1, 0});
  // The factor is applied to the scale of the range object when a formation is raised, so the
  // earlier one keeps scale 1 and its old reach.
  EXPECT_FLOAT_EQ(after->攻击范围.Get(after)->localScale().x, 1.3f);
  EXPECT_FLOAT_EQ(before->攻击范围.Get(before)->localScale().x, 1.f);
  EXPECT_NEAR(after->射程范围(), base * 1.3f, 1e-3);
}

TEST_F(FireSnakeTest, AFireballBurnsOnceRefreshedAndLeavesTheNewestVulnerability) {
  龙头* head = Dragon({100000000});
  车厢* car = head->龙龙车厢.at(0);
  小怪列车* seg = car->All小怪.at(0);
  火蛇阵* w = Snake();
  w->添加词条(Row(2700006));
  w->添加词条(Row(2700007));
  struct Hit {
    int attack;
    float vulnerability;
  };
  // The last hit is weaker than the one before in both values, which tells "the newest wins" from
  // "the strongest wins".
  const Hit hits[] = {{100, 0.2f}, {200, 0.5f}, {50, 0.1f}};
  for (const Hit& h : hits) {
    w->攻击重伤幅度 = h.vulnerability;
    火蛇火球子弹* ball = w->发射火蛇火球();
    ASSERT_NE(ball, nullptr);
    ball->攻击 = h.attack;
    // The hit is delivered directly and no frame passes between hits, so the buffs can't run out
    // and what is counted comes from the hits alone.
    ball->子弹打中我(seg, car);
    auto burns = car->检查Buff<火焰Buff>();
    ASSERT_EQ(burns.size(), 1u) << "refreshed, not doubled";
    // A fifth of the ball's attack, cut to a whole number: 100, 200 and 50 give 20, 40 and 10.
    EXPECT_EQ(burns[0]->伤害, static_cast<int>(0.2f * static_cast<float>(h.attack)));
    EXPECT_FLOAT_EQ(burns[0]->持续几秒, w->火焰时间);
    auto weak = car->检查Buff<易伤Buff>();
    ASSERT_EQ(weak.size(), 1u) << "one at a time";
    EXPECT_FLOAT_EQ(weak[0]->增伤, h.vulnerability) << "the newest";
    EXPECT_FLOAT_EQ(weak[0]->持续几秒, 3);
    ball->销毁();
  }
}

TEST_F(FireSnakeTest, ALandedFireballHurtsTheCarriageUnderItThroughTheTriggerStep) {
  龙头* head = Dragon({100000000});
  小怪列车* seg = Segment(head);
  车厢* car = seg->车厢归属;
  火蛇阵* w = Snake();
  火蛇火球子弹* ball = w->发射火蛇火球();
  ball->transform().set_position(seg->transform().position());
  const int hp = car->cur生命;
  Frames(3);
  EXPECT_EQ(car->cur生命, hp) << "in flight it hits nothing";
  // This starts the landed phase without a flight. The ball lay on the segment before it and did
  // no harm, so the damage that follows comes from landing.
  ball->展示().Forget();
  Frames(3);
  EXPECT_LT(car->cur生命, hp);
}

// A field whose weapon left play goes back to the pool and hurts no more.
TEST_F(FireSnakeTest, FormationsAndFireballsGoWhenTheirWeaponLeavesPlay) {
  struct Case {
    const char* name;
    std::function<void(战场管理*, Player*, 火蛇阵*)> leave;
  };
  const Case cases[] = {
      {"disarmed", [](战场管理*, Player*, 火蛇阵* w) { w->解除武器(); }},
      {"sealed for a while", [](战场管理* b, Player*, 火蛇阵* w) { b->封印武器[w] = 3; }},
      {"sealed for good", [](战场管理* b, Player*, 火蛇阵* w) { b->封印武器[w] = -1; }},
      {"its hero fell", [](战场管理*, Player* h, 火蛇阵*) { h->主角死亡(); }},
      {"the level changed", [](战场管理*, Player* h, 火蛇阵*) { h->重生(); }},
  };
  // The hero holds the battle's seals once it has fired a frame.
  hero->发射子弹 = true;
  Frames(1);
  hero->发射子弹 = false;
  ASSERT_EQ(hero->封印武器, &battle->封印武器);
  for (const Case& c : cases) {
    // A fall or a seal from the case before must not carry over, or the new weapon would be out of
    // play from the start.
    hero->死亡状态 = false;
    battle->封印武器.clear();
    龙头* head = Dragon({100000000});
    小怪列车* seg = Segment(head);
    ASSERT_NE(seg, nullptr);
    火蛇阵* w = Snake();
    火蛇阵子弹* f = Raise(w, seg->transform().position() + eng::Vec2{0.5f, 0});
    火蛇火球子弹* ball = w->发射火蛇火球();
    ball->transform().set_position(seg->transform().position());
    // The ball is landed on the segment, so it is able to hurt the carriage at the moment the
    // weapon leaves.
    ball->展示().Forget();
    Frames(2);
    c.leave(battle, hero, w);
    Frames(1);
    EXPECT_TRUE(f->已经销毁) << c.name;
    EXPECT_TRUE(ball->已经销毁) << c.name;
    EXPECT_FALSE(ball->gameObject()->activeSelf()) << c.name << ": back in the pool";
    车厢* car = seg->车厢归属;
    // Life is read after the weapon has left; damage dealt before that is allowed and doesn't
    // count.
    const int hp = car->cur生命;
    Frames(Sec(1));
    EXPECT_EQ(car->cur生命, hp) << c.name;
    hero->移除全部武器();
  }
}

}  // namespace
