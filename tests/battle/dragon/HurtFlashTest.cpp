#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "core/common/Common.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Seam.h"
#include "player/UserHelp.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/TrainBuild.h"

// The hurt flash frame by frame: every segment of a hit carriage takes the
// same glow strength and scale on the same frames, from an independent
// account of the flash (half a second of game time up to the peak and back,
// its clock the sum of the frames' scaled steps).

namespace {

using test::CarRow;

// The flash as seen from outside one carriage.
struct FlashModel {
  车厢* car = nullptr;
  std::vector<小怪列车*> segments;
  std::vector<float> glow, scale;
  bool on = false;
  // The life the flash belongs to: a killed carriage's flash stops acting.
  bool sameLife = true;
  float elapsed = 0;
  float peak = 1;
  // A moving train turns its segments to their heading every frame, which
  // sets their scale back to 1 unless a flash sets it after.
  bool moving = false;

  FlashModel(车厢* c, bool onTheMove) : car(c), segments(c->All小怪), moving(onTheMove) {
    for (小怪列车* s : segments) {
      glow.push_back(s->c自发光.a);
      scale.push_back(s->transform().localScale().y);
    }
  }
  void Put(float white, float big) {
    const bool pulse = !UserHelp::Instance().频繁Get性能;
    for (size_t i = 0; i < segments.size(); ++i) {
      glow[i] = white;
      if (pulse) {
        scale[i] = big;
      } else if (moving) {
        scale[i] = segments[i]->transform().localScale().y;
      }
    }
  }
  void Step(float f) {
    if (!sameLife) return;
    if (car->死亡()) {
      if (moving)
        for (size_t i = 0; i < segments.size(); ++i) scale[i] = segments[i]->transform().localScale().y;
      return;
    }
    if (f < 0.5f) {
      const float t = std::clamp(2 * f, 0.f, 1.f);
      Put(t, 1 + t * (peak - 1));
    } else {
      const float t = std::clamp(2 * (f - 0.5f), 0.f, 1.f);
      Put(1 - t, peak + t * (1 - peak));
    }
  }
  // Called after the blow landed.
  void Hit(bool wasDead) {
    if (wasDead) return;
    if (car->死亡()) {
      // Killed: back to the pool, its flash goes with the last life; the
      // segments keep what the death left them.
      sameLife = false;
      on = false;
      for (size_t i = 0; i < segments.size(); ++i) {
        glow[i] = segments[i]->c自发光.a;
        scale[i] = segments[i]->transform().localScale().y;
      }
      return;
    }
    if (on) return;
    on = true;
    elapsed = 0;
    peak = car->受伤最大值;
    Step(0);
  }
  // The frame's coroutine phase ran with that scaled step.
  void Frame(float dt) {
    if (!on) return;
    elapsed += dt;
    if (elapsed < 0.5f) {
      Step(elapsed / 0.5f);
      return;
    }
    Step(1);
    if (!sameLife) return;
    on = false;
    Put(0, 1);
  }
  void Expect(const std::string& where) const {
    if (sameLife) {
      EXPECT_EQ(car->受伤动画中, on) << where;
    }
    for (size_t i = 0; i < segments.size(); ++i) {
      EXPECT_EQ(segments[i]->c自发光.a, glow[i]) << where << " segment " << i;
      EXPECT_EQ(segments[i]->transform().localScale().y, scale[i]) << where << " segment " << i;
    }
  }
};

class HurtFlashTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    battle = Battle();
    reg = eng::Seam<爆血管理器接口>::Install(std::make_unique<test::NumbersStandIn>());
  }
  void TearDown() override {
    UserHelp::Instance().频繁Get性能 = false;
    Common::控制时间倍数(1);
    BattleTest::TearDown();
  }

  战场管理* battle = nullptr;
  eng::Seam<爆血管理器接口>::Registration reg;
};

