/*
 * Opens windows whose sprites come out of asset bundles, from the window's loader down to an open
 * that runs behind a transition. The fixture serves two small art bundles and waits for the
 * version list, then Window() builds a window with one child image and one part per requested
 * asset. Tests start the loader's coroutine, let frames run until it ends and read the outcome off
 * the images, the parts and the loading manager's counters. That manager is a shared instance, so
 * the counting test begins each pass with 转场1(true).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/art_bundles/动态加载Window组件.h"
#include "startup/art_bundles/动态加载资源.h"
#include "startup/loading/加载管理.h"
#include "core/neighbours/startup/转场接口.h"
#include "startup/startup层.h"
#include "tests/engine/net/TestPng.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using 启动::加载管理;
using 启动::动态加载Window组件;
using 启动::动态加载资源;
using eng::AssetType;

std::string Png() {
  auto b = test::MakePng(2, 2);
  return std::string(b.begin(), b.end());
}

class WindowPartsTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    content.Art("shop", 1, {{"招牌", AssetType::Sprite, Png()}, {"货架", AssetType::Sprite, Png()}});
    content.Art("gifts", 1, {{"礼盒", AssetType::Sprite, Png()}});
    content.Manifest({{"shop", {}}, {"gifts", {}}});
    // The first object lists art bundle versions and the second the data bundles, which is empty
    // because no test here loads a table.
    content.Versions({{"shop", 1}, {"gifts", 1}, {"StreamingAssets", 1}}, eng::Json::object());
    Serve();
    auto* m = 启动::AssetBundle管理器::Instance();
    // Loading starts only after the version list has arrived. A fatal failure here keeps the test
    // body from running.
    ASSERT_TRUE(RunUntil([&] { return m->服务端版本下载完成; }, 10));
  }

  // A window with a part per (bundle, asset); a part with an empty bundle
  // already shows a sprite.
  动态加载Window组件* Window(const std::vector<std::pair<std::string, std::string>>& parts) {
    // `window` points at the latest window built, while `images` keeps growing. After two calls,
    // images[0] still belongs to the first window.
    eng::GameObject* g = eng::GameObject::Create("商店界面");
    window = g->AddComponent<BaseWindow>();
    auto* loader = g->AddComponent<动态加载Window组件>();
    window->AssetBundle加载.Set(loader);
    for (const auto& [bundle, asset] : parts) {
      eng::GameObject* child = eng::GameObject::Create(asset, g);
      auto* img = child->AddComponent<eng::Image>();
      auto* part = child->AddComponent<动态加载资源>();
      part->target.Set(img);
      part->bundleName = bundle;
      part->assetName = asset;
      // The preset sprite lets a test prove that loading leaves it alone.
      if (bundle.empty()) img->set_sprite("背景");
      loader->需要的资源.emplace_back(part);
      images.push_back(img);
    }
    return loader;
  }
  bool LoadAll(动态加载Window组件* w) {
    auto t = w->依次加载资源();
    return Finish(t);
  }

  BaseWindow* window = nullptr;
  std::vector<eng::Image*> images;
};

TEST_F(WindowPartsTest, AWindowWithoutPartsMayOpenAtOnce) {
  auto* w = Window({});
  auto t = w->依次加载资源();
  // Checked before any frame has run, so an empty part list must finish without suspending.
  ASSERT_TRUE(t.IsDone());
  EXPECT_TRUE(t.Result());
  EXPECT_TRUE(w->已加载);
  EXPECT_EQ(加载管理::Instance()->需要更新资源数量, 0);
}

TEST_F(WindowPartsTest, PartsLoadInOrderAndCountIntoTheTransition) {
  // "Gifts" is written with a capital on purpose: the reported names below hold "gifts", the name
  // it is served under.
  auto* w = Window({{"shop", "招牌"}, {"", "已有"}, {"Gifts", "礼盒"}});
  // The part that already shows a sprite is marked complete by hand, so only the other two need a
  // bundle.
  w->部件()[1]->完成 = true;
  加载管理* m = 加载管理::Instance();
  m->转场1(true);
  eng::LogCapture cap;
  EXPECT_TRUE(LoadAll(w));
  // The two parts without a sprite, and the manifest bundle that the first
  // load fetches before any dependency.
  EXPECT_EQ(m->需要更新资源数量, 3);
  // Both parts' bundles come before StreamingAssets, so the whole window is registered before the
  // first load pulls in the manifest bundle.
  EXPECT_EQ(m->已经通报的ab名, (std::vector<std::string>{"shop", "gifts", "StreamingAssets"}));
  EXPECT_GE(m->已更新数量, 3) << "three parts reported";
  Frames(1);
  EXPECT_EQ(m->当前进度文本(), "100%");
  int counts = 0;
  // The comparison adds 0 or 1 per line. All three parts must log their completion, including the
  // one that had nothing to load.
  for (const auto& l : cap.Lines()) counts += l == "加载完成数量=1";
  EXPECT_EQ(counts, 3);
  EXPECT_TRUE(cap.Contains("动态加载完成了！！！"));
  for (eng::Image* img : images) EXPECT_NE(img->sprite(), nullptr);
  // The key is "AB/" followed by bundle and asset name, here shop and 招牌.
  EXPECT_EQ(images[0]->sprite()->key, "AB/shop招牌");
  EXPECT_EQ(images[1]->spriteKey(), "背景") << "kept";
  for (auto* p : w->部件()) EXPECT_TRUE(p->完成);
  EXPECT_TRUE(w->已加载);
  EXPECT_FALSE(w->加载Ing);

  // A second open: every part complete, nothing registered or fetched.
  m->转场1(true);
  // Remembers the request count so the second pass can be shown to add none.
  const size_t served = Served().size();
  cap.Clear();
  EXPECT_TRUE(LoadAll(w));
  EXPECT_EQ(m->需要更新资源数量, 0);
  // Parts that are already complete still report themselves, so this reaches 3 although nothing
  // needed updating.
  EXPECT_EQ(m->已更新数量, 3);
  EXPECT_EQ(Served().size(), served);
}

TEST_F(WindowPartsTest, ASecondCallerWaitsForTheRunningPass) {
  auto* w = Window({{"shop", "招牌"}, {"shop", "货架"}});
  auto first = w->依次加载资源();
  auto second = w->依次加载资源();
  EXPECT_FALSE(second.IsDone());
  // The second task is finished first, to show that its result already implies complete parts
  // without the test having waited on the first.
  Finish(second);
  EXPECT_TRUE(second.Result());
  for (auto* p : w->部件()) EXPECT_TRUE(p->完成) << "returns only once every part is complete";
  Finish(first);
  EXPECT_TRUE(first.Result());
}

TEST_F(WindowPartsTest, AnAbortedTransitionMeansNoOpen) {
  auto* w = Window({{"shop", "招牌"}});
  加载管理* m = 加载管理::Instance();
  m->转场1(true);
  auto t = w->依次加载资源();
  auto second = w->依次加载资源();
  // Both tasks are still suspended here, so the abort has to reach the running pass and the caller
  // waiting on it.
  m->执行强行中断();
  Finish(second);
  EXPECT_FALSE(second.Result()) << "the waiting caller stops at once";
  Finish(t);
  EXPECT_FALSE(t.Result());
}

TEST_F(WindowPartsTest, AMissingSpriteStillCompletesThePart) {
  // Covers both ways to miss: an asset that its served bundle lacks, and a bundle that is not
  // served. Either way the pass returns true, so a missing picture does not block the window.
  auto* w = Window({{"shop", "没有"}, {"absent", "也没有"}});
  EXPECT_TRUE(LoadAll(w));
  for (eng::Image* img : images) EXPECT_EQ(img->sprite(), nullptr);
  for (auto* p : w->部件()) EXPECT_TRUE(p->完成);
}

TEST_F(WindowPartsTest, AGoneImageLeavesItsPartIncomplete) {
  auto* w = Window({{"shop", "招牌"}});
  auto* part = w->部件().front();
  auto t = part->加载资源Load();
  // The target disappears while the load is suspended, so the part must look at its image again
  // after resuming.
  eng::Destroy(images[0]);
  Finish(t);
  EXPECT_FALSE(part->完成);
}

TEST_F(WindowPartsTest, TheWindowBaseOpensTheWindowOnceThePartsAreIn) {
  Window({{"shop", "招牌"}});
  auto t = window->动态打开();
  EXPECT_FALSE(window->gameObject()->activeSelf()) << "hidden while its parts load";
  Finish(t);
  EXPECT_TRUE(t.Result());
  EXPECT_TRUE(window->gameObject()->activeSelf());
  EXPECT_TRUE(window->isOpen);
  EXPECT_NE(images[0]->sprite(), nullptr);
}

// The window manager's bundle-backed open as it runs through the transition
// seam: transition 1 with its id, the parts, then the close only when the id
// is still ours.
eng::Task<bool> OpenBehindTransition(BaseWindow* w, bool* closedOurs) {
  auto& seam = eng::Seam<转场接口>::Get();
  seam.转场1(true);
  // Read after 转场1(true), so it names the transition just started, and kept as a copy to compare
  // with after the wait.
  const std::string id = seam.唯一ID();
  const bool ok = co_await w->动态打开();
  // A failed open leaves the transition as it is and `*closedOurs` untouched.
  if (!ok) co_return false;
  // The window did open, so the result is true, but closing now would end somebody else's
  // transition.
  if (seam.唯一ID() != id) co_return true;
  seam.转场1(false);
  *closedOurs = true;
  co_return true;
}

TEST_F(WindowPartsTest, BehindTransitionOneThroughTheSeam) {
  startup层::安装();
  Window({{"shop", "招牌"}, {"gifts", "礼盒"}});
  加载管理* m = 加载管理::Instance();
  bool closed = false;
  auto t = OpenBehindTransition(window, &closed);
  // No frame has run yet: the coroutine starts the transition before its first suspension.
  EXPECT_TRUE(m->b转场());
  EXPECT_EQ(m->cur模式, 1);
  Finish(t);
  EXPECT_TRUE(t.Result());
  EXPECT_TRUE(closed);
  EXPECT_TRUE(window->isOpen);
  Frames(40);
  EXPECT_FALSE(m->b转场()) << "closed by the exit clip";

  // Another transition started meanwhile: not ours to close.
  auto* other = Window({{"shop", "货架"}});
  (void)other;
  // Still true from the first open, so it must be cleared for the check below to mean anything.
  closed = false;
  auto again = OpenBehindTransition(window, &closed);
  // Replaces the current transition while the open is suspended. The id then differs, so the
  // coroutine returns true without closing, and the transition must still be up at the end.
  m->转场2(true, 启动::加载界面::转场类型::进入关卡);
  Finish(again);
  EXPECT_TRUE(again.Result());
  EXPECT_FALSE(closed);
  EXPECT_TRUE(m->b转场());
}

}  // namespace
