#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> g_log;

// Records its callbacks and its destructor; each callback may run a hook.
class Mark : public eng::Component {
 public:
  explicit Mark(std::string tag = "m") : tag_(std::move(tag)) {}
  ~Mark() override { g_log.push_back("~" + tag_); }
  ENG_COMPONENT(Mark)
  std::string tag_;
  std::function<void(Mark&)> onDisable, onDestroy;

 protected:
  void OnDisable() override {
    g_log.push_back(tag_ + ".OnDisable");
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    g_log.push_back(tag_ + ".OnDestroy");
    if (onDestroy) onDestroy(*this);
  }
};

// a ─┬─ b ── d
//    └─ c
// with two components on b (b, b2).
struct Tree {
  eng::GameObject *a, *b, *c, *d;
  Mark *ma, *mb, *mb2, *mc, *md;
  Tree() {
    a = eng::GameObject::Create("a");
    b = eng::GameObject::Create("b", a);
    d = eng::GameObject::Create("d", b);
    c = eng::GameObject::Create("c", a);
    ma = a->AddComponent<Mark>("a");
    mb = b->AddComponent<Mark>("b");
    mb2 = b->AddComponent<Mark>("b2");
    md = d->AddComponent<Mark>("d");
    mc = c->AddComponent<Mark>("c");
  }
};

class SubtreeDestroyTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
  }
  static std::vector<std::string> Log() { return g_log; }
};

const std::vector<std::string> kPlainOrder = {
    "a.OnDisable", "b.OnDisable", "b2.OnDisable", "d.OnDisable", "c.OnDisable",
    "a.OnDestroy", "b.OnDestroy", "b2.OnDestroy", "d.OnDestroy", "c.OnDestroy",
    "~a",          "~b",          "~b2",          "~d",          "~c"};

// Every way a subtree goes gives the same order: OnDisable over the whole
// tree first, then OnDestroy, then the components are freed in tree order.
TEST_F(SubtreeDestroyTest, EveryWayOfGoingKeepsTheTreeOrder) {
  const std::vector<std::pair<const char*, std::function<void(Tree&)>>> ways = {
      {"Destroy at the end of the frame", [](Tree& t) {
         eng::Destroy(t.a);
         Frames(1);
       }},
      {"DestroyImmediate", [](Tree& t) { eng::DestroyImmediate(t.a); }},
      {"the world torn down", [](Tree&) { eng::Context::Reset(); }},
  };
  for (const auto& [name, go] : ways) {
    SCOPED_TRACE(name);
    eng::Context::Reset();
    g_log.clear();
    Tree t;
    g_log.clear();
    go(t);
    EXPECT_EQ(Log(), kPlainOrder);
  }
}

// Callbacks that change the tree while it goes: each component still hears
// OnDestroy once, nothing is freed twice, and everything is gone after.
TEST_F(SubtreeDestroyTest, CallbacksThatReshapeTheDyingTree) {
  struct Case {
    const char* name;
    std::function<void(Tree&)> arm;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"OnDestroy destroys a later subtree now",
       [](Tree& t) {
         eng::GameObject* c = t.c;
         t.ma->onDestroy = [c](Mark&) { eng::DestroyImmediate(c); };
       },
       {"a.OnDisable", "b.OnDisable", "b2.OnDisable", "d.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy",
        "~c", "b.OnDestroy", "b2.OnDestroy", "d.OnDestroy", "~a", "~b", "~b2", "~d"}},
      {"OnDisable adds a child to a later object",
       [](Tree& t) {
         eng::GameObject* c = t.c;
         t.mb->onDisable = [c](Mark&) { eng::GameObject::Create("e", c)->AddComponent<Mark>("e"); };
       },
       {"a.OnDisable", "b.OnDisable", "b2.OnDisable", "d.OnDisable", "c.OnDisable", "e.OnDisable", "a.OnDestroy",
        "b.OnDestroy", "b2.OnDestroy", "d.OnDestroy", "c.OnDestroy", "e.OnDestroy", "~a", "~b", "~b2", "~d", "~c",
        "~e"}},
      {"OnDestroy adds a component to its own object",
       [](Tree& t) { t.md->onDestroy = [](Mark& m) { m.gameObject()->AddComponent<Mark>("d2"); }; },
       // Added to an object already switched off: it never wakes, so it
       // hears nothing, and goes with its object.
       {"a.OnDisable", "b.OnDisable", "b2.OnDisable", "d.OnDisable", "c.OnDisable", "a.OnDestroy", "b.OnDestroy",
        "b2.OnDestroy", "d.OnDestroy", "c.OnDestroy", "~a", "~b", "~b2", "~d", "~d2", "~c"}},
      {"OnDestroy destroys its own component",
       [](Tree& t) {
         Mark* b2 = t.mb2;
         t.mb->onDestroy = [b2](Mark&) { eng::Context::Current().DestroyNow(b2); };
       },
       {"a.OnDisable", "b.OnDisable", "b2.OnDisable", "d.OnDisable", "c.OnDisable", "a.OnDestroy", "b.OnDestroy",
        "b2.OnDestroy", "~b2", "d.OnDestroy", "c.OnDestroy", "~a", "~b", "~d", "~c"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng::Context::Reset();
    g_log.clear();
    Tree t;
    k.arm(t);
    g_log.clear();
    eng::DestroyImmediate(t.a);
    EXPECT_EQ(Log(), k.expected);
    for (eng::Scene* s : eng::Context::Current().scenes().loadedScenes()) EXPECT_TRUE(s->roots().empty());
  }
}

// A callback's Destroy of an object of the dying tree is no second death.
TEST_F(SubtreeDestroyTest, QueuedDestroyOfADyingObjectIsHarmless) {
  Tree t;
  eng::GameObject* d = t.d;
  t.ma->onDestroy = [d](Mark&) { eng::Destroy(d); };
  g_log.clear();
  eng::Destroy(t.a);
  Frames(2);
  EXPECT_EQ(Log(), kPlainOrder);
}

}  // namespace
