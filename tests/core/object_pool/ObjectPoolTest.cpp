/*
 * Exercises the resource pool ResourceHelp from taking to returning: objects are copied from
 * templates or reused per key, and the pool counts per key how many are out. The fixture supplies
 * two templates through an overlay data directory before it asks for the pool. Tests take with
 * Take or F创建或加载, return with F回收, and then read the pool's public counters and containers, some
 * of them after a frame has run. Later tests cover throttled loads that queue, limited creation
 * that waits for a return, and what a scene switch clears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_bus/事件键表.h"
#include "core/event_bus/MyEvent.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "tests/core/support/CoreTest.h"
#include "tests/support/OverlayDataDir.h"

namespace {

// A component the pool hands out instead of the whole object.
class 池标记 : public eng::Component {
  ENG_COMPONENT(池标记)
};
// Registered so that the template 池测试/带组件 can name the component by its type string.
ENG_REGISTER_COMPONENT(池标记)

class ObjectPoolTest : public test::CoreTest {
 protected:
  // The base set-up has to come first because it prepares the world that the rest relies on. A
  // failed ASSERT here keeps the test body from running with a null pool.
  void SetUp() override {
    CoreTest::SetUp();
    data_.Use();
    data_.AddTemplate("池测试/物体", R"({"name": "物体", "children": [{"name": "子"}]})");
    data_.AddTemplate("池测试/带组件", R"({"name": "带组件", "components": [{"type": "池标记"}]})");
    pool_ = ResourceHelp::Instance();
    ASSERT_TRUE(pool_);
  }

  // Uses the same whole-object template whatever the key, since the pool files and counts objects
  // by key and not by path. The final false means that the pool, not the taker, activates the
  // object.
  eng::GameObject* Take(const std::string& key, eng::GameObject* parent = nullptr) {
    return pool_->F创建或加载<eng::GameObject>(key, "池测试/物体", parent, false);
  }

  test::OverlayDataDir data_;
  ResourceHelp* pool_ = nullptr;
};

TEST_F(ObjectPoolTest, ReturnedObjectsComeBackOldestFirstUnderTheNewParent) {
  eng::GameObject* parentA = eng::GameObject::Create("A");
  eng::GameObject* parentB = eng::GameObject::Create("B");
  eng::GameObject* first = Take("a", parentA);
  eng::GameObject* second = Take("a", parentA);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->name(), "a") << "named after the key while out";
  EXPECT_EQ(first->parent(), parentA);
  EXPECT_EQ(first->childCount(), 1) << "a copy of the whole template";
  EXPECT_EQ(pool_->在外数量("a"), 2);

  // The last argument decides where the object waits: true moves it under the pool's own object,
  // false leaves it under parentA. Both count as returned, so the number out goes from 2 to 0.
  pool_->F回收("a", first, true);
  pool_->F回收("a", second, false);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(first->parent(), pool_->gameObject()) << "moved to the pool's own object";
  EXPECT_EQ(second->parent(), parentA) << "left under its parent";
  EXPECT_EQ(pool_->在外数量("a"), 0);
  Frames(1);
  EXPECT_EQ(pool_->监听当前缓存数, 2);

  // Two objects wait under this key and the one returned first comes out, so reuse works as a
  // queue and not as a stack.
  eng::GameObject* again = Take("a", parentB);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->name(), "a");
  EXPECT_EQ(again->parent(), parentB);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(pool_->在外数量("a"), 1);
  EXPECT_TRUE(pool_->查询缓存("a"));
  Frames(1);
  EXPECT_EQ(pool_->监听当前缓存数, 1);
  // Taking an object back makes no new copy, so the peak stays at 2 although three takes were made
  // in all.
  EXPECT_EQ(pool_->监听Instance的最大值, 2) << "the two copies of the first frame";
}

TEST_F(ObjectPoolTest, TakerThatShowsItselfGetsAnInactiveObjectFromThePool) {
  eng::GameObject* g = Take("a");
  pool_->F回收("a", g, true);
  // The final true leaves activation to the taker, so the reused object must come out still
  // inactive.
  eng::GameObject* again = pool_->F创建或加载<eng::GameObject>("a", "池测试/物体", nullptr, true);
  EXPECT_EQ(again, g);
  EXPECT_FALSE(again->activeSelf());
  EXPECT_EQ(again->parent(), pool_->gameObject()) << "no parent given: it stays where it was";
}

TEST_F(ObjectPoolTest, ReturnsThatDoNotMatchTakesAreLoggedAndStillPooled) {
  struct Case {
    const char* what;
    int takes, returns;
    const char* line;
    int pooled;
  };
  const Case cases[] = {
      {"never taken", 0, 1, "记录不对， 有地方多删除了,无故删除a", 1},
      {"returned twice", 1, 2, "记录不对， 有地方多删除了a", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the pooled objects and counts of the case before, so that each case starts without a
    // record for the key.
    pool_->切换场景前();
    // With no take, the object is made outside the pool and the key has no count at all. With one
    // take and two returns, the count drops to 0 first and the second return is the surplus one.
    eng::GameObject* g = c.takes ? Take("a") : eng::GameObject::Create("散件");
    eng::LogCapture cap;
    for (int i = 0; i < c.returns; ++i) pool_->F回收("a", g, true);
    // A single surplus return writes the same line twice, first as a warning and then as an error.
    std::vector<std::pair<eng::LogLevel, std::string>> want = {{eng::LogLevel::Warning, c.line},
                                                               {eng::LogLevel::Error, c.line}};
    EXPECT_EQ(cap.Entries(), want);
    // An object returned twice must hold only one place in the queue, or two later takers would be
    // given the same object.
    EXPECT_EQ(pool_->加载缓存["a"].size(), static_cast<size_t>(c.pooled));
    EXPECT_EQ(pool_->在外数量("a"), 0) << "clamped at 0";
    EXPECT_EQ(Take("a"), g) << "the object was pooled";
  }
}

TEST_F(ObjectPoolTest, ComponentTakesHandOutTheComponentAndPoolTheObject) {
  // Asked for a component type, the pool hands out the component, while naming and pooling act on
  // the game object that carries it. Returning the component and taking again therefore gives the
  // same pointer.
  auto* m = pool_->F创建或加载<池标记>("标记", "池测试/带组件", nullptr, false);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->gameObject()->name(), "标记");
  pool_->F回收("标记", m, true);
  EXPECT_EQ(pool_->F创建或加载<池标记>("标记", "池测试/带组件", nullptr, false), m);

  // A template without the component loads nothing of that type.
  eng::LogCapture cap;
  // This template exists but lacks the component, so the take fails like a wrong path and must not
  // raise the count of its key.
  EXPECT_EQ(pool_->F创建或加载<池标记>("错", "池测试/物体", nullptr, false), nullptr);
  EXPECT_TRUE(cap.Contains("错误的路径：+错_池测试/物体"));
  EXPECT_EQ(pool_->在外数量("错"), 0);
}

TEST_F(ObjectPoolTest, MissingTemplatesAreLoggedAndGiveNull) {
  eng::GameObject* parent = eng::GameObject::Create("父");
  eng::LogCapture cap;
  EXPECT_EQ(pool_->F创建或加载<eng::GameObject>("k", "池测试/没有", parent, false), nullptr);
  EXPECT_TRUE(cap.Contains("错误的路径：+k_池测试/没有"));
  // A null template is reported with the key and the parent's name, whereas the failed load above
  // is reported with the key and the path.
  EXPECT_EQ(pool_->F创建<eng::GameObject>("k", nullptr, parent, false), nullptr);
  EXPECT_TRUE(cap.Contains("空模版+k=>父"));
  EXPECT_EQ(pool_->在外数量("k"), 0);
}

TEST_F(ObjectPoolTest, CopiesOfAGivenTemplateArePlacedUnderTheParentAndCounted) {
  eng::GameObject* parent = eng::GameObject::Create("父");
  eng::GameObject* tpl = eng::GameObject::Create("模板");
  tpl->transform().set_localPosition({5, 6});
  eng::GameObject* g = pool_->F创建<eng::GameObject>("c", tpl, parent, false);
  ASSERT_TRUE(g);
  EXPECT_NE(g, tpl);
  EXPECT_EQ(g->parent(), parent);
  EXPECT_EQ(g->name(), "c");
  EXPECT_EQ(g->transform().localPosition(), eng::Vec2(5, 6)) << "local placement kept";
  EXPECT_EQ(pool_->在外数量("c"), 1);
  EXPECT_EQ(pool_->监听数量, 1);
}

TEST_F(ObjectPoolTest, SpritePathsHandOutTheSpriteItselfAndCountTheKeyOut) {
  // Sprites are shared and not copied: the take returns the registered pointer itself, yet the key
  // still counts as out. The failed take below leaves that count at 1.
  const eng::Sprite* s = eng::Sprites::RegisterPlaceholder("池测试/图", eng::Color::White(), {8, 8});
  EXPECT_EQ(pool_->F创建或加载<eng::Sprite>("图", "池测试/图", nullptr, false), s);
  EXPECT_EQ(pool_->在外数量("图"), 1);
  eng::LogCapture cap;
  EXPECT_EQ(pool_->F创建或加载<eng::Sprite>("图", "池测试/没有的图", nullptr, false), nullptr);
  EXPECT_TRUE(cap.Contains("错误的路径：+图_池测试/没有的图"));
  EXPECT_EQ(pool_->在外数量("图"), 1);
}

TEST_F(ObjectPoolTest, SpriteCacheKeepsFoundSpritesAndLooksForMissingOnesAgain) {
  // A miss must leave no entry behind, otherwise the sprite registered afterwards would not be
  // found under the same path.
  EXPECT_EQ(pool_->F加载图片("池测试/后来的图"), nullptr);
  EXPECT_TRUE(pool_->加载图片.empty());
  const eng::Sprite* s = eng::Sprites::RegisterPlaceholder("池测试/后来的图", eng::Color::White(), {8, 8});
  EXPECT_EQ(pool_->F加载图片("池测试/后来的图"), s) << "not cached as missing";
  EXPECT_EQ(pool_->F加载图片("池测试/后来的图"), s);
  EXPECT_EQ(pool_->加载图片.size(), 1u);
}

TEST_F(ObjectPoolTest, ThrottledLoadsAreCappedPerFrameAndQueuedFirstComeFirstServed) {
  struct Case {
    int limit, calls;
    std::vector<int> perFrame;  // loads before the first frame, then in each frame
  };
  // With a limit of 2, three loads run at once and two in each later frame, so 8 calls give 3, 2,
  // 2, 1. In general it is one more than the limit at first and then the limit per frame. With a
  // limit of 0 one load runs and the other two stay queued through both frames.
  const Case cases[] = {
      {2, 5, {3, 2}},
      {2, 8, {3, 2, 2, 1}},
      {1, 4, {2, 1, 1}},
      {0, 3, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit) + ", " + std::to_string(c.calls) + " calls");
    // The scene switch leaves the waiting queue alone, so the queue is cleared separately. The
    // frame that follows lets the next case start with a new per-frame allowance.
    pool_->切换场景前();
    pool_->等待执行.clear();
    Frames(1);
    pool_->限制同一时刻的加载 = c.limit;
    std::vector<int> order;
    int loaded = 0;
    // The index is captured by value because queued callbacks run in later frames, when the loop
    // variable has moved on.
    for (int i = 0; i < c.calls; ++i)
      pool_->F限制加载<eng::GameObject>("弹", "池测试/物体", nullptr, false, [&, i](eng::GameObject* g) {
        ASSERT_TRUE(g);
        EXPECT_EQ(g->name(), "弹");
        order.push_back(i);
        ++loaded;
      });
    std::vector<int> perFrame = {loaded};
    for (size_t f = 1; f < c.perFrame.size(); ++f) {
      int before = loaded;
      Frames(1);
      perFrame.push_back(loaded - before);
    }
    EXPECT_EQ(perFrame, c.perFrame);
    std::vector<int> want;
    for (int i = 0; i < loaded; ++i) want.push_back(i);
    EXPECT_EQ(order, want) << "in order of arrival";
    EXPECT_EQ(pool_->等待执行数量, static_cast<int>(pool_->等待执行.size()));
  }
}

TEST_F(ObjectPoolTest, ThrottledLoadsTakeFromThePoolFirstAndCountInstancesPerFrame) {
  pool_->限制同一时刻的加载 = 2;
  // One object is put into the pool, and a frame passes so that making it does not count towards
  // the frames measured below.
  pool_->F回收("弹", Take("弹"), true);
  Frames(1);
  std::vector<eng::GameObject*> got;
  eng::GameObject* parent = eng::GameObject::Create("父");
  for (int i = 0; i < 6; ++i)
    pool_->F限制加载<eng::GameObject>("弹", "池测试/物体", parent, false, [&](eng::GameObject* g) { got.push_back(g); });
  // With a limit of 2, the first call reuses the pooled object without using up the allowance, and
  // the next three load. That serves 4 of the 6 calls and leaves 2 waiting.
  EXPECT_EQ(got.size(), 4u) << "one from the pool, then three loads";
  EXPECT_EQ(pool_->等待执行.size(), 2u);
  Frames(1);
  EXPECT_EQ(got.size(), 6u);
  EXPECT_EQ(got[5]->parent(), parent);
  // The three copies made between frames and the two made from the queue in the following frame
  // fall into one count. The reused object is not a copy and adds nothing.
  EXPECT_EQ(pool_->监听Instance的最大值, 5) << "three direct and two queued copies in one frame";
  EXPECT_EQ(pool_->在外数量("弹"), 6);
}

TEST_F(ObjectPoolTest, ThrottledLoadWithoutParentTakesNothingWhilePooled) {
  pool_->F回收("弹", Take("弹"), true);
  int calls = 0;
  // The null parent is what differs from the test above, where a waiting object is handed out.
  // Here the callback is not run, and the request is not queued either.
  pool_->F限制加载<eng::GameObject>("弹", "池测试/物体", nullptr, false, [&](eng::GameObject*) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(pool_->查询缓存("弹"));
  EXPECT_TRUE(pool_->等待执行.empty());
}

TEST_F(ObjectPoolTest, ThrottledLoadOfAMissingPathCallsNobody) {
  int calls = 0;
  eng::LogCapture cap;
  // The callback is not run with null on failure; the failed load shows in the log instead.
  pool_->F限制加载<eng::GameObject>("弹", "池测试/没有", nullptr, false, [&](eng::GameObject*) { ++calls; });
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(cap.Contains("错误的路径：+弹_池测试/没有"));
  EXPECT_EQ(pool_->在外数量("弹"), 0);
}

TEST_F(ObjectPoolTest, ObjectsDestroyedWhilePooledAreSkipped) {
  eng::GameObject* a = Take("a");
  eng::GameObject* b = Take("a");
  pool_->F回收("a", a, true);
  pool_->F回收("a", b, true);
  eng::Destroy(a);  // still there until the end of the frame, but going
  // The destroyed object was returned first and would be next in line, so getting the other one
  // shows that the pool passes over it.
  EXPECT_EQ(Take("a"), b);
  Frames(1);
  EXPECT_FALSE(pool_->查询缓存("a"));
}

TEST_F(ObjectPoolTest, LimitedCreationWaitsForAReturnOrTenSecondsOfGameTime) {
  pool_->资源在外上限 = {{"b", 3}};
  std::vector<eng::GameObject*> out = {Take("b"), Take("b"), Take("b")};

  // Three copies are out and the limit is 3, so this request has to wait.
  auto returned = pool_->动态创建<eng::GameObject>("b", "池测试/物体", nullptr, false);
  Frames(60);
  EXPECT_FALSE(returned.IsDone());
  // The return brings the number out down to 2, and the waiting request completes within a frame
  // with that very object, which makes it 3 again.
  pool_->F回收("b", out[0], true);
  Frames(1);
  ASSERT_TRUE(returned.IsDone());
  EXPECT_EQ(returned.Result(), out[0]);

  auto timedOut = pool_->动态创建<eng::GameObject>("b", "池测试/物体", nullptr, false);
  // At 60 frames to the second, these 540 frames are nine seconds and still short of the wait. The
  // next 62 bring the total to 602, just past the 600 that make ten seconds.
  Frames(9 * 60);
  EXPECT_FALSE(timedOut.IsDone());
  Frames(62);
  ASSERT_TRUE(timedOut.IsDone());
  EXPECT_TRUE(timedOut.Result());
  EXPECT_EQ(pool_->在外数量("b"), 4) << "created past the limit after the wait";

  // Below the limit, or for keys without a limit, it completes at once.
  auto free = pool_->动态创建<eng::GameObject>("无限", "池测试/物体", nullptr, false);
  EXPECT_TRUE(free.IsDone());
}

TEST_F(ObjectPoolTest, LimitedCreationDoesNotTimeOutWhileTheGameIsPaused) {
  pool_->资源在外上限 = {{"b", 1}};
  eng::GameObject* g = Take("b");
  // With a time scale of 0 the game time stands still, so the 1200 frames below, twice the
  // ten-second wait, add nothing to it. A return must still end the wait while paused.
  ctx().time().set_timeScale(0.f);
  auto t = pool_->动态创建<eng::GameObject>("b", "池测试/物体", nullptr, false);
  Frames(20 * 60);
  EXPECT_FALSE(t.IsDone());
  pool_->F回收("b", g, true);
  Frames(1);
  ASSERT_TRUE(t.IsDone());
  EXPECT_EQ(t.Result(), g);
}

TEST_F(ObjectPoolTest, SceneSwitchDestroysPooledObjectsAndForgetsTheCounts) {
  const eng::Sprite* s = eng::Sprites::RegisterPlaceholder("池测试/图", eng::Color::White(), {8, 8});
  pool_->F加载图片("池测试/图");
  pool_->简单预制体 = {{"简单", "池测试/物体"}};
  pool_->资源在外上限 = {{"a", 3}};
  eng::GameObject* pooled = Take("a");
  eng::GameObject* out = Take("a");
  // The Ref turns false once its object is destroyed, which a raw pointer could not show.
  eng::Ref<eng::GameObject> pooledRef(pooled);
  pool_->F回收("a", pooled, true);
  // A limit of 0 lets the first of the two loads through and queues the second, which is the one
  // entry still waiting at the end.
  pool_->限制同一时刻的加载 = 0;
  pool_->F限制加载<eng::GameObject>("弹", "池测试/物体", nullptr, false, nullptr);
  pool_->F限制加载<eng::GameObject>("弹", "池测试/物体", nullptr, false, nullptr);

  // The switch is announced as an event here, which shows that the pool listens for it. The frame
  // after it lets the destroyed objects go.
  M0::MyEvent::Instance().DoEvent(M0::EventKey_切换场景前);
  Frames(1);
  EXPECT_FALSE(pooledRef) << "pooled objects are destroyed";
  EXPECT_TRUE(out->alive()) << "objects out belong to the scene";
  EXPECT_FALSE(pool_->查询缓存("a"));
  EXPECT_TRUE(pool_->加载缓存.empty());
  EXPECT_TRUE(pool_->监听缓存数.empty());
  // Limits are dropped together with the counts, so they have to be set again after a switch,
  // while the named templates stay.
  EXPECT_TRUE(pool_->资源在外上限.empty());
  EXPECT_EQ(pool_->F加载图片("池测试/图"), s);
  EXPECT_EQ(pool_->加载图片.size(), 1u);
  EXPECT_EQ(pool_->简单预制体.size(), 1u);
  EXPECT_EQ(pool_->等待执行.size(), 1u) << "the waiting queue stays";
}

TEST_F(ObjectPoolTest, NamedTemplatesArePooledUnderTheirName) {
  pool_->简单预制体 = {{"简单", "池测试/物体"}};
  EXPECT_EQ(pool_->Get简单预制体("没有"), nullptr);
  eng::GameObject* g = pool_->Get简单预制体("简单");
  ASSERT_TRUE(g);
  EXPECT_EQ(g->name(), "简单");
  EXPECT_EQ(g->parent(), nullptr);
  EXPECT_TRUE(g->activeInHierarchy());
  // The template's name is also the pool key, so a return under that name serves the next call.
  pool_->F回收("简单", g, false);
  EXPECT_EQ(pool_->Get简单预制体("简单"), g);
}

TEST_F(ObjectPoolTest, ReturnLogLinesWhenSwitchedOn) {
  pool_->打印回收日志 = true;
  eng::LogCapture cap;
  eng::GameObject* g = Take("a");
  pool_->F回收("a", g, true);
  EXPECT_EQ(cap.Lines(), (std::vector<std::string>{"流落在外：a", "[回收日志]:a=>a True"}));
}

TEST_F(ObjectPoolTest, OutstandingLimitTestNeedsACount) {
  // Without a count the answer is false even for a limit of 0. With two out, a limit of 1 is
  // exceeded but a limit of 2 is not, so the comparison is strict.
  EXPECT_FALSE(pool_->流落在外上限("a", 0)) << "no count";
  Take("a");
  Take("a");
  EXPECT_TRUE(pool_->流落在外上限("a", 1));
  EXPECT_FALSE(pool_->流落在外上限("a", 2));
}

}  // namespace