enum class Do { Hit, Kill, Zero, TimeScale, LowEffects, Peak };
struct Event {
  int frame;
  Do what;
  int car = 0;
  float value = 0;
};
struct Script {
  const char* name;
  int frames;
  std::vector<Event> events;
};

TEST_F(HurtFlashTest, EverySegmentFollowsTheFlashFrameByFrame) {
  const std::vector<Script> scripts = {
      {"one hit", 40, {{0, Do::Hit}}},
      {"hits during the flash do not restart it", 45, {{0, Do::Hit}, {1, Do::Hit}, {14, Do::Hit}, {29, Do::Hit}}},
      {"a hit right after the end starts a new one", 95, {{0, Do::Hit}, {30, Do::Hit}, {31, Do::Hit}, {61, Do::Hit}}},
      {"two carriages flash on their own clocks", 70, {{0, Do::Hit, 0}, {9, Do::Hit, 1}, {33, Do::Hit, 0}}},
      {"paused: the flash stands still", 60,
       {{0, Do::Hit}, {10, Do::TimeScale, 0, 0}, {20, Do::Hit}, {25, Do::TimeScale, 0, 1}}},
      {"paused in the flash's first frame", 45, {{0, Do::TimeScale, 0, 0}, {0, Do::Hit}, {5, Do::TimeScale, 0, 1}}},
      {"game speed", 100, {{0, Do::TimeScale, 0, 2}, {0, Do::Hit}, {8, Do::TimeScale, 0, 0.5f}, {30, Do::Hit, 1}}},
      {"killed in mid-flash", 40, {{0, Do::Hit}, {0, Do::Hit, 1}, {12, Do::Kill}, {13, Do::Hit}}},
      {"dead but not recycled in mid-flash", 40, {{0, Do::Hit}, {12, Do::Zero}, {20, Do::Hit}}},
      {"low effects switched during the flash", 70,
       {{0, Do::Hit}, {10, Do::LowEffects, 0, 1}, {20, Do::LowEffects, 0, 0}, {34, Do::LowEffects, 0, 1}, {35, Do::Hit}}},
      {"the peak is taken when the flash starts", 40, {{0, Do::Peak, 0, 1.3f}, {0, Do::Hit}, {10, Do::Peak, 0, 1.5f}}},
      {"flashes that shrink or swell far end at rest", 75,
       {{0, Do::Peak, 0, 0.6f}, {0, Do::Hit}, {0, Do::Peak, 1, 2.5f}, {0, Do::Hit, 1}, {35, Do::Peak, 0, 3.7f},
        {35, Do::Hit}, {35, Do::LowEffects, 0, 1}, {36, Do::Hit, 1}}},
  };
  // Each script on a standing train and on one moving along its road.
  for (size_t run = 0; run < 2 * scripts.size(); ++run) {
    const bool moving = run >= scripts.size();
    const Script& s = scripts[run % scripts.size()];
    SCOPED_TRACE(std::string(s.name) + (moving ? ", moving" : ", standing"));
    龙头* head = test::LaidOutHead(battle, {CarRow(1000), CarRow(1000)}, 4, 2, moving ? Line(3000) : nullptr);
    Frames(2);
    ASSERT_EQ(head->龙龙车厢.size(), 2u);
    std::vector<FlashModel> models;
    for (车厢* c : head->龙龙车厢) {
      ASSERT_EQ(c->All小怪.size(), 4u);
      models.emplace_back(c, moving);
    }
    for (int f = 0; f < s.frames; ++f) {
      for (const Event& e : s.events) {
        if (e.frame != f) continue;
        FlashModel& m = models[static_cast<size_t>(e.car)];
        const bool wasDead = m.car->死亡();
        switch (e.what) {
          case Do::Hit:
            m.car->受伤(nullptr, 1, false, true, false, 0);
            m.Hit(wasDead);
            break;
          case Do::Kill:
            m.car->受伤(nullptr, 5000, false, false, false, 0);
            m.Hit(wasDead);
            break;
          case Do::Zero:
            m.car->修改cur生命值(0);
            break;
          case Do::TimeScale:
            Common::控制时间倍数(e.value);
            break;
          case Do::LowEffects:
            UserHelp::Instance().频繁Get性能 = e.value != 0;
            break;
          case Do::Peak:
            m.car->受伤最大值 = e.value;
            break;
        }
      }
      for (const FlashModel& m : models) m.Expect("before frame " + std::to_string(f));
      Frames(1);
      const float dt = ctx().time().deltaTime();
      for (FlashModel& m : models) {
        m.Frame(dt);
        m.Expect("after frame " + std::to_string(f));
      }
    }
    for (const FlashModel& m : models) EXPECT_FALSE(m.on) << "every flash has ended";
    Common::控制时间倍数(1);
    UserHelp::Instance().频繁Get性能 = false;
  }
}

