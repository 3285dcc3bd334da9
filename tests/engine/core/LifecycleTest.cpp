#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> g_calls;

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
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
  g_calls.clear();
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable", "p.OnEnable"}));
  g_calls.clear();
  eng::Destroy(go);
  EXPECT_TRUE(g_calls.empty()) << "destruction waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  auto* go = eng::GameObject::Create("a");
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
  p->set_enabled(false);
  go->SetActive(true);
  Frames(2);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake"}));
  p->set_enabled(true);
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
  auto* parent = eng::GameObject::Create("parent");
  auto* child = eng::GameObject::Create("child", parent);
  child->AddComponent<Probe>("c");
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
  // Switching the child off and on while the parent is off changes nothing live.
  child->SetActive(false);
  child->SetActive(true);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(LifecycleTest, DestroyedObjectIsAbsentThroughHandles) {
  auto* go = eng::GameObject::Create("a");
  auto* child = eng::GameObject::Create("b", go);
  auto* probe = child->AddComponent<Probe>();
  eng::Ref<eng::GameObject> hGo(go), hChild(child);
  eng::Ref<Probe> hProbe(probe);
  eng::Ref<eng::Component> hBase = hProbe;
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
    eng::Destroy(gameObject());
  }
};

TEST_F(LifecycleTest, DestroyDuringUpdateDoesNotBreakIteration) {
  auto* a = eng::GameObject::Create("a");
  auto* b = eng::GameObject::Create("b");
  b->AddComponent<Probe>("b");
  a->AddComponent<SelfDestroyer>()->other = b;
  Frames(2);
  EXPECT_EQ(eng::GameObject::Find("a"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("b"), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtZero) {
  auto* p = eng::GameObject::Create("a")->AddComponent<Probe>();
  ctx().time().set_fixedDeltaTime(1.f / 60.f);
  Frames(60);
  EXPECT_EQ(p->fixedUpdates, 60);
  ctx().time().set_timeScale(0);
  Frames(30);
  EXPECT_EQ(p->fixedUpdates, 60);
  EXPECT_EQ(p->updates, 90) << "updates go on while paused";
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
  cc->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

}  // namespace
