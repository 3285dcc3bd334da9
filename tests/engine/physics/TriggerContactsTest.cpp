/*
 * Drives overlap contacts between 2D colliders and compares the callbacks with exact expected
 * lists. Listen attaches a recorder to an object, Step runs a frame and returns the lines recorded
 * in it, and F+M means that F heard M enter, with = for stay and - for exit. Order counts:
 * contacts ended by the step come first, then enters, then stays, pairs in creation order, while
 * the exits of a destroyed collider follow as it goes. Tables call FreshWorld per case so that
 * nothing leaks into the next. Some tests change the world in the middle of a dispatch through a
 * recorder's then hook.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using eng::GameObject;
using eng::Physics2D;
using eng::Vec2;
using physics_test::Lines;

class TriggerContactsTest : public physics_test::PhysicsTest {};

// Empty marker component: it shows whether an object still has its components at an exit, and
// gives a handler something to add while callbacks are running.
class Tag : public eng::Component {
 public:
  ENG_COMPONENT(Tag)
};

TEST_F(TriggerContactsTest, EnterStayExitFollowTheMovingShapes) {
  struct Spec {
    bool box;
    Vec2 size;  // a circle's radius in x
    float angle;
  };
  struct Case {
    const char* name;
    Spec fixed, mover;
    std::vector<Vec2> path;
    // One character per entry of path; both are read with the same index, so their lengths must
    // agree.
    const char* overlaps;  // per step: '#' overlapping
  };
  // The two circle radii add up to 1, so centres 1.05 apart miss and 0.95 apart touch. In the last
  // row the bar reaches 2 along its diagonal and the mover 0.1 more: (1.45, 1.45) is 2.05 out and
  // touches, (1.6, 1.6) is 2.26 out and does not.
  const Case cases[] = {
      {"circle-circle", {false, {0.5f, 0}, 0}, {false, {0.5f, 0}, 0},
       {{-2, 0}, {-1.05f, 0}, {-0.95f, 0}, {0, 0}, {0.95f, 0}, {1.05f, 0}, {2, 0}}, "..###.."},
      // The diamond reaches 0.707 along the axes and 0.5 along the diagonals:
      // an unturned box would give the opposite answer at (-0.75, 0) and (0.46, 0.46).
      {"circle-box turned 45", {true, {1, 1}, 45}, {false, {0.1f, 0}, 0},
       {{-1.5f, 0}, {-0.75f, 0}, {0, 0}, {0.4f, 0.4f}, {0.46f, 0.46f}, {0.75f, 0}, {1.5f, 0}}, ".###.#."},
      // A long bar on the diagonal: (1, -1) lies inside its bounding box but
      // off the bar; at (0.16, -0.16) only an unturned mover would touch.
      {"box-box turned", {true, {4, 0.2f}, 45}, {true, {0.2f, 0.2f}, 45},
       {{1, -1}, {0.16f, -0.16f}, {0.1f, -0.1f}, {0, 0}, {-0.1f, 0.1f}, {-0.16f, 0.16f}, {1.45f, 1.45f}, {1.6f, 1.6f}},
       "..###.#."},
  };
  for (const Case& c : cases) {
    FreshWorld();
    auto make = [&](const char* name, const Spec& s, Vec2 pos) {
      return s.box ? Box(name, pos, s.size, s.angle) : Circle(name, pos, s.size.x);
    };
    GameObject* f = make("F", c.fixed, {0, 0});
    GameObject* m = make("M", c.mover, c.path[0]);
    m->transform().set_localRotation(c.mover.angle);
    Listen(f);
    Listen(m);
    // The expected lines come from the change between steps: "..###.." gives nothing twice, an
    // enter at step 2, stays at 3 and 4, an exit at 5 and nothing at 6.
    bool before = false;
    for (size_t k = 0; k < c.path.size(); ++k) {
      m->transform().set_localPosition(c.path[k]);
      bool now = c.overlaps[k] == '#';
      Lines want;
      if (now && !before) want = {"F+M", "M+F"};
      if (now && before) want = {"F=M", "M=F"};
      if (!now && before) want = {"F-M", "M-F"};
      EXPECT_EQ(Step(), want) << c.name << ", step " << k;
      EXPECT_EQ(f->GetComponent<eng::Collider2D>()->IsTouching(m->GetComponent<eng::Collider2D>()), now)
          << c.name << ", step " << k;
      before = now;
    }
  }
}

TEST_F(TriggerContactsTest, StayComesEveryFixedStepAndNothingWhilePaused) {
  Listen(Circle("A", {0, 0}, 1));
  Listen(Circle("B", {0.5f, 0}, 1));
  // At 1/120 the frame that Step runs holds two fixed steps, so the enter and the first stay land
  // in the same list.
  ctx().time().set_fixedDeltaTime(1.f / 120.f);
  EXPECT_EQ(Step(), (Lines{"A+B", "B+A", "A=B", "B=A"})) << "two fixed steps in one frame";
  // With a time scale of 0 the frame holds no fixed step. The contact is kept meanwhile, so
  // resuming gives stays and not a second enter.
  ctx().time().set_timeScale(0);
  EXPECT_EQ(Step(), Lines{});
  ctx().time().set_timeScale(1);
  EXPECT_EQ(Step(), (Lines{"A=B", "B=A", "A=B", "B=A"}));
}

TEST_F(TriggerContactsTest, EdgesReactOnlyToTheBulletLayers) {
  constexpr int kEdge = 8;
  Physics2D::SetLayerCollisionMask(kEdge, (1 << 9) | (1 << 11));
  Physics2D::IgnoreLayerCollision(9, 9);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(kEdge, 10));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(10, kEdge)) << "the matrix is symmetric";
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(11, kEdge));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 11)) << "other rows untouched";
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(kEdge), (1 << 9) | (1 << 11));

  // The box spans x from -10 to 10, so all five circles lie on it and only the layers decide who
  // is reported.
  Listen(Box("edge", {0, 0}, {20, 1}, 0, true, kEdge));
  Listen(Circle("L0", {-2, 0}, 0.2f, true, 0));
  Listen(Circle("L9", {-1, 0}, 0.2f, true, 9));
  Listen(Circle("L10", {0, 0}, 0.2f, true, 10));
  Listen(Circle("L11", {1, 0}, 0.2f, true, 11));
  Listen(Circle("L9b", {-0.9f, 0}, 0.2f, true, 9));  // overlaps L9, but 9 ignores 9
  EXPECT_EQ(Step(), (Lines{"edge+L9", "L9+edge", "edge+L11", "L11+edge", "edge+L9b", "L9b+edge"}));
  auto* edge = GameObject::Find("edge")->GetComponent<eng::Collider2D>();
  // Answers from contacts and not from geometry: the circles on layers 0 and 10 lie on the box
  // too, yet their layers do not count as touched.
  EXPECT_TRUE(edge->IsTouchingLayers(1 << 11));
  EXPECT_FALSE(edge->IsTouchingLayers((1 << 0) | (1 << 10)));

  // A change of the matrix ends the contacts it forbids at the next step.
  Physics2D::IgnoreLayerCollision(kEdge, 11);
  EXPECT_EQ(Step(), (Lines{"edge-L11", "L11-edge", "edge=L9", "L9=edge", "edge=L9b", "L9b=edge"}));

  eng::LogCapture capture;
  // Layers run from 0 to 31, so neither call may change the matrix: 32 turns up in the log, -1
  // reads back as not ignored, and the row of 8 holds just bit 9, left over after 11 was taken out
  // above.
  Physics2D::IgnoreLayerCollision(32, 1);
  Physics2D::IgnoreLayerCollision(-1, 1);
  EXPECT_TRUE(capture.ContainsSubstring("32"));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(-1, 1));
  EXPECT_EQ(Physics2D::GetLayerCollisionMask(kEdge), 1 << 9);
}

TEST_F(TriggerContactsTest, OnlyPairsWithATriggerReport) {
  GameObject* a = Circle("A", {0, 0}, 1, false);
  Listen(a);
  Listen(Circle("B", {0.5f, 0}, 1, false));
  GameObject* t = Circle("T", {-0.5f, 0}, 1, true);
  Listen(t);
  EXPECT_EQ(Step(), (Lines{"A+T", "T+A", "B+T", "T+B"})) << "the solid pair A-B reports nothing";
  // Turning T solid leaves three solid shapes, so both contacts end, and both sides are told
  // although neither is a trigger by then.
  t->GetComponent<eng::CircleCollider2D>()->isTrigger = false;
  EXPECT_EQ(Step(), (Lines{"A-T", "T-A", "B-T", "T-B"}));
  EXPECT_EQ(Step(), Lines{});
  // A as a trigger brings in both of its pairs. B and T still overlap, but both are solid and stay
  // silent.
  a->GetComponent<eng::CircleCollider2D>()->isTrigger = true;
  EXPECT_EQ(Step(), (Lines{"A+B", "B+A", "A+T", "T+A"}));
}

TEST_F(TriggerContactsTest, SwitchingOffEndsContactsAtTheNextStepAndOnAgainEntersFresh) {
  struct Case {
    const char* name;
    std::function<void(GameObject*, bool)> set;
    Lines exit;  // an inactive object hears nothing
  };
  const Case cases[] = {
      {"collider disabled", [](GameObject* m, bool on) { m->GetComponent<eng::CircleCollider2D>()->set_enabled(on); },
       {"F-M", "M-F"}},
      {"object deactivated", [](GameObject* m, bool on) { m->SetActive(on); }, {"F-M"}},
      {"parent deactivated", [](GameObject* m, bool on) { m->parent()->SetActive(on); }, {"F-M"}},
  };
  for (const Case& c : cases) {
    FreshWorld();
    GameObject* holder = GameObject::Create("holder");
    Listen(Circle("F", {0, 0}, 1));
    GameObject* m = Circle("M", {0.5f, 0}, 1, true, 0, holder);
    Listen(m);
    EXPECT_EQ(Step(), (Lines{"F+M", "M+F"})) << c.name;

    log.clear();
    c.set(m, false);
    EXPECT_EQ(log, Lines{}) << c.name << ": nothing at the moment of the switch";
    EXPECT_EQ(Step(), c.exit) << c.name;
    EXPECT_EQ(Step(), Lines{}) << c.name;
    c.set(m, true);
    EXPECT_EQ(Step(), (Lines{"F+M", "M+F"})) << c.name << ": overlapping again is a fresh contact";

    // At the next step M is on and overlapping just as before, yet the interruption has to show:
    // the old contact exits and a new one enters. M is active again by then, so it hears its own
    // exit even in the cases where an inactive M heard none.
    c.set(m, false);
    c.set(m, true);
    EXPECT_EQ(Step(), (Lines{"F-M", "M-F", "F+M", "M+F"})) << c.name << ": off and on between two steps";
    EXPECT_EQ(Step(), (Lines{"F=M", "M=F"})) << c.name;
  }
}

TEST_F(TriggerContactsTest, OffAndOnBetweenStepsRenewsOnlyTheSwitchedCollidersContacts) {
  // A, B and C overlap pairwise (serials in that order); D's place, freed by
  // a destroy, is taken by E before the switch. Each case switches some of
  // them off and on again between two steps.
  struct Case {
    const char* name;
    std::vector<const char*> cycle;
    Lines step;
  };
  // Each list holds the exits, then the enters, then the untouched contacts as stays, each group
  // in creation order. When both ends of a contact were switched, as with A and C in the fourth
  // case, it still ends and begins once.
  const Case cases[] = {
      {"lowest serial", {"A"},
       {"A-B", "B-A", "A-C", "C-A", "A-E", "E-A", "A+B", "B+A", "A+C", "C+A", "A+E", "E+A", "B=C", "C=B", "B=E", "E=B",
        "C=E", "E=C"}},
      {"middle serial", {"B"},
       {"A-B", "B-A", "B-C", "C-B", "B-E", "E-B", "A+B", "B+A", "B+C", "C+B", "B+E", "E+B", "A=C", "C=A", "A=E", "E=A",
        "C=E", "E=C"}},
      {"the one in a reused place", {"E"},
       {"A-E", "E-A", "B-E", "E-B", "C-E", "E-C", "A+E", "E+A", "B+E", "E+B", "C+E", "E+C", "A=B", "B=A", "A=C", "C=A",
        "B=C", "C=B"}},
      {"two of them", {"A", "C"},
       {"A-B", "B-A", "A-C", "C-A", "A-E", "E-A", "B-C", "C-B", "C-E", "E-C", "A+B", "B+A", "A+C", "C+A", "A+E", "E+A",
        "B+C", "C+B", "C+E", "E+C", "B=E", "E=B"}},
      {"nobody", {}, {"A=B", "B=A", "A=C", "C=A", "A=E", "E=A", "B=C", "C=B", "B=E", "E=B", "C=E", "E=C"}},
  };
  for (const Case& c : cases) {
    FreshWorld();
    std::map<std::string, GameObject*> by;
    for (const char* n : {"A", "B", "C", "D"}) by[n] = Circle(n, {0, 0}, 1);
    for (auto& [n, g] : by) Listen(g);
    Step();
    eng::Destroy(by["D"]);
    by.erase("D");
    Step();  // D goes at the end of this frame
    Step();  // and its place is free after this step
    by["E"] = Circle("E", {0, 0}, 1);
    Listen(by["E"]);
    Step();
    // Four circles in one place make 4 * 3 / 2 = 6 contacts, and both sides report each, hence 12
    // lines.
    EXPECT_EQ(Step().size(), 12u) << c.name << ": all six contacts stay";

    for (const char* n : c.cycle) by[n]->GetComponent<eng::CircleCollider2D>()->set_enabled(false);
    for (const char* n : c.cycle) by[n]->GetComponent<eng::CircleCollider2D>()->set_enabled(true);
    EXPECT_EQ(Step(), c.step) << c.name;
    EXPECT_EQ(Step().size(), 12u) << c.name << ": the renewed contacts stay from then on";
  }
}

TEST_F(TriggerContactsTest, DestroyTellsTheSurvivorWhileTheLeaverCanStillBeRead) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> destroy;
  };
  const Case cases[] = {
      {"object", [](GameObject* m) { eng::Destroy(m); }},
      {"collider component", [](GameObject* m) { eng::Destroy(m->GetComponent<eng::CircleCollider2D>()); }},
      {"parent object", [](GameObject* m) { eng::Destroy(m->parent()); }},
  };
  for (const Case& c : cases) {
    FreshWorld();
    GameObject* holder = GameObject::Create("holder");
    auto* survivor = Listen(Circle("F", {0, 0}, 1));
    GameObject* m = Circle("M", {0.5f, 0}, 1, true, 0, holder);
    Listen(m);
    m->AddComponent<Tag>();
    bool leaverReadable = false;
    // Runs inside F's callback. The tag is looked up through the leaving collider, so the exit has
    // to be delivered before its object or components are taken down.
    survivor->then = [&](char kind, eng::Collider2D* other) {
      if (kind == '-') leaverReadable = other->gameObject()->GetComponent<Tag>() != nullptr;
    };
    EXPECT_EQ(Step(), (Lines{"F+M", "M+F"})) << c.name;
    c.destroy(m);
    EXPECT_EQ(Step(), Lines{"F-M"}) << c.name << ": no stay for a leaver, the exit as it goes";
    EXPECT_TRUE(leaverReadable) << c.name;
    EXPECT_EQ(Step(), Lines{}) << c.name << ": no second exit";
    EXPECT_EQ(Physics2D::world().contactCount(), 0u) << c.name;
  }
}

TEST_F(TriggerContactsTest, DestroyImmediateEndsContactsSilently) {
  Listen(Circle("F", {0, 0}, 1));
  GameObject* m = Circle("M", {0.5f, 0}, 1);
  Listen(m);
  EXPECT_EQ(Step(), (Lines{"F+M", "M+F"}));
  eng::DestroyImmediate(m);
  EXPECT_EQ(Step(), Lines{});
  // N stands where M stood. A contact left over from M would greet it with a stay instead of an
  // enter.
  Listen(Circle("N", {0.5f, 0}, 1));
  EXPECT_EQ(Step(), (Lines{"F+N", "N+F"})) << "the freed registration is reused cleanly";
}

TEST_F(TriggerContactsTest, CallbacksMayDestroyOrSwitchOffWithoutReachingTheDead) {
  struct Case {
    const char* name;
    // Run by A when it hears B enter.
    std::function<void(GameObject* a, GameObject* b, GameObject* c)> react;
    Lines first, second;
  };
  // The three circles overlap pairwise, so without a reaction there would be six enter lines.
  // Missing from first are the callbacks that would come from or reach someone already doomed,
  // inactive or gone. Contacts whose enter was held back bring no exit either: in the first case C
  // never hears of A and B.
  const Case cases[] = {
      {"destroys itself and the other",
       [](GameObject* a, GameObject* b, GameObject*) {
         eng::Destroy(a);
         eng::Destroy(b);
       },
       {"A+B"}, {}},
      {"deactivates a third", [](GameObject*, GameObject*, GameObject* c) { c->SetActive(false); },
       {"A+B", "B+A"}, {"A=B", "B=A"}},
      {"destroys the other at once", [](GameObject*, GameObject* b, GameObject*) { eng::DestroyImmediate(b); },
       {"A+B", "A+C", "C+A"}, {"A=C", "C=A"}},
  };
  for (const Case& c : cases) {
    FreshWorld();
    GameObject* a = Circle("A", {0, 0}, 1);
    GameObject* b = Circle("B", {0.5f, 0}, 1);
    GameObject* cc = Circle("C", {-0.5f, 0}, 1);
    auto* ra = Listen(a);
    Listen(b);
    Listen(cc);
    bool done = false;
    ra->then = [&, a, b, cc](char kind, eng::Collider2D* other) {
      if (kind == '+' && other->gameObject() == b && !done) {
        done = true;
        c.react(a, b, cc);
      }
    };
    EXPECT_EQ(Step(), c.first) << c.name;
    EXPECT_EQ(Step(), c.second) << c.name;
  }
}

TEST_F(TriggerContactsTest, ACallbackThatDoomsAnAncestorStopsItsCollidersAtOnce) {
  // Three solid shapes under one carriage (itself under a train) touch one
  // trigger; the trigger, hearing them stay, dooms an ancestor of some,
  // moves one under a doomed object or changes its own handlers. From then
  // on the doomed colliders get no stay, and the survivor hears their exits
  // as they go, in that order; the trigger's handlers as they are now.
  struct Scene {
    GameObject *train, *carriage, *doomed, *s[3], *b;
  };
  struct Case {
    const char* name;
    // Run by the trigger when it hears the k-th shape stay.
    std::function<void(int k, const Scene&)> react;
    Lines second, third;
  };
  // B is created last, so in each pair the shape hears its stay before B reacts to it; that is why
  // S1=B and B=S1 open each second list. The shapes are solid and stay silent among themselves.
  const Case cases[] = {
      {"destroys their carriage",
       [](int k, const Scene& sc) {
         if (k == 0) eng::Destroy(sc.carriage);
       },
       {"S1=B", "B=S1", "B-S1", "B-S2", "B-S3"},
       {}},
      {"destroys their train",
       [](int k, const Scene& sc) {
         if (k == 0) eng::Destroy(sc.train);
       },
       {"S1=B", "B=S1", "B-S1", "B-S2", "B-S3"},
       {}},
      {"moves the third under an object being destroyed",
       [](int k, const Scene& sc) {
         if (k != 0) return;
         eng::Destroy(sc.doomed);
         // The order matters: the object is already marked when S3 moves under it, so S3 has to
         // pick up the doom from its new parent. S1 and S2 keep their carriage and go on.
         sc.s[2]->SetParent(sc.doomed);
       },
       {"S1=B", "B=S1", "S2=B", "B=S2", "B-S3"},
       {"S1=B", "B=S1", "S2=B", "B=S2"}},
      {"adds a component, then at the next stay destroys their carriage",
       [](int k, const Scene& sc) {
         if (k == 0) sc.s[2]->AddComponent<Tag>();
         if (k == 1) eng::Destroy(sc.carriage);
       },
       {"S1=B", "B=S1", "S2=B", "B=S2", "B-S1", "B-S2", "B-S3"},
       {}},
      // The trigger's own handlers change under it.
      {"gives the trigger a second handler",
       [this](int k, const Scene& sc) {
         // The new recorder misses the stay in progress, so B=S1 comes once and B=S2 twice.
         if (k == 0) Listen(sc.b);
       },
       {"S1=B", "B=S1", "S2=B", "B=S2", "B=S2", "S3=B", "B=S3", "B=S3"},
       {"S1=B", "B=S1", "B=S1", "S2=B", "B=S2", "B=S2", "S3=B", "B=S3", "B=S3"}},
      {"destroys the trigger's handler",
       [](int k, const Scene& sc) {
         // B's recorder is marked from inside its own callback. B falls silent from S2 on, while
         // the shapes go on hearing B.
         if (k == 0) eng::Destroy(sc.b->GetComponent<physics_test::TriggerRecorder>());
       },
       {"S1=B", "B=S1", "S2=B", "S3=B"},
       {"S1=B", "S2=B", "S3=B"}},
  };
  for (const Case& c : cases) {
    FreshWorld();
    Scene sc;
    sc.train = GameObject::Create("train");
    sc.carriage = GameObject::Create("carriage", sc.train);
    sc.doomed = GameObject::Create("doomed");
    for (int k = 0; k < 3; ++k) {
      sc.s[k] = Circle("S" + std::to_string(k + 1), {0.1f * static_cast<float>(k), 0}, 1, false, 0, sc.carriage);
      Listen(sc.s[k]);
    }
    sc.b = Circle("B", {0, 0}, 1);
    auto* rb = Listen(sc.b);
    // Keeps the reaction to the second step: the first shows the enters undisturbed, the third
    // what the reaction left behind.
    bool acting = false;
    rb->then = [&](char kind, eng::Collider2D* other) {
      for (int k = 0; k < 3 && acting && kind == '='; ++k)
        if (other->gameObject() == sc.s[k]) c.react(k, sc);
    };
    EXPECT_EQ(Step(), (Lines{"S1+B", "B+S1", "S2+B", "B+S2", "S3+B", "B+S3"})) << c.name;
    acting = true;
    EXPECT_EQ(Step(), c.second) << c.name;
    acting = false;
    EXPECT_EQ(Step(), c.third) << c.name;
  }
}

TEST_F(TriggerContactsTest, AHandlerMayRemoveTheNextHandlerOfItsObject) {
  struct Case {
    const char* name;
    bool atOnce;
  };
  for (const Case& c : {Case{"Destroy", false}, Case{"destroyed at once", true}}) {
    FreshWorld();
    GameObject* a = Circle("A", {0, 0}, 1);
    auto* first = Listen(a);
    // Both recorders sit on A and would give two A+B lines; a single line means the second was
    // skipped though the dispatch had already begun.
    physics_test::TriggerRecorder* second = Listen(a);
    Listen(Circle("B", {0.5f, 0}, 1));
    first->then = [&](char, eng::Collider2D*) {
      if (!second) return;
      if (c.atOnce) {
        ctx().DestroyNow(second);
      } else {
        eng::Destroy(second);
      }
      // Cleared because the hook runs again at the stay of the next step, when the pointer would
      // be stale.
      second = nullptr;
    };
    EXPECT_EQ(Step(), (Lines{"A+B", "B+A"})) << c.name << ": the removed handler is not called";
    EXPECT_EQ(Step(), (Lines{"A=B", "B=A"})) << c.name;
  }
}

TEST_F(TriggerContactsTest, ResizeAndOffsetTakeEffectAtTheNextStep) {
  GameObject* f = Circle("F", {0, 0}, 0.5f);
  Listen(f);
  GameObject* m = Box("M", {2, 0}, {0.5f, 0.5f});
  Listen(m);
  auto* box = m->GetComponent<eng::BoxCollider2D>();
  auto* circle = f->GetComponent<eng::CircleCollider2D>();
  EXPECT_EQ(Step(), Lines{});

  box->size = {3.5f, 0.5f};  // now reaches x = 0.25
  EXPECT_FALSE(circle->IsTouching(box)) << "not before the step";
  EXPECT_EQ(Step(), (Lines{"F+M", "M+F"}));
  box->offset = {3, 0};
  EXPECT_EQ(Step(), (Lines{"F-M", "M-F"}));
  box->offset = {-1.5f, 0};  // centred at 0.5: spans 0.25..0.75 with the old size
  box->size = {0.5f, 0.5f};
  EXPECT_EQ(Step(), (Lines{"F+M", "M+F"}));
  // The box's near edge is at 0.25: a radius of 0.2 falls short of it and 0.3 reaches it.
  circle->radius = 0.2f;
  EXPECT_EQ(Step(), (Lines{"F-M", "M-F"}));
  circle->radius = 0.3f;
  EXPECT_EQ(Step(), (Lines{"F+M", "M+F"}));
}

TEST_F(TriggerContactsTest, ChildColliderRelaysToTheNearestParentHandler) {
  GameObject* owner = GameObject::Create("owner");
  Listen(owner);
  // Has no recorder, so the search for a relay has to pass over it to reach owner.
  GameObject* mid = GameObject::Create("mid", owner);
  GameObject* trap = Circle("trap", {0, 0}, 0.5f, true, 0, mid);
  trap->GetComponent<eng::Collider2D>()->relayToParent = true;
  GameObject* plain = Circle("plain", {5, 0}, 0.5f, true, 0, mid);
  GameObject* victim = Circle("victim", {0.2f, 0}, 0.5f);
  Listen(victim);
  Listen(Circle("other", {5.2f, 0}, 0.5f));

  EXPECT_EQ(trap->GetComponent<eng::Collider2D>()->attachedRelay(), owner);
  EXPECT_EQ(plain->GetComponent<eng::Collider2D>()->attachedRelay(), nullptr);
  EXPECT_EQ(victim->GetComponent<eng::Collider2D>()->attachedRelay(), victim);
  // The relay changes who hears, not who is heard: victim is told of trap, the collider itself,
  // and not of owner. The collider of plain does not ask for a relay, so only the other side
  // reports its contact.
  EXPECT_EQ(Step(), (Lines{"owner+victim", "victim+trap", "other+plain"}))
      << "the owner hears the other collider; a child without relay stays silent";

  // Adding a recorder to trap takes the callbacks away from owner, but the contact goes on: stays
  // follow, no new enter.
  Listen(trap);
  EXPECT_EQ(trap->GetComponent<eng::Collider2D>()->attachedRelay(), trap);
  EXPECT_EQ(Step(), (Lines{"trap=victim", "victim=trap", "other=plain"})) << "a handler of its own comes first";
}

TEST_F(TriggerContactsTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  GameObject* a = Circle("A", {0, 0}, 1);
  // The recorder writes its line before it runs the hook, so the throwing one still accounts for
  // one A+B and the second recorder for the other.
  Listen(a)->then = [](char, eng::Collider2D*) { throw std::runtime_error("炸了"); };
  Listen(a);
  Listen(Circle("B", {0.5f, 0}, 1));
  eng::LogCapture capture;
  EXPECT_EQ(Step(), (Lines{"A+B", "A+B", "B+A"}));
  EXPECT_TRUE(capture.ContainsSubstring("炸了"));
}

TEST_F(TriggerContactsTest, TheSameSceneTwiceGivesTheSameCallbacks) {
  // Builds and plays the scene from the fixed seed 7. Two runs are compared with each other rather
  // than with a written list: C++ leaves open in which order arguments draw from rng, but both
  // runs go through the same calls.
  auto run = [&](int junk) {
    FreshWorld();
    // Shift the heap so nothing can lean on addresses.
    std::vector<std::unique_ptr<char[]>> padding;
    // Blocks of 16, 40, 64 bytes and so on stay allocated for the whole run: one in the first run,
    // 57 in the second.
    for (int i = 0; i < junk; ++i) padding.emplace_back(new char[static_cast<size_t>(16 + 24 * i)]);
    Physics2D::IgnoreLayerCollision(9, 9);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-3, 3), vel(-0.2f, 0.2f), size(0.2f, 1.2f), angle(0, 180);
    std::vector<GameObject*> objs;
    std::vector<Vec2> vels;
    const int layers[] = {0, 9, 10};
    for (int i = 0; i < 60; ++i) {
      std::string name = "o" + std::to_string(i);
      bool trigger = rng() % 10 < 7;
      int layer = layers[rng() % 3];
      GameObject* g = rng() % 2 ? Circle(name, {pos(rng), pos(rng)}, size(rng) * 0.5f, trigger, layer)
                                : Box(name, {pos(rng), pos(rng)}, {size(rng), size(rng)}, angle(rng), trigger, layer);
      auto* r = Listen(g);
      // Reactions that change the world mid-dispatch make any order slip visible.
      r->then = [&rng](char kind, eng::Collider2D* other) {
        // Draws from the same rng as the setup, and just on an enter, so one callback out of place
        // shifts the draws after it and the two runs drift apart.
        if (kind == '+' && rng() % 8 == 0) other->gameObject()->SetActive(false);
      };
      objs.push_back(g);
      vels.push_back({vel(rng), vel(rng)});
    }
    Lines all;
    for (int s = 0; s < 40; ++s) {
      for (size_t i = 0; i < objs.size(); ++i) {
        auto& t = objs[i]->transform();
        t.set_localPosition(t.localPosition() + vels[i]);
        t.Rotate(3);
        // Brings back whatever a reaction has switched off; without it the scene would thin out
        // step by step.
        if (s % 5 == 0) objs[i]->SetActive(true);
      }
      Lines l = Step();
      all.insert(all.end(), l.begin(), l.end());
    }
    return all;
  };
  Lines first = run(1);
  Lines second = run(57);
  // Guards the comparison below: two empty runs would be equal as well.
  EXPECT_GT(first.size(), 200u);
  EXPECT_EQ(first, second);
}

TEST_F(TriggerContactsTest, BrokenTransformsNeverReport) {
  GameObject* bad = Circle("bad", {0, 0}, 1);
  // A NaN position and an infinite scale give no usable shape. Such a collider is left out of
  // contacts and point queries without disturbing the others, and takes part again once its
  // transform is finite.
  bad->transform().set_localPosition({std::nanf(""), 0});
  Listen(bad);
  GameObject* far = Circle("far", {0, 0}, 1);
  far->transform().set_localScale({INFINITY, 1});
  Listen(far);
  Listen(Circle("ok", {0, 0}, 1));
  EXPECT_EQ(Step(), Lines{});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->gameObject()->name(), "ok");
  bad->transform().set_localPosition({0.5f, 0});
  EXPECT_EQ(Step(), (Lines{"bad+ok", "ok+bad"}));
}

TEST_F(TriggerContactsTest, AnOutOfRangeLayerCountsAsLayerZeroWithAWarning) {
  eng::LogCapture capture;
  Physics2D::IgnoreLayerCollision(0, 5);
  // Layer 40 counts as 0, so odd falls under the ignored pair 0-5: it overlaps five and zero but
  // meets only zero. Five and zero overlap as well and are kept apart by the same entry.
  Listen(Circle("odd", {0, 0}, 1, true, 40));
  Listen(Circle("five", {0.5f, 0}, 1, true, 5));
  Listen(Circle("zero", {-0.5f, 0}, 1, true, 0));
  EXPECT_EQ(Step(), (Lines{"odd+zero", "zero+odd"}));
  EXPECT_TRUE(capture.ContainsSubstring("odd"));
}

TEST_F(TriggerContactsTest, ADenseCrowdOnASelfIgnoringLayerCostsOnlyItsRealPairs) {
  Physics2D::IgnoreLayerCollision(10, 10);
  // These circles all overlap: the centres sit at seven places from 0 to 0.006 and the radius is
  // 0.1. Pairing them with each other would mean 4000 * 3999 / 2, nearly 8 million pairs.
  for (int i = 0; i < 4000; ++i) Circle("b", {0.001f * static_cast<float>(i % 7), 0}, 0.1f, true, 10);
  Box("area", {0, 0}, {1, 1}, 0, true, 8);
  Frames(1);
  auto& world = Physics2D::world();
  EXPECT_EQ(world.contactCount(), 4000u);
  // The contact count would not show wasted work, the candidate count does: it may not exceed one
  // pair per circle, the one with the box.
  EXPECT_LE(world.lastCandidatePairs(), 4000u) << "bullets never paired with each other";

  // The same crowd on a colliding layer pairs everybody (small enough to check).
  FreshWorld();
  for (int i = 0; i < 200; ++i) Circle("b", {0.001f * static_cast<float>(i % 7), 0}, 0.1f, true, 10);
  Frames(1);
  EXPECT_EQ(Physics2D::world().contactCount(), 200u * 199u / 2u);
}

TEST_F(TriggerContactsTest, TemplatesConfigureColliders) {
  auto desc = eng::ParseJson(R"({
    "name": "弹", "layer": 9,
    "components": [
      {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 0.25, "offset": [0.5, 0]}},
      {"type": "TriggerRecorder"}
    ],
    "children": [{"name": "刃", "components": [
      {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 1], "relayToParent": true}}]}]
  })");
  ASSERT_TRUE(desc);
  std::string err;
  auto tmpl = eng::Resources::BuildTemplate(*desc, err);
  ASSERT_TRUE(tmpl) << err;
  GameObject* g = GameObject::Instantiate(*tmpl);
  auto* circle = g->GetComponent<eng::CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(circle->isTrigger);
  EXPECT_FLOAT_EQ(circle->radius, 0.25f);
  EXPECT_EQ(circle->offset, (Vec2{0.5f, 0}));
  auto* blade = g->FindChild("刃")->GetComponent<eng::BoxCollider2D>();
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->size, (Vec2{2, 1}));
  EXPECT_EQ(blade->attachedRelay(), g);
  // The point lies in the circle, which spans 0.25 to 0.75, and in the child's box, which spans -1
  // to 1; the circle on the parent is the expected answer. No step has run since the clone was
  // made.
  EXPECT_EQ(Physics2D::OverlapPoint({0.7f, 0}), circle) << "the clone is live at once";

  auto written = eng::ComponentRegistry::Global().Find("BoxCollider2D")->write(*blade);
  EXPECT_EQ(written["size"], eng::Json::array({2.0, 1.0}));

  // A field of the wrong type fails the whole build, and the message names the field.
  auto bad = eng::ParseJson(R"({"name": "x", "components": [{"type": "BoxCollider2D", "fields": {"size": "大"}}]})");
  EXPECT_FALSE(eng::Resources::BuildTemplate(*bad, err));
  EXPECT_NE(err.find("size"), std::string::npos) << err;
}

}  // namespace

namespace physics_test {
// Lets the template above name TriggerRecorder in its JSON. It stands in the recorder's own
// namespace because the macro is given the bare name.
ENG_REGISTER_COMPONENT(TriggerRecorder)
}  // namespace physics_test
