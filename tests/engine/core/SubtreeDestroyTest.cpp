#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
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

// A row of siblings wider than the few a destroy looks ahead at, each with
// two components and a child: r ─ s0..s5, si ─ ti.
struct Row {
  eng::GameObject* r;
  std::vector<eng::GameObject*> s;
  std::vector<Mark*> m;  // s0, s0b, t0, s1, s1b, t1, ...
  Row() {
    r = eng::GameObject::Create("r");
    for (int i = 0; i < 6; ++i) {
      const std::string n = std::to_string(i);
      eng::GameObject* si = eng::GameObject::Create("s" + n, r);
      s.push_back(si);
      m.push_back(si->AddComponent<Mark>("s" + n));
      m.push_back(si->AddComponent<Mark>("s" + n + "b"));
      m.push_back(eng::GameObject::Create("t" + n, si)->AddComponent<Mark>("t" + n));
    }
  }
};

std::vector<std::string> RowOrder(const std::vector<int>& kept) {
  std::vector<std::string> out;
  for (const char* what : {".OnDisable", ".OnDestroy", ""})
    for (int i : kept)
      for (const char* part : {"s", "s|b", "t"}) {
        std::string tag = std::string(part) == "t" ? "t" : "s";
        tag += std::to_string(i);
        if (std::string(part) == "s|b") tag += "b";
        out.push_back(*what ? tag + what : "~" + tag);
      }
  return out;
}

// The wide row goes in tree order however it goes, and when callbacks
// take siblings out of it or add some while the destroy walks it.
TEST_F(SubtreeDestroyTest, AWideRowKeepsTheTreeOrder) {
  struct Case {
    const char* name;
    std::function<void(Row&)> arm;
    std::function<void(Row&)> go;
    std::vector<std::string> expected;
  };
  const auto later = [](Row& w) {
    // s1's OnDisable takes s4 away at once: s4 goes first, whole, and the
    // walk goes on with s2, s3, s5.
    eng::GameObject* s4 = w.s[4];
    w.m[3]->onDisable = [s4](Mark&) { eng::DestroyImmediate(s4); };
  };
  std::vector<std::string> takenOut = {"s0.OnDisable", "s0b.OnDisable", "t0.OnDisable", "s1.OnDisable",
                                       "s4.OnDisable", "s4b.OnDisable", "t4.OnDisable", "s4.OnDestroy",
                                       "s4b.OnDestroy", "t4.OnDestroy", "~s4",          "~s4b",
                                       "~t4",          "s1b.OnDisable"};
  {
    const std::vector<std::string> rest = RowOrder({0, 1, 2, 3, 5});
    // After s1b's OnDisable the rest of the disable pass, then the others.
    takenOut.insert(takenOut.end(), rest.begin() + 5, rest.end());
  }
  std::vector<std::string> added = RowOrder({0, 1, 2, 3, 4, 5});
  // s0's OnDestroy adds a sibling at the end of the row: made under a dying
  // parent it never wakes, and goes last with the row.
  added.push_back("~late");
  const std::vector<Case> cases = {
      {"Destroy at the end of the frame", [](Row&) {},
       [](Row& w) {
         eng::Destroy(w.r);
         Frames(1);
       },
       RowOrder({0, 1, 2, 3, 4, 5})},
      {"the world torn down", [](Row&) {}, [](Row&) { eng::Context::Reset(); }, RowOrder({0, 1, 2, 3, 4, 5})},
      {"OnDisable takes a later sibling away", later, [](Row& w) { eng::DestroyImmediate(w.r); }, takenOut},
      {"OnDestroy adds a sibling",
       [](Row& w) {
         eng::GameObject* r = w.r;
         w.m[0]->onDestroy = [r](Mark&) { eng::GameObject::Create("late", r)->AddComponent<Mark>("late"); };
       },
       [](Row& w) { eng::DestroyImmediate(w.r); }, added},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    eng::Context::Reset();
    g_log.clear();
    Row w;
    k.arm(w);
    g_log.clear();
    k.go(w);
    EXPECT_EQ(Log(), k.expected);
    for (eng::Scene* s : eng::Context::Current().scenes().loadedScenes()) EXPECT_TRUE(s->roots().empty());
  }
}

// Four levels of four children under one root, far more objects than a
// destroy looks ahead at, each with a Mark named by its path ("n.3.2").
struct Deep {
  std::vector<eng::GameObject*> pre;  // self, then the children depth-first
  std::vector<std::string> names;
  Deep() { Make("n", nullptr, 0); }
  void Make(const std::string& name, eng::GameObject* parent, int depth) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    g->AddComponent<Mark>(name);
    pre.push_back(g);
    names.push_back(name);
    if (depth < 4)
      for (int i = 0; i < 4; ++i) Make(name + "." + std::to_string(i), g, depth + 1);
  }
  size_t At(const std::string& name) const {
    return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  }
  Mark* MarkOf(const std::string& name) const { return pre[At(name)]->GetComponent<Mark>(); }
  // The names of the subtree of `name`, and of the rest, in tree order.
  std::vector<std::string> Subtree(const std::string& name, bool inside) const {
    std::vector<std::string> out;
    for (const std::string& n : names)
      if ((n == name || n.rfind(name + ".", 0) == 0) == inside) out.push_back(n);
    return out;
  }
};

