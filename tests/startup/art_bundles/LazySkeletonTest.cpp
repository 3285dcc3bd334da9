/*
 * Checks the component that fetches a skeleton from an art bundle and meanwhile shows a
 * placeholder. The fixture serves one bundle with one skeleton, waits for the version table, and
 * builds a root object carrying the component. Each test then sets the targets and options it
 * needs before starting the check or the plain load. Results are read from the visibility of the
 * two objects, the data on the skeleton components and the number of callbacks.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/art_bundles/AssetBundle隐藏动效慢慢加载.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using 启动::AssetBundle隐藏动效慢慢加载;
using eng::AssetType;

// Two animations, so that a test can ask for "fly" and tell it from "idle", which stands first.
const char* kDragon = R"({"animations": {"idle": {"duration": 1.0}, "fly": {"duration": 0.5}}, "size": [300, 200]})";

class LazySkeletonTest : public test::ContentTest {
 protected:
  // The content is written and served before the manager is created, and the version table is
  // awaited before any bundle is requested. A failed ASSERT in SetUp keeps gtest from running the
  // test body.
  void SetUp() override {
    ContentTest::SetUp();
    content.Art("long_qinglong", 1, {{"青龙_SkeletonData", AssetType::Skeleton, kDragon}});
    content.Manifest({{"long_qinglong", {}}});
    content.Versions({{"long_qinglong", 1}, {"StreamingAssets", 1}}, eng::Json::object());
    Serve();
    auto* m = 启动::AssetBundle管理器::Instance();
    ASSERT_TRUE(RunUntil([&] { return m->服务端版本下载完成; }, 10));
    root = eng::GameObject::Create("龙");
    placeholder = eng::GameObject::Create("替代品");
    // The component sits on the object it hides, so its load has to go on while that object is
    // inactive.
    swap = root->AddComponent<AssetBundle隐藏动效慢慢加载>();
    swap->bundlename = "long_qinglong";
    swap->assetname = "青龙_SkeletonData";
    swap->动画替代品.Set(placeholder);
    swap->检查资源后 = [this] { ++callbacks; };
  }
  // True once the check has ended, which includes ending without data, as the missing-data test
  // shows.
  bool Done() { return swap->有资源; }

  eng::GameObject* root = nullptr;
  eng::GameObject* placeholder = nullptr;
  AssetBundle隐藏动效慢慢加载* swap = nullptr;
  int callbacks = 0;
};

TEST_F(LazySkeletonTest, HiddenBehindThePlaceholderUntilTheDataIsIn) {
  auto* ui = root->AddComponent<eng::SkeletonGraphic>();
  swap->动画2d.Set(ui);
  swap->有资源前隐藏 = true;
  swap->启动动画名 = true;
  swap->动画名字 = "fly";
  swap->动画循环 = true;
  swap->检查资源();
  // Read before any frame has run: the swap to the placeholder happens within the call itself.
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(placeholder->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return Done(); }));
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(placeholder->activeSelf());
  EXPECT_EQ(ui->skeletonDataAsset.name(), "青龙_SkeletonData");
  ASSERT_NE(ui->AnimationState(), nullptr);
  auto entry = ui->AnimationState()->GetCurrent(0);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->animation()->name, "fly");
  EXPECT_EQ(callbacks, 1);

  // Complete: only the visibility is set again; nothing loads, no callback.
  placeholder->SetActive(true);
  // Taken before the second check, so that any further request would raise the count compared
  // below.
  const size_t served = Served().size();
  swap->检查资源();
  Frames(2);
  EXPECT_FALSE(placeholder->activeSelf());
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Served().size(), served);
}

// With both targets set, the data goes to the world skeleton and the UI one stays empty. The
// animation name is set as well, to show that it is ignored on this path.
TEST_F(LazySkeletonTest, TheWorldSkeletonWinsAndStartsNoAnimation) {
  auto* world = root->AddComponent<eng::SkeletonAnimation>();
  eng::GameObject* uiObj = eng::GameObject::Create("界面", root);
  auto* ui = uiObj->AddComponent<eng::SkeletonGraphic>();
  swap->动画3d.Set(world);
  swap->动画2d.Set(ui);
  swap->启动动画名 = true;
  swap->动画名字 = "fly";
  swap->检查资源();
  EXPECT_TRUE(root->activeSelf()) << "not hidden unless asked";
  ASSERT_TRUE(RunUntil([&] { return Done(); }));
  EXPECT_EQ(world->skeletonDataAsset.name(), "青龙_SkeletonData");
  EXPECT_FALSE(ui->skeletonDataAsset);
  EXPECT_EQ(world->AnimationName(), "");
}

TEST_F(LazySkeletonTest, MissingDataLeavesTheSkeletonButCompletes) {
  auto* ui = root->AddComponent<eng::SkeletonGraphic>();
  swap->动画2d.Set(ui);
  swap->有资源前隐藏 = true;
  // The bundle exists but has no asset of this name. The wait must still end, or the placeholder
  // would stay in view for good.
  swap->assetname = "白龙_SkeletonData";
  swap->检查资源();
  ASSERT_TRUE(RunUntil([&] { return Done(); }));
  EXPECT_FALSE(ui->skeletonDataAsset);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(placeholder->activeSelf());
  EXPECT_EQ(callbacks, 1);
}

// The loader hands the data to its caller and leaves the component's state alone: the completion
// flag stays down and no callback runs.
TEST_F(LazySkeletonTest, LoadingForOwnUseChangesNothing) {
  auto t = swap->加载资源();
  eng::SkeletonDataAsset data = Finish(t);
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->HasAnimation("fly"));
  EXPECT_FALSE(swap->有资源);
  EXPECT_EQ(callbacks, 0);
}

}  // namespace
