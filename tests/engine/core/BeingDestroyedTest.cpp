#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

class Probe : public eng::Component {
 public:
  ENG_COMPONENT(Probe)
  std::function<void()> onDestroy;

 protected:
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

class BeingDestroyedTest : public test::EngineTest {};

// While a subtree's destroy runs, its objects (and only they) count as
// going; nothing does once it is over, or when a component goes alone.
TEST_F(BeingDestroyedTest, OnlyTheSubtreeOfARunningDestroyIsGoing) {
  eng::GameObject* root = eng::GameObject::Create("root");
  eng::GameObject* child = eng::GameObject::Create("child", root);
  eng::GameObject* leaf = eng::GameObject::Create("leaf", child);
  eng::GameObject* other = eng::GameObject::Create("other");
  eng::Context& ctx = eng::Context::Current();
  EXPECT_FALSE(ctx.IsBeingDestroyed(leaf));

  // A component destroyed alone: its object stays.
  auto* alone = child->AddComponent<Probe>();
  bool seen = true;
  alone->onDestroy = [&] { seen = ctx.IsBeingDestroyed(leaf); };
  eng::Destroy(alone);
  Frames(1);
  EXPECT_FALSE(seen);

  struct Seen {
    bool root, child, leaf, other, null;
  } s{};
  auto* probe = child->AddComponent<Probe>();
  probe->onDestroy = [&] {
    s = {ctx.IsBeingDestroyed(root), ctx.IsBeingDestroyed(child), ctx.IsBeingDestroyed(leaf),
         ctx.IsBeingDestroyed(other), ctx.IsBeingDestroyed(nullptr)};
  };
  eng::Destroy(child);
  Frames(1);
  EXPECT_FALSE(s.root);
  EXPECT_TRUE(s.child);
  EXPECT_TRUE(s.leaf);
  EXPECT_FALSE(s.other);
  EXPECT_FALSE(s.null);
  EXPECT_FALSE(ctx.IsBeingDestroyed(root));
  EXPECT_FALSE(ctx.IsBeingDestroyed(other));
}

}  // namespace
