/*
 * Checks when the engine calls a component's lifecycle methods and in what order. Test components
 * append tagged entries to one shared log, and a test clears the log, changes objects or runs
 * frames, then compares the log with an exact sequence. AddComponent, SetActive and set_enabled
 * trigger their callbacks inside the call, while Start, the update phases and destruction come
 * from running frames. The last tests pin down the order within a phase, also when components are
 * switched on or off during the pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

// One log for the components of all objects, so that the order between objects shows too. It
// outlives a single test, which is why the fixture empties it.
std::vector<std::string> g_calls;

// Logs its calls under its tag. Fixed updates are counted instead of logged, so the expected
// sequences hold no entry for them.
class Probe : public eng::Component {
 public:
  explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
  ENG_COMPONENT(Probe)
  std::string tag_;
  int updates = 0;
  int fixedUpdates = 0;

 protected:
  void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_calls.push_back(tag_ + ".Start"); }
  void Update() override {
    ++updates;
    g_calls.push_back(tag_ + ".Update");
  }
  void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }
};

class LifecycleTest : public test::EngineTest {
 protected:
  // The log is emptied after the base setup, so a test starts with no entries from the setup or
  // from an earlier test.
  void SetUp() override {
    EngineTest::SetUp();
    g_calls.clear();
  }
};

TEST_F(LifecycleTest, FullOrderFromAddToDestroy) {
  auto* go = eng::GameObject::Create("a");
  go->AddComponent<Probe>();
  // Awake and OnEnable run inside AddComponent.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  g_calls.clear();
  // Start is held back until a frame runs and comes ahead of the first Update. It is owed once:
  // switching the object off and on later brings OnEnable again but no second Awake or Start.
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
  g_calls.clear();
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
  g_calls.clear();
  eng::Destroy(go);
  EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
  // The object still takes part in the phases of the frame that removes it; OnDisable and
  // OnDestroy follow after LateUpdate.
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  auto* go = eng::GameObject::Create("a");
  // Switched off before the component is added, since AddComponent on an active object would run
  // Awake on the spot.
  go->SetActive(false);
  go->AddComponent<Probe>();
  EXPECT_TRUE(g_calls.empty());
  Frames(2);
  EXPECT_TRUE(g_calls.empty());
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButDoesNotStartOrUpdate) {
  auto* go = eng::GameObject::Create("a");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  // Disabled while the object is still inactive, so nothing has run yet. Awake depends on the
  // object being active alone, while OnEnable needs the component enabled too, which leaves Awake
  // as the single entry.
  p->set_enabled(false);
  go->SetActive(true);
  Frames(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake"}));
  // OnEnable runs inside this call; Start was still owed and comes with the next frame.
  p->set_enabled(true);
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
  auto* parent = eng::GameObject::Create("parent");
  auto* child = eng::GameObject::Create("child", parent);
  child->AddComponent<Probe>("c");
  g_calls.clear();
  // The parent's switch changes whether the child is active in the hierarchy but leaves the
  // child's own flag alone, so the two queries disagree below.
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
  // Switching the child off and on while the parent is off changes nothing live.
  child->SetActive(false);
  child->SetActive(true);
  // Still the one OnDisable from before: the child's own flag changed twice, but its effective
  // state stayed inactive.
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(LifecycleTest, DestroyedObjectIsAbsentThroughHandles) {
  auto* go = eng::GameObject::Create("a");
  auto* child = eng::GameObject::Create("b", go);
  auto* probe = child->AddComponent<Probe>();
  eng::Ref<eng::GameObject> hGo(go), hChild(child);
  eng::Ref<Probe> hProbe(probe);
  eng::Ref<eng::Component> hBase = hProbe;
  // Destroying the parent takes the child and its component along, so one call empties the handles
  // to the object, the child, the probe and the probe seen as its base.
  eng::Destroy(go);
  EXPECT_TRUE(hGo) << "still there until the frame ends";
  EXPECT_TRUE(go->destroy_pending());
  Frames(1);
  EXPECT_FALSE(hGo);
  EXPECT_FALSE(hChild);
  EXPECT_FALSE(hProbe);
  EXPECT_FALSE(hBase);
  EXPECT_EQ(hProbe.Get(), nullptr);
  EXPECT_EQ(eng::GameObject::Find("a"), nullptr);
}

TEST_F(LifecycleTest, DestroyingComponentKeepsObject) {
  auto* go = eng::GameObject::Create("a");
  eng::Ref<Probe> h(go->AddComponent<Probe>());
  eng::Destroy(h.Get());
  Frames(1);
  EXPECT_FALSE(h);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(eng::GameObject::Find("a"), go);
}

class SelfDestroyer : public eng::Component {
 public:
  ENG_COMPONENT(SelfDestroyer)
  eng::GameObject* other = nullptr;

 protected:
  void Update() override {
    // Destroying others and self from inside the update loop is safe.
    eng::Destroy(other);
    // The call marks the object and leaves the removal to the end of the frame, so this method
    // still returns into a live component.
    eng::Destroy(gameObject());
  }
};

TEST_F(LifecycleTest, DestroyDuringUpdateDoesNotBreakIteration) {
  auto* a = eng::GameObject::Create("a");
  auto* b = eng::GameObject::Create("b");
  b->AddComponent<Probe>("b");
  a->AddComponent<SelfDestroyer>()->other = b;
  // The first frame marks and removes both objects; the second shows that the loop runs on without
  // them.
  Frames(2);
  EXPECT_EQ(eng::GameObject::Find("a"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("b"), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtZero) {
  auto* p = eng::GameObject::Create("a")->AddComponent<Probe>();
  // The fixed step matches what one frame advances at scale 1, so 60 frames give 60 fixed steps.
  ctx().time().set_fixedDeltaTime(1.f / 60.f);
  Frames(60);
  EXPECT_EQ(p->fixedUpdates, 60);
  // At scale 0 no game time passes: the fixed count stays at 60 while the plain updates reach 60 +
  // 30 = 90.
  ctx().time().set_timeScale(0);
  Frames(30);
  EXPECT_EQ(p->fixedUpdates, 60);
  EXPECT_EQ(p->updates, 90) << "updates go on while paused";
  // At scale 2 a frame covers two fixed steps, so 30 frames add 60 and the count ends at 120.
  ctx().time().set_timeScale(2);
  Frames(30);
  EXPECT_EQ(p->fixedUpdates, 120);
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndAwakesClones) {
  auto* src = eng::GameObject::Create("src");
  src->set_tag("Enemy");
  src->set_layer(9);
  src->transform().set_localPosition({1, 2});
  auto* child = eng::GameObject::Create("Image", src);
  child->AddComponent<Probe>("c")->updates = 7;
  // The child was active when its probe was added, so the source has already logged Awake,
  // OnEnable and now OnDisable; the clear keeps these out of the clone's log.
  child->SetActive(false);
  g_calls.clear();
  auto* clone = eng::GameObject::Instantiate(*src);
  EXPECT_EQ(clone->name(), "src(Clone)");
  EXPECT_EQ(clone->tag(), "Enemy");
  EXPECT_EQ(clone->layer(), 9);
  EXPECT_EQ(clone->transform().localPosition(), (eng::Vec2{1, 2}));
  auto* cc = clone->FindChild("Image");
  ASSERT_NE(cc, nullptr);
  EXPECT_FALSE(cc->activeSelf());
  ASSERT_NE(cc->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(cc->GetComponent<Probe>()->updates, 7) << "field values are copied";
  EXPECT_TRUE(g_calls.empty()) << "inactive child is not awoken";
  // The clone's probe gets its own Awake although the source's had run before the copy: field
  // values carry over, the lifecycle starts afresh.
  cc->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

// Classes that take part in some phases only: the loop calls only the
// phases a class (or a base between) overrides, yet in the order one list
// of every live component gives.
class OnlyUpdate : public eng::Component {
 public:
  explicit OnlyUpdate(std::string tag = "u") : tag_(std::move(tag)) {}
  ENG_COMPONENT(OnlyUpdate)
  std::string tag_;
  // Switched off and on again from its Update: it goes to the end of the list.
  eng::Component* cycle = nullptr;
  // Switched on from its Update (it was off): it waits for its Start.
  eng::Component* wake = nullptr;
  // Switched off from its Update: not called later in the same pass.
  eng::Component* stop = nullptr;

 protected:
  // Logs first, then carries out the pending switches. Each pointer is set to null after use, so a
  // switch happens in one pass and does not repeat in later frames.
  void Update() override {
    g_calls.push_back(tag_ + ".Update");
    if (cycle) {
      cycle->set_enabled(false);
      cycle->set_enabled(true);
      cycle = nullptr;
    }
    if (wake) {
      wake->set_enabled(true);
      wake = nullptr;
    }
    if (stop) {
      stop->set_enabled(false);
      stop = nullptr;
    }
  }
};
// Takes part in LateUpdate and in FixedUpdate but not in Update, so its place can be compared
// across two phases of one frame.
class OnlyLate : public eng::Component {
 public:
  explicit OnlyLate(std::string tag = "l") : tag_(std::move(tag)) {}
  ENG_COMPONENT(OnlyLate)
  std::string tag_;

 protected:
  void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
  void FixedUpdate() override { g_calls.push_back(tag_ + ".FixedUpdate"); }
};
// Overrides nothing itself: its base's Update is the one called.
class InheritsUpdate : public OnlyUpdate {
 public:
  using OnlyUpdate::OnlyUpdate;
  ENG_COMPONENT(InheritsUpdate)
};
// Has no callback to run, yet still has to appear in the count of live components.
class NoPhase : public eng::Component {
 public:
  ENG_COMPONENT(NoPhase)
};

TEST_F(LifecycleTest, PhasesCallOnlyTheirOverridersInRegistrationOrder) {
  // One fixed step per frame, so each OnlyLate logs a single FixedUpdate per frame.
  ctx().time().set_fixedDeltaTime(1.f / 60.f);
  auto* go = eng::GameObject::Create("a");
  go->AddComponent<NoPhase>();
  auto* u1 = go->AddComponent<OnlyUpdate>("u1");
  go->AddComponent<OnlyLate>("l1");
  go->AddComponent<InheritsUpdate>("i1");
  go->AddComponent<Probe>("p");
  go->AddComponent<NoPhase>();
  go->AddComponent<OnlyLate>("l2");
  EXPECT_EQ(ctx().behaviourCount(), 7u) << "every live component counts, called or not";
  g_calls.clear();
  Frames(1);
  // Entries are grouped by phase, Start, FixedUpdate, Update, LateUpdate, and follow the order of
  // adding inside a phase. The first OnlyLate was added before the probe and the second after it,
  // hence l1, p, l2 at the end.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Start", "l1.FixedUpdate", "l2.FixedUpdate", "u1.Update",
                                               "i1.Update", "p.Update", "l1.LateUpdate", "p.LateUpdate",
                                               "l2.LateUpdate"}));
  // u1 cycles l1 during Update: l1 now comes after l2 in every phase.
  u1->cycle = go->GetComponent<OnlyLate>();
  g_calls.clear();
  Frames(1);
  // FixedUpdate had already run in the old order when the Update moved l1 to the end, so this
  // frame shows l1 before l2 in one phase and after it in the next.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"l1.FixedUpdate", "l2.FixedUpdate", "u1.Update", "i1.Update",
                                               "p.Update", "p.LateUpdate", "l2.LateUpdate", "l1.LateUpdate"}))
      << "cycled in Update: its LateUpdate comes after l2's";
  g_calls.clear();
  Frames(1);
  // The move lasts: now FixedUpdate follows the new order as well.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"l2.FixedUpdate", "l1.FixedUpdate", "u1.Update", "i1.Update",
                                               "p.Update", "p.LateUpdate", "l2.LateUpdate", "l1.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsSwitchedDuringAPhaseAreCalledAsOneListWouldCallThem) {
  auto* go = eng::GameObject::Create("a");
  auto* early = go->AddComponent<OnlyUpdate>("early");
  auto* first = go->AddComponent<OnlyUpdate>("first");
  auto* late = go->AddComponent<OnlyUpdate>("late");
  // Disabled before a frame has run, so its Start is still owed when it is switched on later.
  late->set_enabled(false);
  auto* victim = go->AddComponent<OnlyUpdate>("victim");
  go->AddComponent<OnlyUpdate>("again");
  // Gives the enabled components their Start, so that early counts as started when it is cycled in
  // the next frame.
  Frames(1);
  g_calls.clear();
  first->cycle = early;   // started: appended and called again in this pass
  first->wake = late;     // never started: appended, waits for the next frame's Start
  first->stop = victim;   // later in the list: skipped this pass
  Frames(1);
  // The pass starts as early, first, victim, again. During first's Update early moves to the end,
  // late is appended behind it and victim goes off, so again comes next and early is called a
  // second time, while late is held back.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"early.Update", "first.Update", "again.Update", "early.Update"}));
  g_calls.clear();
  Frames(1);
  // The order left by the switches holds: early stays behind again, late has had its Start and
  // joins last, and victim is still off.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update", "again.Update", "early.Update", "late.Update"}));
}

TEST_F(LifecycleTest, PhaseListsKeepTheirOrderThroughCompaction) {
  // Many leave and come back: the lists are compacted between passes and
  // the order of those still live holds.
  std::vector<eng::GameObject*> objs;
  for (int k = 0; k < 300; ++k) {
    auto* g = eng::GameObject::Create("o");
    g->AddComponent<OnlyUpdate>(std::to_string(k));
    objs.push_back(g);
  }
  Frames(1);
  // Leaves the 100 multiples of 3 in place and takes 200 objects out; the frame after it runs the
  // phases with those gaps.
  for (int k = 0; k < 300; ++k)
    if (k % 3) objs[static_cast<size_t>(k)]->SetActive(false);
  Frames(1);
  // Of the 150 even numbers, the 50 that are also multiples of 3 are still active, so the call
  // changes nothing for them. The other 100 come back and are appended in rising order.
  for (int k = 0; k < 300; k += 2) objs[static_cast<size_t>(k)]->SetActive(true);
  g_calls.clear();
  Frames(1);
  // Those that stayed come first, 0, 3, 6 and so on, followed by the returned 2, 4, 8, 10 and so
  // on. An object such as 6 appears once, in its old place, which is why the second loop skips
  // multiples of 3.
  std::vector<std::string> want;
  for (int k = 0; k < 300; k += 3) want.push_back(std::to_string(k) + ".Update");
  for (int k = 0; k < 300; k += 2)
    if (k % 3) want.push_back(std::to_string(k) + ".Update");
  EXPECT_EQ(g_calls, want);
}

}  // namespace
