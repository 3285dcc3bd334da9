/*
 * Follows a glow skeleton from its art load to the screen, with a fake art service whose answers
 * the test holds back. 共享光效资源 lets several glows share one load, 慢慢加载光效 puts the asset into a
 * single glow, and 播放一次光效 plays an animation on it and hides it afterwards. The list of loads
 * shows what reached the service, which is how the tests tell a shared or kept answer from a new
 * load. Answers come through coroutines, so the tests step some frames before they read a fresh
 * result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/neighbours/美术资源接口.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/Seam.h"
#include "engine/json/Json.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/widgets/光效资源.h"

namespace {

// Art that arrives when the test lets it: counts the loads, answers each
// with its asset (or none for an unknown name) once `ready` is set.
struct 慢美术 : 美术资源接口 {
  std::vector<std::string>* loads;
  bool* ready;
  慢美术(std::vector<std::string>* l, bool* r) : loads(l), ready(r) {}
  // Both names come by value, so the coroutine owns them while it is suspended. The load is noted
  // before the wait, so a pending load already counts.
  eng::Task<eng::SkeletonDataAsset> 加载骨骼(std::string bundle, std::string asset) override {
    loads->push_back(bundle + "/" + asset);
    // The lambda copies this pointer and reads the test's flag directly, without going through the
    // service object.
    bool* gate = ready;
    co_await eng::WaitUntil([gate] { return *gate; });
    // An unknown name ends in an empty asset, which tests false, not in an exception.
    if (asset != "光效") co_return eng::SkeletonDataAsset{};
    std::string error;
    auto desc = eng::ParseJson(R"({"animations": {"huang": {"duration": 1}, "animation": {"duration": 0.5}}})");
    co_return eng::SkeletonDataAsset(eng::SkeletonData::FromJson(*desc, asset, error));
  }
};

class 光效资源Test : public test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    art_ = eng::Seam<美术资源接口>::Install(std::make_unique<慢美术>(&loads, &ready));
  }
  // Builds a loader with its skeleton on a child object. The asset name decides the outcome: "光效"
  // loads, any other name gets an empty asset.
  AssetBundle隐藏动效慢慢加载* Glow(const char* asset) {
    eng::GameObject* g = eng::GameObject::Create(asset, canvas_->gameObject());
    g->AddComponent<eng::RectTransform>();
    eng::GameObject* s = eng::GameObject::Create("骨骼", g);
    s->AddComponent<eng::RectTransform>();
    auto* skeleton = s->AddComponent<eng::SkeletonGraphic>();
    auto* loader = g->AddComponent<AssetBundle隐藏动效慢慢加载>();
    loader->bundlename = "zhuangbei";
    loader->assetname = asset;
    loader->动画2d.Set(skeleton);
    return loader;
  }

  // The installed service keeps pointers to loads and ready, so both are declared before art_ and
  // destroyed after it.
  std::vector<std::string> loads;
  bool ready = false;
  eng::Seam<美术资源接口>::Registration art_;
};

TEST_F(光效资源Test, TheSharedSkeletonLoadsOnceAndEveryGlowAskingMeanwhileGetsIt) {
  共享光效资源 shared;
  AssetBundle隐藏动效慢慢加载* a = Glow("光效");
  AssetBundle隐藏动效慢慢加载* b = Glow("光效");
  eng::Task<eng::SkeletonDataAsset> first = shared.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>(a));
  // The first call has started the load and this one finds it running; both stay pending while
  // ready is false.
  eng::Task<eng::SkeletonDataAsset> second = shared.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>(b));
  Frames(2);
  EXPECT_TRUE(shared.寻找中());
  EXPECT_FALSE(first.IsDone());
  EXPECT_FALSE(second.IsDone()) << "the second glow waits for the first load";
  ready = true;
  Frames(3);
  ASSERT_TRUE(first.IsDone());
  ASSERT_TRUE(second.IsDone());
  EXPECT_EQ(loads, std::vector<std::string>{"zhuangbei/光效"});
  EXPECT_EQ(first.Result().name(), "光效");
  EXPECT_EQ(second.Result().name(), "光效");
  EXPECT_FALSE(shared.寻找中());

  // Loaded: answered at once, without a load, even without a loader.
  eng::Task<eng::SkeletonDataAsset> later = shared.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>());
  ASSERT_TRUE(later.IsDone());
  EXPECT_EQ(later.Result().name(), "光效");
  EXPECT_EQ(loads.size(), 1u);
}

TEST_F(光效资源Test, AMissingSkeletonAnswersNoneAndTheNextAskTriesAgain) {
  共享光效资源 shared;
  ready = true;
  eng::Task<eng::SkeletonDataAsset> got = shared.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>(Glow("没有")));
  Frames(3);
  ASSERT_TRUE(got.IsDone());
  EXPECT_FALSE(static_cast<bool>(got.Result()));
  EXPECT_FALSE(shared.寻找中());
  // An empty answer is not kept, so this call reaches the service again and the count goes to 2.
  eng::Task<eng::SkeletonDataAsset> again = shared.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>(Glow("没有")));
  Frames(3);
  EXPECT_EQ(loads.size(), 2u);

  // A waiting glow gives up after 5 s of game time with none.
  ready = false;
  共享光效资源 stuck;
  eng::Task<eng::SkeletonDataAsset> slow = stuck.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>(Glow("光效")));
  // slow runs the load and waiting only waits for it. At 4.5 s waiting is still open and at 5.5 s
  // it has ended with an empty asset, while slow stays pending until the gate opens.
  eng::Task<eng::SkeletonDataAsset> waiting = stuck.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>(Glow("光效")));
  Seconds(4.5f);
  EXPECT_FALSE(waiting.IsDone());
  Seconds(1.f);
  ASSERT_TRUE(waiting.IsDone());
  EXPECT_FALSE(static_cast<bool>(waiting.Result()));
  EXPECT_FALSE(slow.IsDone());
  ready = true;
  Frames(3);
  EXPECT_TRUE(slow.IsDone());
}

TEST_F(光效资源Test, AGlowLoadsIntoItsSkeletonOnceAndABurstPlaysOnceThenHides) {
  ready = true;
  AssetBundle隐藏动效慢慢加载* glow = Glow("光效");
  eng::Task<bool> load = 慢慢加载光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(glow));
  Frames(3);
  ASSERT_TRUE(load.IsDone());
  EXPECT_TRUE(load.Result());
  EXPECT_TRUE(glow->有资源);
  EXPECT_EQ(glow->骨骼()->skeletonDataAsset.name(), "光效");
  eng::Task<bool> again = 慢慢加载光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(glow));
  ASSERT_TRUE(again.IsDone()) << "a complete glow answers at once";
  EXPECT_EQ(loads.size(), 1u);

  // Hidden first, so the check one frame later shows that playing switches the glow on.
  glow->gameObject()->SetActive(false);
  播放一次光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(glow), "animation").Forget();
  Frames(1);
  EXPECT_TRUE(glow->gameObject()->activeSelf());
  ASSERT_NE(glow->骨骼()->AnimationState(), nullptr);
  auto entry = glow->骨骼()->AnimationState()->GetCurrent(0);
  ASSERT_TRUE(entry);
  // The art also holds "huang", so the name proves that the requested animation was taken.
  EXPECT_EQ(entry->animation()->name, "animation");
  // The animation lasts 0.5 s, so one second is past its end.
  Seconds(1.f);
  EXPECT_FALSE(glow->gameObject()->activeSelf()) << "hidden once it has run";

  // Missing art or a loader gone: no glow, nothing breaks.
  AssetBundle隐藏动效慢慢加载* missing = Glow("没有");
  播放一次光效(eng::Ref<AssetBundle隐藏动效慢慢加载>(missing), "animation").Forget();
  Frames(3);
  EXPECT_FALSE(missing->gameObject()->activeSelf());
  EXPECT_FALSE(missing->有资源);
  // An empty reference gives a task that is already finished with false; no frame is needed.
  eng::Task<bool> gone = 慢慢加载光效(eng::Ref<AssetBundle隐藏动效慢慢加载>());
  ASSERT_TRUE(gone.IsDone());
  EXPECT_FALSE(gone.Result());
}

}  // namespace