// A blow from a task resumed in the frame the flash ends: the flash advances
// where its frame loop stood among the tasks, so a task that waited from
// before the hit still sees the flash, one that started after it does not.
eng::Task<> HitAt(eng::Ref<车厢> car, int frames) {
  for (int k = 0; k < frames; ++k) co_await eng::NextFrame();
  if (car) car->受伤(nullptr, 1, false, true, false, 0);
}

TEST_F(HurtFlashTest, ABlowFromATaskInTheFlashsLastFrameSeesItByTheTasksOrder) {
  龙头* head = test::LaidOutHead(battle, {CarRow(1000), CarRow(1000)}, 4, 2, Line(3000));
  Frames(2);
  车厢* early = head->龙龙车厢[0];
  车厢* late = head->龙龙车厢[1];
  // The flash's last frame: the first whose summed step reaches half a second.
  int last = 0;
  for (float t = 0; t < 0.5f; ++last) t += 1.f / 60.f;
  HitAt(eng::Ref<车厢>(early), last).Forget();
  early->受伤(nullptr, 1, false, true, false, 0);
  late->受伤(nullptr, 1, false, true, false, 0);
  HitAt(eng::Ref<车厢>(late), last).Forget();
  Frames(last - 1);
  ASSERT_TRUE(early->受伤动画中);
  ASSERT_TRUE(late->受伤动画中);
  Frames(1);
  EXPECT_FALSE(early->受伤动画中) << "the blow came before the flash ended: no new flash";
  EXPECT_TRUE(late->受伤动画中) << "the blow came after the flash ended: a new flash";
  EXPECT_EQ(late->All小怪[0]->c自发光.a, 0) << "at its start";
  Frames(1);
  EXPECT_GT(late->All小怪[0]->c自发光.a, 0);
}


// The spare flash loops are the world's own: a reset world starts with none,
// whatever the world before left running or waiting, and a loop freed by a
// flash that ended, or by a carriage destroyed mid-flash, serves the next.
class HurtFlashLoopsTest : public HurtFlashTest {
 protected:
  // A standing train of two four-segment carriages in a fresh battle.
  std::vector<车厢*> Train() {
    龙头* head = test::LaidOutHead(battle, {CarRow(1000), CarRow(1000)}, 4, 2);
    Frames(2);
    return head->龙龙车厢;
  }
  static void Hit(车厢* c) { c->受伤(nullptr, 1, false, true, false, 0); }
  // Long enough for any flash started now to end.
  static void PastTheFlash() { Frames(40); }
  // A new world with a battle in it.
  void NewWorld() {
    BattleTest::SetUp();
    battle = Battle();
    reg = eng::Seam<爆血管理器接口>::Install(std::make_unique<test::NumbersStandIn>());
  }
  static void ExpectAtRest(车厢* c, const std::string& where) {
    EXPECT_FALSE(c->受伤动画中) << where;
    for (小怪列车* s : c->All小怪) {
      EXPECT_EQ(s->c自发光.a, 0) << where;
      EXPECT_EQ(s->transform().localScale().y, 1) << where;
    }
  }
};

