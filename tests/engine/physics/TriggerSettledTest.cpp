/*
 * Checks that colliders which have come to rest still react to a change at the next step, just as
 * moving ones would. Tests build a small scene, call Settle, change one thing and compare the
 * lines of the next Step, where A-L means that A heard L leave. Several then settle again to see
 * that the new state holds. The last test has no hand-written lists: it compares contactCount and
 * IsTouching with a plain check of all pairs in random worlds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

// Colliders that keep still are kept in a grid across steps and their
// contacts with each other carried over; every change must bring them back.
namespace {

using eng::GameObject;
using eng::Physics2D;
using eng::Vec2;
using physics_test::Lines;

class TriggerSettledTest : public physics_test::PhysicsTest {
 protected:
  // Enough quiet steps for everything still to settle.
  void Settle() {
    // The lines of these steps are dropped, so a wrong callback here goes unseen; tests compare
    // the step that follows.
    for (int i = 0; i < 4; ++i) Step();
  }
  // A query that finds nothing reads as "-", so a miss shows up as a failed comparison and not as
  // a null access.
  static std::string Name(eng::Collider2D* c) { return c ? c->gameObject()->name() : "-"; }
  // Area "A" (1 x 1 at the origin) and circle "L" inside it, both listened to.
  GameObject* AreaWithListener() {
    GameObject* a = Box("A", {0, 0}, {1, 1});
    Listen(a);
    Listen(Circle("L", {0, 0}, 0.2f));
    return a;
  }
  GameObject* SettledAreaWithListener() {
    GameObject* a = AreaWithListener();
    Settle();
    return a;
  }
};

TEST_F(TriggerSettledTest, ASettledColliderMovedAfterManyStepsIsFoundAtItsNewPlace) {
  GameObject* area = AreaWithListener();
  Circle("R", {10, 0}, 0.2f);  // a settled neighbour of the new place, nobody listening
  EXPECT_EQ(Step(), (Lines{"A+L", "L+A"}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Step(), (Lines{"A=L", "L=A"})) << "carried over, step " << i;
  EXPECT_EQ(Physics2D::world().settledColliderCount(), 3u);

  area->transform().set_localPosition({10, 0});
  // R has no recorder, so its contact with A shows from A's side only.
  EXPECT_EQ(Step(), (Lines{"A-L", "L-A", "A+R"}));
  EXPECT_EQ(Step(), (Lines{"A=R"}));
  EXPECT_EQ(Name(Physics2D::OverlapPoint({10.4f, 0})), "A");
  EXPECT_EQ(Name(Physics2D::OverlapPoint({0.1f, 0})), "L") << "gone from the old place";
  Settle();
  EXPECT_EQ(Step(), (Lines{"A=R"})) << "settled again at the new place";
  EXPECT_EQ(Physics2D::world().settledColliderCount(), 3u);
}

TEST_F(TriggerSettledTest, ChangesToASettledColliderTakeEffectAtTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> change;
    Lines next;
  };
  // A is at rest when each change comes, and L, at x = 1.5, is left outside it or barred from
  // reporting. In the parent and grandparent cases A's own transform is not touched, so the change
  // has to be noticed from above; the last case keeps the local position and so lands at far, (50,
  // 50).
  const Case cases[] = {
      {"resized away", [](GameObject* g) { g->GetComponent<eng::BoxCollider2D>()->size = {0.1f, 0.1f}; },
       {"A-L", "L-A"}},
      {"offset away", [](GameObject* g) { g->GetComponent<eng::BoxCollider2D>()->offset = {0, 3}; }, {"A-L", "L-A"}},
      {"turned away", [](GameObject* g) { g->transform().set_localRotation(90); }, {"A-L", "L-A"}},
      {"scaled away", [](GameObject* g) { g->transform().set_localScale({0.1f, 1}); }, {"A-L", "L-A"}},
      {"moved to an ignored layer", [](GameObject* g) { g->set_layer(5); }, {"A-L", "L-A"}},
      {"no longer a trigger", [](GameObject* g) { g->GetComponent<eng::BoxCollider2D>()->isTrigger = false; },
       {"A-L", "L-A"}},
      {"parent moved", [](GameObject* g) { g->parent()->transform().set_localPosition({0, 5}); }, {"A-L", "L-A"}},
      {"grandparent turned", [](GameObject* g) { g->parent()->parent()->transform().Rotate(90); },
       {"A-L", "L-A"}},
      {"moved under another parent", [](GameObject* g) { g->SetParent(GameObject::Find("far"), false); },
       {"A-L", "L-A"}},
  };
  for (const Case& c : cases) {
    FreshWorld();
    // Set anew per case, since FreshWorld clears the matrix; it matters to the layer case, where A
    // goes to 5 and L stays on 0.
    Physics2D::IgnoreLayerCollision(5, 0);
    GameObject* far = GameObject::Create("far");
    far->transform().set_localPosition({50, 50});
    GameObject* top = GameObject::Create("top");
    GameObject* mid = GameObject::Create("mid", top);
    // A long thin box reaching the listener at (1.5, 0) along x only.
    GameObject* a = Box("A", {0, 0}, {4, 0.2f}, 0, true, 0, mid);
    Listen(a);
    Listen(Circle("L", {1.5f, 0}, 0.05f, false));
    EXPECT_EQ(Step(), (Lines{"A+L", "L+A"})) << c.name;
    Settle();
    // Without this check a case could pass without A and L being at rest at all.
    ASSERT_GE(Physics2D::world().settledColliderCount(), 2u) << c.name;
    c.change(a);
    EXPECT_EQ(Step(), c.next) << c.name;
    EXPECT_EQ(Step(), Lines{}) << c.name;
    Settle();
    EXPECT_EQ(Step(), Lines{}) << c.name << ": and stays apart once settled again";
  }
}

TEST_F(TriggerSettledTest, ASettledColliderGrownOntoANeighbourEnters) {
  GameObject* a = Box("A", {0, 0}, {0.5f, 0.5f});
  Listen(a);
  Listen(Circle("L", {2, 0}, 0.2f));
  Settle();
  // A now reaches x = 2, past L's near edge at 1.8; before, it ended at 0.25.
  a->GetComponent<eng::BoxCollider2D>()->size = {4, 0.5f};
  EXPECT_EQ(Step(), (Lines{"A+L", "L+A"}));
  Settle();
  a->GetComponent<eng::BoxCollider2D>()->offset = {-5, 0};
  EXPECT_EQ(Step(), (Lines{"A-L", "L-A"}));
}

TEST_F(TriggerSettledTest, SwitchingASettledColliderOffAndOnEntersFresh) {
  GameObject* a = SettledAreaWithListener();
  auto* col = a->GetComponent<eng::BoxCollider2D>();
  col->set_enabled(false);
  EXPECT_EQ(Step(), (Lines{"A-L", "L-A"}));
  Settle();
  col->set_enabled(true);
  EXPECT_EQ(Step(), (Lines{"A+L", "L+A"})) << "enabled after being kept: a fresh enter";
  Settle();
  col->set_enabled(false);
  col->set_enabled(true);
  EXPECT_EQ(Step(), (Lines{"A-L", "L-A", "A+L", "L+A"})) << "off and on between two steps";
  // Deactivating the object silences A itself, so only L reports the exit; disabling the collider
  // above left A able to hear it.
  a->SetActive(false);
  EXPECT_EQ(Step(), (Lines{"L-A"}));
  a->SetActive(true);
  EXPECT_EQ(Step(), (Lines{"A+L", "L+A"}));
}

TEST_F(TriggerSettledTest, TheLayerMatrixChangedBetweenStepsAppliesToSettledPairs) {
  Listen(Box("A", {0, 0}, {1, 1}, 0, true, 3));
  Listen(Circle("L", {0, 0}, 0.2f, true, 4));
  Settle();
  // No collider changes here, just the matrix, so the carried contact must be looked at again
  // although both shapes are at rest.
  Physics2D::IgnoreLayerCollision(3, 4);
  EXPECT_EQ(Step(), (Lines{"A-L", "L-A"}));
  Settle();
  EXPECT_EQ(Step(), Lines{});
  Physics2D::IgnoreLayerCollision(3, 4, false);
  EXPECT_EQ(Step(), (Lines{"A+L", "L+A"}));
  // The contact has to survive the change of cells; one lost on the way would show as an exit or a
  // fresh enter.
  Physics2D::set_gridCellSize(0.25f);
  EXPECT_EQ(Step(), (Lines{"A=L", "L=A"})) << "a new grid size changes no contact";
  Settle();
  EXPECT_EQ(Step(), (Lines{"A=L", "L=A"}));
}

TEST_F(TriggerSettledTest, AMoveSeenFirstBySyncTransformsStillChangesTheContacts) {
  GameObject* a = SettledAreaWithListener();
  a->transform().set_localPosition({5, 0});
  // The sync sees the move before the step does. If that used up the news of it, the step would
  // carry the old contact over and report stays.
  Physics2D::SyncTransforms();
  EXPECT_EQ(Name(Physics2D::OverlapPoint({5, 0})), "A");
  EXPECT_EQ(Step(), (Lines{"A-L", "L-A"}));
  Settle();
  a->transform().set_position({0, 0});
  // From here on a query picks up pending moves by itself; the point is in A's corner and outside
  // L.
  Physics2D::set_autoSyncTransforms(true);
  EXPECT_EQ(Name(Physics2D::OverlapPoint({0.45f, 0.45f})), "A");
  EXPECT_EQ(Step(), (Lines{"A+L", "L+A"}));
}

TEST_F(TriggerSettledTest, DestroyingSettledCollidersEndsTheirContactsAndFreesTheirPlace) {
  GameObject* a = AreaWithListener();
  GameObject* b = Box("B", {3, 0}, {1, 1});
  Listen(b);
  Settle();
  eng::Destroy(a);
  EXPECT_EQ(Step(), (Lines{"L-A"}));
  eng::DestroyImmediate(b);
  // New colliders take the freed places; none may be mistaken for the old.
  Listen(Box("C", {3, 0}, {1, 1}));
  EXPECT_EQ(Step(), Lines{});
  Settle();
  EXPECT_EQ(Name(Physics2D::OverlapPoint({0.1f, 0})), "L");
  EXPECT_EQ(Name(Physics2D::OverlapPoint({3, 0})), "C");
  // L is older than C, so its line comes first, although C may have taken over an earlier place.
  GameObject::Find("L")->transform().set_localPosition({3, 0});
  EXPECT_EQ(Step(), (Lines{"L+C", "C+L"}));
}

TEST_F(TriggerSettledTest, CallbacksThatDestroyOrSwitchOffReachNobodyGone) {
  // The callbacks of one step change who can be reached part way through.
  GameObject* a = Box("A", {0, 0}, {1, 1});
  Listen(a);
  auto* l1 = Listen(Circle("L1", {0, 0}, 0.2f));
  Listen(Circle("L2", {0.1f, 0}, 0.2f));
  Settle();
  // Acts during L1=A, before the contacts of L2 have had their turn. Their stays are dropped, and
  // A and L1 hear the exits when L2 goes.
  l1->then = [&](char kind, eng::Collider2D* other) {
    if (kind == '=' && Name(other) == "A") eng::Destroy(GameObject::Find("L2"));
  };
  EXPECT_EQ(Step(), (Lines{"A=L1", "L1=A", "A-L2", "L1-L2"}))
      << "nobody hears of L2 once it is scheduled to go, until it goes";
  EXPECT_EQ(Step(), (Lines{"A=L1", "L1=A"}));
  // Disabling A here does not take back this step's lines; the exits follow at the next step, and
  // A hears its own because its object is still active.
  l1->then = [&](char kind, eng::Collider2D* other) {
    if (kind == '=' && Name(other) == "A") other->set_enabled(false);
  };
  EXPECT_EQ(Step(), (Lines{"A=L1", "L1=A"}));
  EXPECT_EQ(Step(), (Lines{"A-L1", "L1-A"}));
}

// Random worlds where some colliders keep still and others move, resize,
// switch off, change layer or go; after every step the contacts must be
// exactly the overlapping pairs that can report.
TEST_F(TriggerSettledTest, WhoHearsAContactThatKeepsStillFollowsHandlersAndParents) {
  // Nothing moves here, so who hears each step comes from what was looked up
  // before; every change to handlers or parents must show at the next step.
  GameObject* first = GameObject::Create("first");  // nobody listening
  GameObject* second = GameObject::Create("second");
  Listen(second);
  GameObject* trap = Circle("trap", {0, 0}, 0.5f, true, 0, first);
  trap->GetComponent<eng::Collider2D>()->relayToParent = true;
  Circle("victim", {0.2f, 0}, 0.5f);
  Settle();
  EXPECT_EQ(Step(), (Lines{}));
  EXPECT_EQ(Physics2D::world().settledColliderCount(), 2u);

  // The contact itself goes on, so the new listener starts with a stay although it never heard an
  // enter.
  trap->SetParent(second, true);
  EXPECT_EQ(Step(), (Lines{"second=victim"})) << "the new parent relays";
  Settle();
  EXPECT_EQ(Step(), (Lines{"second=victim"}));

  auto* own = Listen(trap);
  EXPECT_EQ(Step(), (Lines{"trap=victim"})) << "a handler of its own comes first";
  Settle();
  // The recorder is only scheduled to go and may still be attached at the next step, so the lookup
  // has to skip it and go on to the parent.
  eng::Destroy(own);
  EXPECT_EQ(Step(), (Lines{"second=victim"})) << "a handler being destroyed is passed over at once";
  EXPECT_EQ(Step(), (Lines{"second=victim"}));

  eng::Destroy(second->GetComponent<physics_test::TriggerRecorder>());
  Step();
  EXPECT_EQ(Step(), (Lines{})) << "nobody left to hear";
}

TEST_F(TriggerSettledTest, ContactsMatchABruteForceCheckThroughRandomChanges) {
  for (int seed = 1; seed <= 6; ++seed) {
    FreshWorld();
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::uniform_real_distribution<float> pos(-4, 4), unit(0, 1);
    Physics2D::IgnoreLayerCollision(1, 1);
    Physics2D::set_gridCellSize(seed % 2 ? 1.f : 0.5f);
    std::vector<GameObject*> objs;
    GameObject* group = GameObject::Create("group");
    // The first two crowded enough for a few hundred contacts.
    const int count = seed <= 2 ? 200 : 60;
    for (int i = 0; i < count; ++i) {
      GameObject* parent = i % 5 == 0 ? group : nullptr;
      // The still third, i % 3 == 0, is all on layer 0, which may collide with itself, so resting
      // pairs among them can keep their contacts.
      const int layer = i % 3;
      const bool trigger = unit(rng) < 0.6f;
      GameObject* g = i % 2 ? Circle("c", {pos(rng), pos(rng)}, 0.2f + unit(rng), trigger, layer, parent)
                            : Box("b", {pos(rng), pos(rng)}, {0.3f + 2 * unit(rng), 0.3f + unit(rng)},
                                  360 * unit(rng), trigger, layer, parent);
      if (i % 17 == 0) g->GetComponent<eng::Collider2D>()->offset = {0.5f, 0};
      objs.push_back(g);
    }
    auto& world = Physics2D::world();
    for (int step = 0; step < 40; ++step) {
      for (size_t i = 0; i < objs.size(); ++i) {
        GameObject* g = objs[i];
        if (!g) continue;
        // A third never change; the rest now and then.
        if (i % 3 == 0 || unit(rng) > 0.15f) continue;
        auto* c = g->GetComponent<eng::Collider2D>();
        // The product picks 0 to 7; seven cases are named and the rest falls to default.
        switch (static_cast<int>(unit(rng) * 8)) {
          case 0: g->transform().set_localPosition({pos(rng), pos(rng)}); break;
          case 1: g->transform().Rotate(30); break;
          case 2: c->set_enabled(!c->enabled()); break;
          case 3: g->set_layer((g->layer() + 1) % 3); break;
          case 4: c->isTrigger = !c->isTrigger; break;
          case 5: c->offset = {unit(rng), 0}; break;
          // Moves the children of group at once, including those with i = 0, 15, 30 and so on that
          // the check above leaves alone.
          case 6: group->transform().set_localPosition({pos(rng) / 4, 0}); break;
          default:
            if (unit(rng) < 0.3f) {
              eng::Destroy(g);
              // The slot is emptied and not removed, so that the index keeps deciding who holds
              // still.
              objs[i] = nullptr;
            } else if (auto* box = g->GetComponent<eng::BoxCollider2D>()) {
              box->size = {0.3f + unit(rng), 0.3f + unit(rng)};
            } else {
              g->GetComponent<eng::CircleCollider2D>()->radius = 0.2f + unit(rng);
            }
            break;
        }
      }
      // Half way through, pairs that may be at rest lose their right to a contact.
      if (step == 20) Physics2D::IgnoreLayerCollision(0, 2);
      Frames(1);
      size_t expected = 0;
      for (size_t i = 0; i < objs.size(); ++i) {
        for (size_t j = i + 1; j < objs.size(); ++j) {
          if (!objs[i] || !objs[j]) continue;
          auto* ci = objs[i]->GetComponent<eng::Collider2D>();
          auto* cj = objs[j]->GetComponent<eng::Collider2D>();
          const bool report = ci->enabled() && cj->enabled() && (ci->isTrigger || cj->isTrigger) &&
                              !Physics2D::GetIgnoreLayerCollision(ci->layer(), cj->layer()) &&
                              eng::ShapesOverlap(ci->worldShape(), cj->worldShape());
          expected += report;
          ASSERT_EQ(ci->IsTouching(cj), report) << "seed " << seed << " step " << step << " pair " << i << ", " << j;
        }
      }
      // Pairs with a destroyed collider are skipped above, so only this total reveals a contact
      // left behind by one.
      ASSERT_EQ(world.contactCount(), expected) << "seed " << seed << " step " << step;
    }
    // Guards the test itself: with nothing at rest, carrying contacts over would not have been
    // tried.
    EXPECT_GT(world.settledColliderCount(), 5u) << "seed " << seed << ": the still third is kept";
  }
}

}  // namespace
