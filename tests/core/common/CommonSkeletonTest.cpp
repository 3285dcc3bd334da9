/*
 * Checks the skeleton animation, tween, scene tree and ray helpers of Common. The skeleton tests
 * spawn an object with small in-memory data, start an animation through Common, step frames past
 * the point where it should end and count the callbacks. The step counts assume frames of 1/60 s,
 * so an animation of 0.5 s takes 30 frames and 31 are enough to see it complete. The tree and ray
 * tests put numbered components on objects and check which numbers come back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/common/Common.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "tests/core/common/CommonFixture.h"

namespace {

class 标记 : public eng::Component {
  ENG_COMPONENT(标记)

 public:
  int id = 0;
};

class CommonSkeletonTest : public commontest::CommonTest {
 protected:
  // attack 0.5 s, idle 1 s, loop 0.25 s.
  static eng::SkeletonDataAsset Data() {
    std::string err;
    // The result is dereferenced at once, so this text must stay valid JSON.
    auto json = eng::ParseJson(
        R"({"animations": {"attack": {"duration": 0.5}, "idle": {"duration": 1.0}, "loop": {"duration": 0.25}}})");
    return eng::SkeletonDataAsset(eng::SkeletonData::FromJson(*json, "测试骨骼", err));
  }
  // With withData false a SkeletonGraphic has no animation state, which the tests of the fallback
  // paths rely on.
  template <class S>
  static S* Spawn(bool withData = true) {
    auto* s = eng::GameObject::Create("骨骼")->AddComponent<S>();
    if (withData) Common::动态加载骨骼(Data(), *s);
    return s;
  }
  // Adds a further component on each call, even to a node that already carries one; the tree test
  // uses this to put two on A.
  static 标记* Mark(eng::GameObject* g, int id) {
    auto* m = g->AddComponent<标记>();
    m->id = id;
    return m;
  }
};

TEST_F(CommonSkeletonTest, EveryRegisteredHandlerHearsItsAnimationComplete) {
  auto* s = Spawn<eng::SkeletonAnimation>();
  int a = 0, b = 0, other = 0;
  Common::骨骼动画(*s, "attack", 0, false, [&] { ++a; });
  Common::骨骼动画(*s, "attack", 0, false, [&] { ++b; });
  // Runs on track 1 beside the attacks and lasts 1 s: still silent after 31 frames, complete after
  // 62.
  Common::骨骼动画(*s, "idle", 1, false, [&] { ++other; });
  Frames(31);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1) << "both handlers of the name fire";
  EXPECT_EQ(other, 0);
  Common::骨骼动画(*s, "attack", 0, false);
  Frames(31);
  EXPECT_EQ(a, 2) << "the handlers stay registered for later plays";
  EXPECT_EQ(other, 1);

  auto* ui = Spawn<eng::SkeletonGraphic>(false);
  bool called = false;
  Common::骨骼动画(*ui, "attack", 0, false, [&] { called = true; });
  Frames(60);
  EXPECT_FALSE(called) << "an interface skeleton without a state is left alone";
}

TEST_F(CommonSkeletonTest, TheSameHandlerIsRegisteredOnce) {
  auto* s = Spawn<eng::SkeletonAnimation>();
  int n = 0;
  Common::TrackEntryDelegate del([&](eng::TrackEntry*) { ++n; });
  Common::骨骼动画完成回调(*s, del);
  Common::骨骼动画完成回调(*s, Common::TrackEntryDelegate(del));
  s->AnimationState()->SetAnimation(0, "attack", false);
  Frames(31);
  EXPECT_EQ(n, 1);
  // Adds 10 so that the two handlers can be told apart: the second play runs both, 1 + 1 + 10 =
  // 12.
  Common::骨骼动画完成回调(*s, Common::TrackEntryDelegate([&](eng::TrackEntry*) { n += 10; }));
  s->AnimationState()->SetAnimation(0, "attack", false);
  Frames(31);
  EXPECT_EQ(n, 12) << "a different handler is another registration";
}

TEST_F(CommonSkeletonTest, WatchedPlayCallsBackOnceAndDropsItsHandler) {
  auto* s = Spawn<eng::SkeletonAnimation>();
  int calls = 0;
  auto t = Common::骨骼动画完成回调2(*s, 0, "attack", [&] { ++calls; });
  // Fetched while the animation plays, so that its handler list can still be checked after the
  // end.
  eng::TrackEntryPtr entry = s->AnimationState()->GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Complete.size(), 1u);
  Frames(31);
  EXPECT_EQ(calls, 1);
  Frames(2);
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(entry->Complete.size(), 0u);

  // Looping on an interface skeleton: the first cycle counts.
  auto* ui = Spawn<eng::SkeletonGraphic>();
  // 120 frames are 2 s, or eight cycles of 0.25 s, yet one call is expected.
  int loops = 0;
  auto u = Common::骨骼动画完成回调2(*ui, 0, "loop", [&] { ++loops; }, true);
  Frames(120);
  EXPECT_EQ(loops, 1);
  EXPECT_TRUE(u.IsDone());

  eng::LogCapture cap;
  auto bad = Common::骨骼动画完成回调2(*s, 0, "没有这个动画", [&] { ++calls; });
  EXPECT_TRUE(bad.IsDone()) << "no entry: nothing to watch";
}

TEST_F(CommonSkeletonTest, AFrozenAnimationIsGivenUpAfterTenTimesItsLength) {
  auto* s = Spawn<eng::SkeletonAnimation>();
  s->freeze = true;
  bool called = false;
  auto t = Common::骨骼动画完成回调2(*s, 0, "idle", [&] { called = true; });
  eng::TrackEntryPtr entry = s->AnimationState()->GetCurrent(0);
  // idle lasts 1 s, so the limit is 10 s or 600 frames. After 560 frames the watch must still run;
  // after 620 it must have ended and removed its handler without calling back.
  Frames(560);
  EXPECT_FALSE(t.IsDone()) << "watched for 10 s of game time";
  Frames(60);
  EXPECT_TRUE(t.IsDone());
  EXPECT_FALSE(called);
  EXPECT_EQ(entry->Complete.size(), 0u);
}

TEST_F(CommonSkeletonTest, WatchEndsWithTheSkeletonsObject) {
  auto* s = Spawn<eng::SkeletonAnimation>();
  bool called = false;
  auto t = Common::骨骼动画完成回调2(*s, 0, "idle", [&] { called = true; });
  Frames(10);
  // idle has most of its 1 s left here, and the 100 frames that follow would complete it if the
  // object still lived.
  eng::Destroy(s->gameObject());
  Frames(100);
  EXPECT_FALSE(called);
  EXPECT_TRUE(t.IsDone());
}

TEST_F(CommonSkeletonTest, InterfaceSkeletonWithoutStateCallsBackAfterHalfASecond) {
  auto* ui = Spawn<eng::SkeletonGraphic>(false);
  bool called = false;
  auto t = Common::骨骼动画完成回调2(*ui, 0, "attack", [&] { called = true; }, false);
  // The wait is 30 frames: 29 are too few, 31 enough. 骨骼动画, by contrast, does not call back at all
  // without a state.
  Frames(29);
  EXPECT_FALSE(called);
  Frames(2);
  EXPECT_TRUE(called);
  EXPECT_TRUE(t.IsDone());
}

TEST_F(CommonSkeletonTest, LoadingSkeletonData) {
  auto* ui = Spawn<eng::SkeletonGraphic>(false);
  EXPECT_EQ(ui->AnimationState(), nullptr);
  eng::LogCapture cap;
  Common::动态加载骨骼(eng::SkeletonDataAsset(), *ui);
  EXPECT_EQ(cap.Entries().size(), 1u);
  EXPECT_EQ(cap.Entries()[0].first, eng::LogLevel::Error);
  EXPECT_EQ(ui->AnimationState(), nullptr) << "missing data changes nothing";
  Common::动态加载骨骼(Data(), *ui);
  ASSERT_NE(ui->AnimationState(), nullptr);
  EXPECT_TRUE(ui->AnimationState()->SetAnimation(0, "idle", true));
}

TEST_F(CommonSkeletonTest, PulsingScaleRunsUntilStopped) {
  auto* g = eng::GameObject::Create("提示");
  g->transform().set_localScale({3, 3});
  // The scale of 3 is replaced by the start value 1 at once. Each stroke takes 0.5 s, so 1.2 is
  // reached at frame 30 and 1 again at frame 60.
  eng::Tween tw = Common::补间放大缩小提示(g->transform(), 1, 1.2f, 0.5f);
  EXPECT_EQ(g->transform().localScale(), (eng::Vec2{1, 1}));
  Frames(30);
  EXPECT_NEAR(g->transform().localScale().x, 1.2f, 1e-3f);
  Frames(30);
  EXPECT_NEAR(g->transform().localScale().x, 1.f, 1e-3f);
  Frames(15);
  const float mid = g->transform().localScale().x;
  // Frame 75 is midway through an upward stroke. The bounds are loose so that the check does not
  // depend on the easing curve.
  EXPECT_GT(mid, 1.01f);
  EXPECT_LT(mid, 1.19f);
  Frames(300);
  EXPECT_TRUE(tw.IsActive());
  tw.Kill();
  const float stopped = g->transform().localScale().x;
  Frames(20);
  EXPECT_EQ(g->transform().localScale().x, stopped);
}

TEST_F(CommonSkeletonTest, SceneObjectOfAnything) {
  auto* g = eng::GameObject::Create("物体");
  auto* m = Mark(g, 1);
  eng::Object plain;
  EXPECT_EQ(Common::Get场景对象(nullptr), nullptr);
  EXPECT_EQ(Common::Get场景对象(g), g);
  EXPECT_EQ(Common::Get场景对象(m), g);
  EXPECT_EQ(Common::Get场景对象(&plain), nullptr);
}

TEST_F(CommonSkeletonTest, TreeWalksAndSearches) {
  auto* root = eng::GameObject::Create("root");
  auto* a = eng::GameObject::Create("A", root);
  auto* a1 = eng::GameObject::Create("A1", a);
  auto* b = eng::GameObject::Create("B", root);
  // A parent comes before its children, and the whole subtree of A before B.
  auto names = Common::递归执行Tranform(root->transform(), [](eng::Transform& t) { return t.gameObject()->name(); });
  EXPECT_EQ(names, (std::vector<std::string>{"root", "A", "A1", "B"}));
  int visited = 0;
  Common::递归执行Tranform(root->transform(), [&](eng::Transform&) { ++visited; });
  EXPECT_EQ(visited, 0) << "the form without results does nothing";

  Mark(root, 0);
  Mark(a, 1);
  Mark(a, 11);
  Mark(a1, 2);
  Mark(b, 3);
  // Switching A off hides A1 as well, so the search without inactive nodes finds just root and B,
  // ids 0 and 3.
  a->SetActive(false);
  auto ids = [](const std::vector<标记*>& v) {
    std::vector<int> out;
    for (auto* m : v) out.push_back(m->id);
    return out;
  };
  EXPECT_EQ(ids(Common::MyGetAllComponentsInChildren<标记>(root->transform(), false)), (std::vector<int>{0, 3}));
  EXPECT_EQ(ids(Common::MyGetAllComponentsInChildren<标记>(root->transform(), true)),
            (std::vector<int>{0, 1, 2, 3}))
      << "the first of each node, inactive ones included";

  EXPECT_EQ(Common::向上找父节点<标记>(a1->transform())->id, 2) << "the node itself first";
  auto* bare = eng::GameObject::Create("bare", a1);
  EXPECT_EQ(Common::向上找父节点<标记>(bare->transform())->id, 2);
  auto* lone = eng::GameObject::Create("lone");
  EXPECT_EQ(Common::向上找父节点<标记>(lone->transform()), nullptr);
}

TEST_F(CommonSkeletonTest, RayHitsBeyondTheTenthAreNotConsidered) {
  std::vector<eng::GameObject*> line;
  // The boxes are 0.5 wide and centred at x = 1 to 11, so the ray starts outside them and meets
  // them in order; line[i] stands at x = i + 1. Hits without the component take up buffer places
  // too, which is why the mark on the eleventh is not found.
  for (int i = 1; i <= 11; ++i) {
    auto* g = eng::GameObject::Create("靶" + std::to_string(i));
    g->transform().set_position({static_cast<float>(i), 0});
    g->AddComponent<eng::BoxCollider2D>()->size = {0.5f, 0.5f};
    line.push_back(g);
  }
  Mark(line[10], 11);
  EXPECT_EQ(Common::射线检测<标记>({0, 0}, {1, 0}), nullptr) << "the eleventh hit does not fit the buffer";
  Mark(line[9], 10);
  ASSERT_NE(Common::射线检测<标记>({0, 0}, {1, 0}), nullptr);
  EXPECT_EQ(Common::射线检测<标记>({0, 0}, {1, 0})->id, 10);
  // The farther one is marked first, so the result cannot come from the order of marking.
  Mark(line[4], 5);
  Mark(line[2], 3);
  EXPECT_EQ(Common::射线检测<标记>({0, 0}, {1, 0})->id, 3) << "the nearest carrier";
  EXPECT_EQ(Common::射线检测<标记>({0, 0}, {-1, 0}), nullptr);
}

}  // namespace