TEST_F(HurtFlashLoopsTest, EachWorldStartsWithoutSpareLoopsAndReusesItsOwn) {
  EXPECT_EQ(车厢::空闲受伤动画数(), 0u);
  std::vector<车厢*> cars = Train();
  ASSERT_EQ(cars.size(), 2u);
  Hit(cars[0]);
  Hit(cars[1]);
  EXPECT_EQ(车厢::空闲受伤动画数(), 0u) << "both loops are running";
  PastTheFlash();
  EXPECT_EQ(车厢::空闲受伤动画数(), 2u) << "both loops wait for work";
  // Later flashes, one after the other and together, take the waiting loops.
  Hit(cars[1]);
  EXPECT_EQ(车厢::空闲受伤动画数(), 1u);
  PastTheFlash();
  Hit(cars[0]);
  Hit(cars[1]);
  PastTheFlash();
  EXPECT_EQ(车厢::空闲受伤动画数(), 2u) << "no loop made while one waited";
  for (车厢* c : cars) ExpectAtRest(c, "after the reused loops' flashes");

  struct Case {
    const char* name;
    int framesAfterHits;  // the world goes this many frames after the hits
  };
  for (const Case& k : {Case{"loops waiting", 40}, Case{"loops in mid-flash", 5}, Case{"loops just handed", 0}}) {
    SCOPED_TRACE(k.name);
    Hit(cars[0]);
    Hit(cars[1]);
    Frames(k.framesAfterHits);
    NewWorld();
    EXPECT_EQ(车厢::空闲受伤动画数(), 0u) << "a reset world starts with no loops";
    cars = Train();
    ASSERT_EQ(cars.size(), 2u);
    Hit(cars[1]);
    Frames(3);
    EXPECT_TRUE(cars[1]->受伤动画中);
    EXPECT_GT(cars[1]->All小怪[0]->c自发光.a, 0) << "the new world's flash advances";
    PastTheFlash();
    ExpectAtRest(cars[1], "after the new world's flash");
    EXPECT_EQ(车厢::空闲受伤动画数(), 1u);
  }
}

TEST_F(HurtFlashLoopsTest, ACarriageDestroyedMidFlashFreesItsLoopForTheNext) {
  std::vector<车厢*> cars = Train();
  ASSERT_EQ(cars.size(), 2u);
  Hit(cars[0]);
  Frames(5);
  ASSERT_TRUE(cars[0]->受伤动画中);
  // Nothing else of the battle knows it any more when it goes.
  龙头* head = cars[0]->龙头老大;
  std::erase(head->龙龙车厢, cars[0]);
  const auto gone = [&](const 小怪列车* s) {
    return s && std::find(cars[0]->All小怪.begin(), cars[0]->All小怪.end(), s) != cars[0]->All小怪.end();
  };
  // The chain closes over its segments, as a carriage's death leaves it.
  for (小怪列车* s : head->all列车s) {
    if (gone(s)) continue;
    while (gone(s->下辆车)) s->下辆车 = s->下辆车->下辆车;
    while (gone(s->上辆车)) s->上辆车 = s->上辆车->上辆车;
  }
  std::erase_if(head->all列车s, gone);
  for (小怪列车* s : cars[0]->All小怪) s->车厢归属 = nullptr;
  ctx().DestroyNow(cars[0]->gameObject());
  Frames(1);
  EXPECT_EQ(车厢::空闲受伤动画数(), 1u) << "its loop saw the carriage gone";
  Hit(cars[1]);
  EXPECT_EQ(车厢::空闲受伤动画数(), 0u) << "the next flash takes that loop";
  Frames(3);
  EXPECT_GT(cars[1]->All小怪[0]->c自发光.a, 0);
  PastTheFlash();
  ExpectAtRest(cars[1], "after the next flash");
  EXPECT_EQ(车厢::空闲受伤动画数(), 1u);
  // A carriage destroyed mid-flash as its world goes.
  Hit(cars[1]);
  Frames(5);
  NewWorld();
  EXPECT_EQ(车厢::空闲受伤动画数(), 0u);
}

}  // namespace