void Append(std::vector<std::string>& out, const std::vector<std::string>& tags, const char* what) {
  for (const std::string& t : tags) out.push_back(*what ? t + what : "~" + t);
}

// A deep, wide world goes in tree order whether the world is torn down or
// its scene replaced, and when callbacks take subtrees out of it (before or
// after the walk reached them) or add objects while it goes.
TEST_F(SubtreeDestroyTest, ADeepWideWorldKeepsTheTreeOrder) {
  struct Case {
    const char* name;
    std::function<void(Deep&)> arm;
    std::function<std::vector<std::string>(const Deep&)> expected;
  };
  // OnDisable over the tree, then OnDestroy, then the destructors.
  const auto plain = [](const Deep& d) {
    std::vector<std::string> out;
    for (const char* what : {".OnDisable", ".OnDestroy", ""}) Append(out, d.names, what);
    return out;
  };
  // `taken`'s subtree leaves at once from inside the callback that ran
  // `at` into the list: switched off already, it hears OnDestroy and is
  // freed there, and is missing from the rest.
  const auto takenAt = [](const Deep& d, const std::string& taken, std::vector<std::string> upTo) {
    std::vector<std::string> out = upTo;
    Append(out, d.Subtree(taken, true), ".OnDestroy");
    Append(out, d.Subtree(taken, true), "");
    return out;
  };
  const std::vector<Case> cases = {
      {"plain", [](Deep&) {}, plain},
      {"OnDestroy of an early object takes a late subtree",
       [](Deep& d) {
         eng::GameObject* late = d.pre[d.At("n.3.2")];
         d.MarkOf("n.0")->onDestroy = [late](Mark&) { eng::DestroyImmediate(late); };
       },
       [=](const Deep& d) {
         std::vector<std::string> before;
         Append(before, d.names, ".OnDisable");
         before.push_back("n.OnDestroy");
         before.push_back("n.0.OnDestroy");
         std::vector<std::string> out = takenAt(d, "n.3.2", before);
         std::vector<std::string> rest = d.Subtree("n.3.2", false);
         rest.erase(rest.begin(), rest.begin() + 2);
         Append(out, rest, ".OnDestroy");
         Append(out, d.Subtree("n.3.2", false), "");
         return out;
       }},
      {"OnDisable of a late object takes an early subtree",
       [](Deep& d) {
         eng::GameObject* early = d.pre[d.At("n.0.1")];
         d.MarkOf("n.3.3.3")->onDisable = [early](Mark&) { eng::DestroyImmediate(early); };
       },
       [=](const Deep& d) {
         std::vector<std::string> before;
         const std::vector<std::string> all = d.names;
         const size_t cut = d.At("n.3.3.3") + 1;
         Append(before, {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut)}, ".OnDisable");
         std::vector<std::string> out = takenAt(d, "n.0.1", before);
         Append(out, {all.begin() + static_cast<std::ptrdiff_t>(cut), all.end()}, ".OnDisable");
         Append(out, d.Subtree("n.0.1", false), ".OnDestroy");
         Append(out, d.Subtree("n.0.1", false), "");
         return out;
       }},
      {"OnDisable adds a child to a late object, OnDestroy one to another",
       [](Deep& d) {
         eng::GameObject* a = d.pre[d.At("n.2.1")];
         eng::GameObject* b = d.pre[d.At("n.3.0.0")];
         d.MarkOf("n.0.0")->onDisable = [a](Mark&) { eng::GameObject::Create("x", a)->AddComponent<Mark>("x"); };
         d.MarkOf("n.1")->onDestroy = [b](Mark&) { eng::GameObject::Create("y", b)->AddComponent<Mark>("y"); };
       },
       [](const Deep& d) {
         // x, made while its parent is still on, goes as the last child of
         // n.2.1; y, made under an object switched off, never wakes.
         std::vector<std::string> names = d.names;
         names.insert(names.begin() + static_cast<std::ptrdiff_t>(d.At("n.2.1") + d.Subtree("n.2.1", true).size()), "x");
         std::vector<std::string> out;
         Append(out, names, ".OnDisable");
         Append(out, names, ".OnDestroy");
         std::vector<std::string> freed = names;
         const size_t y = d.At("n.3.0.0") + d.Subtree("n.3.0.0", true).size() + 1;  // x is before it
         freed.insert(freed.begin() + static_cast<std::ptrdiff_t>(y), "y");
         Append(out, freed, "");
         return out;
       }},
  };
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"the world torn down", [] { eng::Context::Reset(); }},
      {"its scene replaced",
       [] {
         eng::Context::Current().scenes().LoadSceneAsync("空");
         Frames(1);
       }},
  };
  for (const auto& [way, go] : ways)
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(way) + ": " + k.name);
      eng::Context::Reset();
      ctx().time().set_fixedFrameStep(1.f / 60.f);
      ctx().scenes().Register("空", [](eng::Scene&) {});
      Deep d;
      Frames(1);
      k.arm(d);
      const std::vector<std::string> expected = k.expected(d);
      g_log.clear();
      go();
      EXPECT_EQ(Log(), expected);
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
