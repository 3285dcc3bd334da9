/*
 * Drives weapon 1100 inside a test battle and checks its volleys, carriage bounces, burns,
 * talents, shock waves and whirlwind balls. A test takes a fresh weapon from Ball, then either
 * lets Frames run the battle so that the weapon acts by itself, or builds one ball with OneBall
 * and calls its hit handler directly. Car supplies a carriage to hit and its first segment. Weapon
 * fields such as 弹射次数Add must be set before OneBall, which hands them to the ball as it is made.
 * Table rows are read through Row, so most expected talent values follow the table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/buff/火焰Buff.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "config/neighbours/美术资源接口.h"
#include "core/common/Common.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Seam.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/battle/support/TrainBuild.h"
#include "tests/weapons/families1/support/FamilyTest.h"
#include "weapons/families1/旋风篮球.h"
#include "weapons/families1/无双剑气.h"
#include "weapons/families1/篮球.h"
#include "weapons/families1/篮球子弹.h"

namespace {

// The built-in art, counting the skeleton loads asked of it.
struct CountingArt : 美术资源接口 {
  // One "bundle/asset" entry per request, repeats included, so the size counts loads and not
  // distinct assets.
  std::vector<std::string> asked;
  // The request is noted before the answer, and the asset name alone picks the art; the bundle
  // name is just recorded.
  eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundleName, std::string assetName) override {
    asked.push_back(bundleName + "/" + assetName);
    co_return 内置骨骼(assetName);
  }
};

class BasketballTest : public test::FamilyTest {
 protected:
  // EXPECT is used because gtest's ASSERT macros need a void function; a null weapon is therefore
  // reported here but still returned to the caller.
  篮球* Ball() {
    auto* w = Weapon<篮球>(1100);
    EXPECT_NE(w, nullptr);
    return w;
  }
  // A carriage that outlives any number of balls, with its first segment.
  车厢* Car(小怪列车** seg) {
    龙头* h = test::LaidOutHead(b, {test::CarRow(1000000)}, 3);
    // Laid out by hand along a line across the field (the head stays put).
    for (size_t i = 0; i < h->all列车s.size(); ++i)
      h->all列车s[i]->transform().set_position({-6 + 0.6f * static_cast<float>(i), 6});
    车厢* c = h->龙龙车厢.at(0);
    *seg = c->All小怪.at(0);
    return c;
  }
  // Makes a ball without waiting for a volley. The bounce allowance is passed on from the weapon
  // at this moment, so a later change of 弹射次数Add does not go through here. A 反弹偏移 of 0 takes the
  // random spread out of the bounce, which makes headings repeatable.
  篮球子弹* OneBall(篮球* w, const std::string& path = "武器/篮球/篮球子弹") {
    auto* ball = w->创建并初始化子弹<篮球子弹>(path, false);
    EXPECT_NE(ball, nullptr);
    ball->最终弹射(w->弹射次数Add);
    ball->反弹偏移 = 0;
    return ball;
  }
  static float Len(eng::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
};

// Filling the cooldown counter makes the volley due on the very next frame. With a spacing of 45,
// three balls stand at -45, 0 and 45 from the hero, and two at -22.5 and 22.5, so the midpoint of
// the outer balls is the hero's x for odd and even counts alike.
TEST_F(BasketballTest, AVolleyStandsInARowAcrossTheHeroFortyFiveUnitsApart) {
  for (int n : {1, 2, 3}) {
    hero->移除全部武器();
    篮球* w = Ball();
    w->固定一次发射数量 = n;
    w->cur冷却 = w->冷却();
    Frames(1);
    auto balls = Live<篮球子弹>(w);
    ASSERT_EQ(balls.size(), static_cast<size_t>(n));
    std::vector<float> xs;
    for (auto* ball : balls) {
      xs.push_back(ball->transform().localPosition().x);
      EXPECT_NEAR(ball->transform().localRotation(), hero->transform().localRotation(), 1e-3) << "the hero's heading";
    }
    // Sorted first, so that the spacing check does not depend on the order in which Live returns
    // the balls.
    std::sort(xs.begin(), xs.end());
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 45, 1e-2) << n;
    const float mid = (xs.front() + xs.back()) / 2;
    auto* layer = balls[0]->gameObject()->parent();
    ASSERT_NE(layer, nullptr);
    // The balls' x values are local to their parent layer, so the hero's world position has to be
    // brought into that same space before comparing.
    const eng::Vec2 heroLocal = layer->transform().InverseTransformPoint(hero->transform().position());
    EXPECT_NEAR(mid, heroLocal.x, 1e-2) << n << " balls centred on the hero";
    EXPECT_FALSE(w->发射子弹中);
  }
}

TEST_F(BasketballTest, CarriageHitsBounceTheBallUntilItsAllowanceIsUsed) {
  struct Case {
    int add;
    bool split;
    int hitsToEnd;  // -1: never ends by carriage hits
  };
  // Without a split the ball ends on hit 5 plus the added allowance: add 0 gives 5 hits, add 2
  // gives 7. A split ball is not used up by carriage hits at all.
  const Case cases[] = {{0, false, 5}, {2, false, 7}, {0, true, -1}};
  小怪列车* seg = nullptr;
  车厢* car = Car(&seg);
  for (const Case& c : cases) {
    hero->移除全部武器();
    篮球* w = Ball();
    w->弹射次数Add = c.add;
    篮球子弹* ball = OneBall(w, c.split ? "武器/篮球/篮球子弹分裂" : "武器/篮球/篮球子弹");
    ASSERT_EQ(ball->分裂子弹, c.split);
    ball->transform().set_position(seg->transform().position() + eng::Vec2{0, -1});
    int hits = 0;
    // The cap of 12 lies above the largest expected count, 7, and is what ends the loop for the
    // split ball.
    for (; hits < 12 && !ball->已经销毁; ++hits) {
      // The heading goes back to 0 before every hit, so a heading other than 0 afterwards can only
      // come from that hit's bounce.
      ball->transform().set_localRotation(0);
      ball->子弹打中我(seg, car);
      if (!c.split && !ball->已经销毁) {
        // Adding 360 before the remainder turns -90 into 270 and a full turn into 0, so a ball
        // that ends up facing the same way does not count as bounced.
        EXPECT_GT(std::abs(std::fmod(ball->transform().localRotation() + 360.f, 360.f)), 1e-3) << "it bounced";
      }
    }
    if (c.hitsToEnd < 0) {
      EXPECT_FALSE(ball->已经销毁) << "a split ball passes on";
      // The ball's own hit counter stays at 0 as well, which is why the allowance never runs out.
      EXPECT_EQ(ball->打中小怪, 0);
    } else {
      EXPECT_TRUE(ball->已经销毁);
      EXPECT_EQ(hits, c.hitsToEnd) << "add " << c.add;
    }
  }
}

TEST_F(BasketballTest, TheBounceMirrorsOnTheChainOrOnAUnitNormalTowardTheHero) {
  小怪列车* seg = nullptr;
  Car(&seg);
  篮球* w = Ball();
  篮球子弹* ball = OneBall(w);
  ASSERT_NE(seg->下辆车, nullptr);
  eng::Image* a = seg->动画形象.Get(seg);
  eng::Image* n = seg->下辆车->动画形象.Get(seg->下辆车);
  ASSERT_TRUE(a && n);
  // Mid-chain: mirrored about the chain's direction, length kept.
  const eng::Vec2 chain = a->transform().position() - n->transform().position();
  // The chain direction is scaled to length 1 so that the dot products below are true lengths
  // along the chain.
  const eng::Vec2 u = chain * (1.f / Len(chain));
  // This direction already has length 1 (0.36 + 0.64), so a reflection that keeps length must give
  // 1 again.
  const eng::Vec2 d{0.6f, 0.8f};
  const eng::Vec2 r = ball->CalculateReflection(d, seg);
  EXPECT_NEAR(Len(r), 1, 1e-4);
  EXPECT_NEAR(r.x * u.x + r.y * u.y, d.x * u.x + d.y * u.y, 1e-4) << "along the chain kept";
  // Without a next segment: the normal toward the hero at unit length, so the
  // ball's speed is kept whatever the distance to the hero.
  seg->下辆车->上辆车 = nullptr;
  // Remembered so that the forward link can be put back once the case without a next segment is
  // done.
  小怪列车* next = seg->下辆车;
  seg->下辆车 = nullptr;
  // Three points at different distances from the hero: a normal that was not scaled to length 1
  // would give a different result length at each of them.
  for (eng::Vec2 at : {eng::Vec2{0, 3}, eng::Vec2{2, 8}, eng::Vec2{-4, 0.5f}}) {
    seg->transform().set_position(at);
    const eng::Vec2 rr = ball->CalculateReflection({0, 1}, seg);
    EXPECT_NEAR(Len(rr), 1, 1e-4) << at.x << "," << at.y;
  }
  seg->下辆车 = next;
  // With no spread the heading is exactly the reflected one.
  ball->transform().set_localRotation(0);
  // Worked out before the bounce, because the bounce turns the ball and up() would then return the
  // new heading.
  const eng::Vec2 want = ball->CalculateReflection(ball->transform().up(), seg);
  ball->处理子弹反弹(ball, seg);
  const eng::Vec2 got = ball->transform().up();
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST_F(BasketballTest, BurningBallsBurnOnceAndRefreshWithTheHittingBallsDamage) {
  小怪列车* seg = nullptr;
  车厢* car = Car(&seg);
  篮球* w = Ball();
  // This ball is made and hits before the talent is learnt, which shows that the burn depends on
  // the talent and not on the hit alone.
  篮球子弹* cold = OneBall(w);
  cold->子弹打中我(seg, car);
  EXPECT_TRUE(car->检查Buff("篮球火焰").empty()) << "no burn before the talent";
  auto talent = Row(110019);
  ASSERT_NE(talent, nullptr);
  w->添加词条(*talent);
  EXPECT_TRUE(w->火焰篮球);
  // The table holds hundredths, so a parameter of 250 would become 2.5 on the weapon.
  EXPECT_FLOAT_EQ(w->灼烧时间, talent->参数2 / 100.f);
  EXPECT_FLOAT_EQ(w->灼烧伤害, talent->参数1 / 100.f);
  EXPECT_EQ(w->Get子弹路径(), "武器/篮球/篮球火焰子弹");
  // The talent also changes the bullet path, so the path is asked of the weapon instead of using
  // OneBall's default.
  篮球子弹* hot = OneBall(w, w->Get子弹路径());
  hot->攻击 = 100;
  hot->子弹打中我(seg, car);
  auto burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u);
  EXPECT_EQ(burns[0]->伤害, static_cast<int>(w->灼烧伤害 * 100));
  EXPECT_FLOAT_EQ(burns[0]->间隔伤害, hot->火焰伤害间隔);
  篮球子弹* hotter = OneBall(w, w->Get子弹路径());
  // Three times the first ball's attack, so the single remaining burn shows whose damage it
  // carries: the latest hitter's.
  hotter->攻击 = 300;
  hotter->子弹打中我(seg, car);
  burns = car->检查Buff<火焰Buff>();
  ASSERT_EQ(burns.size(), 1u) << "refreshed, not added";
  EXPECT_EQ(burns[0]->伤害, static_cast<int>(w->灼烧伤害 * 300));
}

TEST_F(BasketballTest, TalentsAndAffixesChangeWhatTheySay) {
  篮球* w = Ball();
  w->添加词条(*Row(110017));
  EXPECT_EQ(w->词条(词条枚举::真气连发数量), Row(110017)->参数3);
  w->添加词条(*Row(110018));
  EXPECT_EQ(w->弹射次数Add, Row(110018)->参数3);
  // Bursts: a normal volley, then the burst volleys 连发冷却 apart.
  w->cur冷却 = w->冷却();
  Frames(1);
  EXPECT_TRUE(w->触发连发);
  // The counter runs up to 冷却(). After a volley that starts a burst it is set short of the end by
  // 连发冷却 instead of to 0: with a cooldown of 2 and a gap of 0.2 it would stand at 1.8.
  EXPECT_NEAR(w->cur冷却, w->冷却() - w->连发冷却, 1e-4);
  // Every id and name the weapon reads is in the shipped table.
  for (int id : {110009, 110017, 110018, 110019, 110020}) {
    ASSERT_NE(Row(id), nullptr) << id;
    EXPECT_EQ(Row(id)->专属武器ID, 1100) << id;
  }
  EXPECT_EQ(Row(110020)->词条名字, "主动技能");
}

TEST_F(BasketballTest, AShockWaveOnAnEmptyFieldFliesWithinSixtyDegreesOfTheHerosFacing) {
  篮球* w = Ball();
  // The hero's firing flag is off and the wave is started by a direct call, so the wave must not
  // depend on that flag.
  hero->发射子弹 = false;
  hero->transform().set_localRotation(20);
  // Forget detaches the coroutine. The six blades may appear over several frames, which is why the
  // loop below keeps watching for 120 frames.
  w->一次性播放震荡波(0, 6).Forget();
  std::vector<std::string> seen;
  std::vector<float> headings;
  for (int f = 0; f < 120; ++f) {
    for (auto* qi : Live<无双剑气>(w))
      if (std::find(seen.begin(), seen.end(), qi->唯一ID) == seen.end()) {
        // A blade lives for many frames and would be counted again in each, so its unique ID marks
        // it as seen and its heading is taken at first sight.
        seen.push_back(qi->唯一ID);
        headings.push_back(qi->transform().localRotation());
        EXPECT_FLOAT_EQ(qi->剑气攻击射程, qi->配置射程) << "its full configured range";
      }
    Frames(1);
  }
  ASSERT_EQ(headings.size(), 6u);
  for (float h : headings) {
    // With the hero turned to 20 the allowed range is -40 to 80; a fan centred on 0 could fall
    // outside it.
    EXPECT_GE(h, 20 - 60 - 1e-3);
    EXPECT_LE(h, 20 + 60 + 1e-3);
  }
}

TEST_F(BasketballTest, AShockWaveAimsAtTheSegmentsWhenThereAreAny) {
  小怪列车* seg = nullptr;
  Car(&seg);
  篮球* w = Ball();
  hero->发射子弹 = false;
  w->一次性播放震荡波(0, 1).Forget();
  // No frame has run since the call, so the first blade has to be created before the coroutine
  // first waits.
  auto qi = Live<无双剑气>(w);
  ASSERT_EQ(qi.size(), 1u);
  // Toward one of the segments' pictures from the hero.
  bool aimed = false;
  // The test does not know which segment was picked, so a match with the direction to any
  // segment's picture is enough.
  龙头* h = b->all龙头.back();
  for (车厢* c : h->龙龙车厢)
    for (小怪列车* s : c->All小怪)
      if (eng::Image* look = s->动画形象.Get(s)) {
        const float want = Common::朝向目标的角度(look->transform().position(), hero->transform().position());
        aimed = aimed || std::abs(want - qi[0]->transform().localRotation()) < 1e-3;
      }
  EXPECT_TRUE(aimed);
}

TEST_F(BasketballTest, WhirlwindBallsStayOnTheHeroAndComeBackAfterTheirPause) {
  篮球* w = Ball();
  hero->发射子弹 = true;
  w->cur冷却 = -1000;  // no ordinary volleys
  auto row = Row(110009);
  ASSERT_NE(row, nullptr);
  w->添加词条(*row);
  auto first = Live<旋风篮球>(w);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_FLOAT_EQ(w->旋转伤害, row->参数1 / 100.f);
  const float life = first[0]->持续时间, pause = first[0]->冷却时间;
  // Puts the two balls 30 frames apart in age, which the count further down relies on.
  Frames(30);
  w->添加词条(*row);  // learnt again: a second ball at once
  EXPECT_EQ(Live<旋风篮球>(w).size(), 2u);
  hero->transform().set_position(hero->transform().position() + eng::Vec2{1, 0});
  Frames(2);
  for (auto* ball : Live<旋风篮球>(w)) {
    EXPECT_NEAR(ball->transform().position().x, hero->transform().position().x, 1e-3) << "on the hero";
  }
  // Together with the 30 and 2 frames already run this makes life * 60 + 2 frames: the first ball
  // is just past its end, while the second still has about 28 frames left.
  Frames(static_cast<int>(life * 60) - 30);
  EXPECT_EQ(Live<旋风篮球>(w).size(), 1u) << "the older one ended";
  int gone = 0;
  while (!Live<旋风篮球>(w).empty() && gone < 100) {
    Frames(1);
    ++gone;
  }
  EXPECT_NEAR(gone, 30, 2) << "the newer one lives its full life";
  // The pause counts from the end of the newest ball.
  int back = 0;
  while (Live<旋风篮球>(w).empty() && back < 1000) {
    Frames(1);
    ++back;
  }
  // The battle runs at 60 frames a second, so the pause in seconds is multiplied by 60; the loop's
  // cap of 1000 stops a ball that never returns from hanging the test.
  EXPECT_NEAR(back, pause * 60, 2);
}

TEST_F(BasketballTest, AWhirlwindBallLoadsTheArtOfItsVisualsOnceAndShowsThemSpinning) {
  CountingArt art;
  // Installed before the weapon learns the talent, since the ball asks for its art as soon as it
  // is created. reg is declared after art and so is destroyed before it.
  auto reg = eng::Seam<美术资源接口>::Install(art);
  篮球* w = Ball();
  hero->发射子弹 = true;
  w->cur冷却 = -1000;  // no ordinary volleys
  auto row = Row(110009);
  ASSERT_NE(row, nullptr);
  w->添加词条(*row);
  auto balls = Live<旋风篮球>(w);
  ASSERT_EQ(balls.size(), 1u);
  旋风篮球* ball = balls[0];
  ASSERT_EQ(ball->all篮球.size(), 3u);
  EXPECT_EQ(art.asked.size(), 3u) << "each visual without art asks for it at Init";
  Frames(2);
  // An ASSERT inside a lambda leaves just the lambda, so the test itself goes on after a failure
  // in here.
  auto shown = [&](旋风篮球* x) {
    for (auto& r : x->all篮球) {
      AssetBundle隐藏动效慢慢加载* v = r.Get(x);
      ASSERT_NE(v, nullptr);
      EXPECT_TRUE(v->有资源);
      eng::SkeletonGraphic* sk = v->骨骼();
      ASSERT_NE(sk, nullptr);
      EXPECT_TRUE(sk->gameObject()->activeSelf());
      EXPECT_EQ(sk->skeletonDataAsset.name(), "篮球旋转");
      eng::AnimationState* st = sk->AnimationState();
      ASSERT_NE(st, nullptr);
      ASSERT_NE(st->GetCurrent(0), nullptr);
      EXPECT_EQ(st->GetCurrent(0)->animationName(), "xuanzhuan");
      EXPECT_TRUE(st->GetCurrent(0)->loop());
      eng::GameObject* placeholder = v->gameObject()->FindChild("占位");
      ASSERT_NE(placeholder, nullptr);
      EXPECT_FALSE(placeholder->activeSelf()) << "the placeholder gives way to the art";
    }
  };
  shown(ball);
  for (const std::string& a : art.asked) EXPECT_EQ(a, "lanqiu/篮球旋转");
  // The next whirlwind ball comes from the pool with its art in place.
  eng::Ref<旋风篮球> first(ball);
  int frames = 0;
  while (frames < 1200) {
    Frames(1);
    ++frames;
    auto now = Live<旋风篮球>(w);
    // The first life has to be over by more than 10 frames before a live ball counts as the
    // return; otherwise the original appearance would end the loop at once.
    if (!now.empty() && !ball->已经销毁 && frames > ball->持续时间 * 60 + 10) break;
  }
  auto again = Live<旋风篮球>(w);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0], first.Get()) << "the pooled ball again";
  // Still three requests after the second appearance, so a reused ball keeps the skeletons it
  // loaded the first time.
  EXPECT_EQ(art.asked.size(), 3u) << "no second load";
  shown(again[0]);
}

}  // namespace
