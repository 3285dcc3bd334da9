/*
 * Checks how game objects form a tree: lookup by path, component searches, sibling order,
 * reparenting and the transforms that follow from it. The tests build a small tree, change it
 * through the public calls and read the result straight back, since these changes take effect at
 * once. Destroy is the exception: it waits for the end of a frame, so the loops that build objects
 * per case run one frame after it before going on. Positions are compared with a tolerance, tree
 * links by pointer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TreeClock.h"
#include "tests/support/EngineFixture.h"

namespace {

// The id tells which object's component a search returned, as the searches differ in where they
// start and what they pass over.
class Marker : public eng::Component {
 public:
  ENG_COMPONENT(Marker)
  int id = 0;
};

class HierarchyTest : public test::EngineTest {};

// Rotated and scaled float results are rarely exact, so both axes get a tolerance. EXPECT rather
// than ASSERT lets one failure report x and y together.
void ExpectNear(eng::Vec2 a, eng::Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

// 环境 is not a root, which sets the two global path forms apart: without a leading slash a path may
// start at a nested object, with one its first name must be a root.
TEST_F(HierarchyTest, PathLookupAndSearches) {
  auto* root = eng::GameObject::Create("界面");
  auto* env = eng::GameObject::Create("环境", root);
  auto* girl = eng::GameObject::Create("小师妹", env);
  auto* image = eng::GameObject::Create("Image", root);
  auto* icon = eng::GameObject::Create("Icon", image);
  icon->SetActive(false);
  EXPECT_EQ(root->FindChild("环境/小师妹"), girl);
  EXPECT_EQ(root->FindChild("Image/Icon"), icon) << "inactive children are found by path";
  EXPECT_EQ(root->FindChild("Image/Nope"), nullptr);
  // A bare name is enough here: icon lies two levels below root, and being inactive does not hide
  // it.
  EXPECT_EQ(root->FindDeep("Icon"), icon);
  EXPECT_EQ(eng::GameObject::Find("环境/小师妹"), girl);
  EXPECT_EQ(eng::GameObject::Find("/界面/环境"), env);
  EXPECT_EQ(eng::GameObject::Find("/环境"), nullptr) << "leading slash means a root";
  EXPECT_EQ(eng::GameObject::Find("Icon"), nullptr) << "global find skips inactive objects";
}

TEST_F(HierarchyTest, ComponentSearchesInChildrenAndParents) {
  auto* root = eng::GameObject::Create("r");
  auto* a = eng::GameObject::Create("a", root);
  auto* b = eng::GameObject::Create("b", a);
  b->AddComponent<Marker>()->id = 2;
  auto* hidden = eng::GameObject::Create("hidden", root);
  hidden->AddComponent<Marker>()->id = 3;
  hidden->SetActive(false);
  root->AddComponent<Marker>()->id = 1;

  // The search begins at the object itself, so root answers with its own 1, while a has no marker
  // and gets 2 from b.
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 1);
  EXPECT_EQ(a->GetComponentInChildren<Marker>()->id, 2);
  // The plain call leaves out the inactive object and counts root and b; passing true adds the
  // third.
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
  // Upward searches also begin at the object itself. The full list from b holds b and root, since
  // a between them carries no marker.
  EXPECT_EQ(b->GetComponentInParent<Marker>()->id, 2);
  EXPECT_EQ(a->GetComponentInParent<Marker>()->id, 1);
  EXPECT_EQ(b->GetComponentsInParent<Marker>().size(), 2u);
}

TEST_F(HierarchyTest, SiblingOrder) {
  auto* p = eng::GameObject::Create("p");
  auto* a = eng::GameObject::Create("a", p);
  auto* b = eng::GameObject::Create("b", p);
  auto* c = eng::GameObject::Create("c", p);
  // The three moves take the order from abc to cab, cba and then bca.
  c->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  EXPECT_EQ(p->GetChild(1), a);
  a->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(2), a);
  b->SetSiblingIndex(0);
  EXPECT_EQ(b->GetSiblingIndex(), 0);
  EXPECT_EQ(p->GetChild(1), c);
  EXPECT_EQ(p->GetChild(5), nullptr);
}

// Wide parents, their children counted around the blocks the index search
// takes: every child reads its own slot, and each one moved to the end
// leaves the others in their order.
TEST_F(HierarchyTest, EveryChildOfAWideParentReadsItsSlotAndMovesToTheEnd) {
  for (int n : {1, 7, 8, 9, 16, 17, 37}) {
    auto* p = eng::GameObject::Create("p");
    std::vector<eng::GameObject*> kids;
    for (int i = 0; i < n; ++i) kids.push_back(eng::GameObject::Create(std::to_string(i), p));
    for (int i = 0; i < n; ++i) EXPECT_EQ(kids[static_cast<size_t>(i)]->GetSiblingIndex(), i) << n;
    // The moves add up, as the order is not restored between rounds. With n = 7, from 0 turns
    // 0123456 into 1234560; from 1 then picks child 2 and gives 1345602.
    for (int from = 0; from < n; ++from) {
      eng::GameObject* moved = p->GetChild(from);
      // The expected order has to be read before the move, because GetChild shows the new order
      // right after it.
      std::vector<eng::GameObject*> want;
      for (int i = 0; i < n; ++i)
        if (i != from) want.push_back(p->GetChild(i));
      want.push_back(moved);
      moved->SetAsLastSibling();
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(p->GetChild(i), want[static_cast<size_t>(i)]) << n << " from " << from;
        EXPECT_EQ(p->GetChild(i)->GetSiblingIndex(), i) << n << " from " << from;
      }
    }
    eng::Destroy(p);
    Frames(1);
  }
}

// Every kind of move among five siblings, under a parent and among a
// scene's roots: the others keep their order, each index reads back, and
// the tree's clock moves only when the order does.
TEST_F(HierarchyTest, SiblingMovesShiftTheOthersAndTickOnlyOnAChange) {
  struct Case {
    int from, to;
    const char* order;
  };
  // The target slot is counted with the moved object taken out: {1, 3} lifts b from abcde, leaving
  // acde, and puts it back at 3 for acdbe. Targets out of range go to the nearest end, so 99 means
  // last and -5 first.
  const Case cases[] = {
      {0, 4, "bcdea"}, {0, 99, "bcdea"}, {4, 4, "abcde"}, {4, 99, "abcde"}, {4, 0, "eabcd"}, {3, -5, "dabce"},
      {1, 3, "acdbe"}, {3, 1, "adbce"},  {2, 2, "abcde"}, {0, 0, "abcde"},  {2, 3, "abdce"}, {3, 2, "abdce"},
  };
  for (bool roots : {false, true}) {
    for (const Case& c : cases) {
      // Creating with a null parent makes the five roots of the scene.
      eng::GameObject* p = roots ? nullptr : eng::GameObject::Create("p");
      std::vector<eng::GameObject*> kids;
      for (const char* n : {"a", "b", "c", "d", "e"}) kids.push_back(eng::GameObject::Create(n, p));
      // Our five in their slots' order (a scene may hold other roots before them).
      const auto order = [&] {
        std::string s;
        const int n = roots ? kids[0]->scene()->rootCount() : p->childCount();
        for (int i = 0; i < n; ++i) {
          eng::GameObject* g = roots ? kids[0]->scene()->roots()[i].get() : p->GetChild(i);
          if (std::find(kids.begin(), kids.end(), g) != kids.end()) {
            s += g->name();
            EXPECT_EQ(g->GetSiblingIndex(), i);
          }
        }
        return s;
      };
      // The five are created in a row, so this is 0 under p and the number of earlier roots
      // otherwise.
      const int base = kids[0]->GetSiblingIndex();
      // Read after the five are created, so that their creation does not count towards the
      // difference.
      const uint64_t before = eng::TreeClock::Now();
      // Targets 0 to 4 are shifted past earlier roots; -5 and 99 go in unchanged so that the
      // clamping itself is exercised.
      kids[c.from]->SetSiblingIndex(c.to >= 0 && c.to < 5 ? base + c.to : c.to);
      EXPECT_EQ(order(), c.order) << c.from << " to " << c.to << (roots ? " among roots" : "");
      // A move that ends where it began, such as 4 to 99, adds nothing; a real one adds exactly 1
      // however many siblings shift.
      EXPECT_EQ(eng::TreeClock::Now() - before, std::string(c.order) == "abcde" ? 0u : 1u) << c.from << " to " << c.to;
      if (p) {
        eng::Destroy(p);
      } else {
        for (eng::GameObject* k : kids) eng::Destroy(k);
      }
      Frames(1);
    }
  }
}

TEST_F(HierarchyTest, ReparentKeepsOrResetsWorldPlacement) {
  auto* p = eng::GameObject::Create("p");
  p->transform().set_localPosition({10, 0});
  p->transform().set_localRotation(90);
  p->transform().set_localScale({2, 2});
  auto* o = eng::GameObject::Create("o");
  o->transform().set_localPosition({1, 1});
  o->SetParent(p, true);
  // Keeping the world position means solving for the local one: the offset from p is (1 - 10, 1 -
  // 0) = (-9, 1), turned back by 90 degrees it is (1, 9), and divided by the scale 2 it is (0.5,
  // 4.5).
  ExpectNear(o->transform().position(), {1, 1});
  ExpectNear(o->transform().localPosition(), {0.5f, 4.5f});
  EXPECT_NEAR(o->transform().rotation(), 0, 1e-4);
  EXPECT_NEAR(o->transform().localScale().x, 0.5f, 1e-5);

  auto* q = eng::GameObject::Create("q");
  q->transform().set_localPosition({1, 1});
  q->SetParent(p, false);
  // With false the local values stay and the world ones follow the parent: (1, 1) scaled is (2,
  // 2), turned by 90 degrees (-2, 2), and moved by (10, 0) it is (8, 2).
  ExpectNear(q->transform().localPosition(), {1, 1});
  ExpectNear(q->transform().position(), {8, 2});

  q->SetParent(nullptr, true);
  EXPECT_EQ(q->parent(), nullptr);
  ExpectNear(q->transform().position(), {8, 2});
  // A parent cannot move under its own child.
  p->SetParent(o);
  // Accepting the call would close a loop of parents, so p stays the root it was.
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(HierarchyTest, ReparentUnderInactiveParentDeactivates) {
  auto* off = eng::GameObject::Create("off");
  off->SetActive(false);
  auto* o = eng::GameObject::Create("o");
  EXPECT_TRUE(o->activeInHierarchy());
  o->SetParent(off);
  EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(HierarchyTest, TransformAxesAndMirroring) {
  auto* o = eng::GameObject::Create("o");
  ExpectNear(o->transform().up(), {0, 1});
  o->transform().set_rotation(90);  // counterclockwise
  ExpectNear(o->transform().up(), {-1, 0});
  ExpectNear(o->transform().right(), {0, 1});
  // By default the offset is in the object's own axes, so 2 along up (-1, 0) leads to (-2, 0).
  // With false, further down, it is in world axes and adds a plain (0, 2).
  o->transform().Translate({0, 2});  // along its own up
  ExpectNear(o->transform().position(), {-2, 0});
  o->transform().Translate({0, 2}, false);
  ExpectNear(o->transform().position(), {-2, 2});
  // Setting an axis is solved for the angle: (0, 1) turned by -90 degrees is (1, 0).
  o->transform().set_up({1, 0});
  EXPECT_NEAR(o->transform().rotation(), -90, 1e-4);

  auto* m = eng::GameObject::Create("mirror");
  m->transform().set_localScale({-1, 1});
  auto* c = eng::GameObject::Create("c", m);
  c->transform().set_localPosition({3, 1});
  ExpectNear(c->transform().position(), {-3, 1});
  ExpectNear(c->transform().InverseTransformPoint(c->transform().TransformPoint({0.5f, 2})), {0.5f, 2});
  // A flipped parent reverses the sense of turning, so setter and getter must treat the mirror
  // alike for 30 to read back as 30.
  c->transform().set_rotation(30);
  EXPECT_NEAR(c->transform().rotation(), 30, 1e-4);
}

}  // namespace
