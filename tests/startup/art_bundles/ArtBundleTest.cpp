/*
 * Tests how art gets from the content server to the caller: version file, manifest, dependencies,
 * then the bundle, each saved to the user folder and served from there or from the cache later.
 * Most tests publish a small set of bundles, start the server, let the manager read the version
 * file and then load assets through it. Restarting with the same user folder plays the next
 * launch, and a new folder plays a device without saved bundles. The remaining tests cover bad
 * downloads, slow servers, the one-at-a-time load queue and the dropping of the cache on scene
 * changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/neighbours/美术资源接口.h"
#include "core/common/Common.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "startup/art_bundles/Asset保存信息.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/loading/加载管理.h"
#include "startup/startup层.h"
#include "engine/net/HttpLib.h"
#include "tests/engine/net/TestPng.h"
#include "tests/support/Gate.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using 启动::AssetBundle管理器;
using eng::AssetType;

const char* kSkeleton = R"({"animations": {"idle": {"duration": 1.0}}, "size": [120, 80]})";
const char* kTemplate = R"({"name": "特效", "components": [], "children": [{"name": "子"}]})";

// The picture is 4 wide and 3 high; tests recognise it by a sprite width of 4.
std::string Png() {
  auto b = test::MakePng(4, 3);
  return std::string(b.begin(), b.end());
}

// Publishes a chain of three bundles, heroes to common to base, so that load order and indirect
// dependencies can be seen.
class ArtBundleTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // heroes needs common; common needs base.
    content.Art("heroes", 2,
                {{"英雄", AssetType::Sprite, Png()}, {"英雄_SkeletonData", AssetType::Skeleton, kSkeleton},
                 {"特效", AssetType::Template, kTemplate}},
                {"common"});
    content.Art("common", 1, {{"底图", AssetType::Sprite, Png()}}, {"base"});
    content.Art("base", 1, {{"说明", AssetType::Text, "基础"}});
    content.Manifest({{"heroes", {"common"}}, {"common", {"base"}}, {"base", {}}});
    // Lists the same versions the bundles carry. This list decides whether a saved copy is
    // current, so a test that publishes a new bundle has to publish a new list too.
    content.Versions({{"heroes", 2}, {"common", 1}, {"base", 1}, {"StreamingAssets", 1}}, eng::Json::object());
  }
  // Call it after Serve. It waits for the version file, because before that the manager cannot
  // know which copies are current. The check is an EXPECT since GoogleTest's ASSERT macros cannot
  // be used in a function that returns a value.
  AssetBundle管理器* Manager() {
    AssetBundle管理器* m = AssetBundle管理器::Instance();
    EXPECT_TRUE(RunUntil([&] { return m->服务端版本下载完成; }, 10));
    return m;
  }
  // Runs one load to its end. The result type depends on the asset kind: a pointer for a sprite, a
  // shared asset for a skeleton.
  template <class T>
  typename 启动::美术资源类型<T>::结果 Load(const std::string& bundle, const std::string& asset) {
    auto t = AssetBundle管理器::Instance()->AssetBundle加载<T>(bundle, asset);
    return Finish(t);
  }
};

TEST_F(ArtBundleTest, AFreshInstallDownloadsTheBundleAfterItsDependencies) {
  Serve();
  AssetBundle管理器* m = Manager();
  eng::LogCapture cap;
  // Asked for with a capital letter on purpose; the request, the bundle key and the cache key
  // checked below are in lower case.
  const eng::Sprite* s = Load<eng::Sprite>("Heroes", "英雄");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size.x, 4.f);
  // Manifest first, then the dependencies in load order, then the bundle.
  std::vector<std::string> paths = ServedPaths();
  EXPECT_EQ(paths, (std::vector<std::string>{"/CDN/StreamingAssets/Vesion.json", "/CDN/StreamingAssets", "/CDN/base",
                                             "/CDN/common", "/CDN/heroes"}));
  EXPECT_TRUE(cap.Contains("检查到以下依赖"));
  EXPECT_TRUE(cap.Contains(R"(["base","common"])"));
  // Kept under the lower-case name; the asset under bundle + asset name.
  EXPECT_TRUE(m->需要的Bundle.count("heroes"));
  EXPECT_TRUE(m->缓存.count("heroes英雄"));
  for (const char* n : {"heroes", "common", "base", "StreamingAssets"}) EXPECT_TRUE(bundles().Exists(eng::BundleKind::Art, n)) << n;
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("heroes"), 2);
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("base"), 1);
  // Each download reported its progress to the loading controller.
  EXPECT_EQ(启动::加载管理::Instance()->已下载数量, 4);

  // Cache hit: no request, no queue.
  cap.Clear();
  const size_t served = Served().size();
  // Not run through Load, which would finish the task and hide whether it was done right away.
  auto hit = m->AssetBundle加载<eng::Sprite>("heroes", "英雄");
  ASSERT_TRUE(hit.IsDone()) << "a cache hit does not wait a frame";
  EXPECT_EQ(hit.Result(), s);
  EXPECT_TRUE(cap.Contains("来自缓存heroes"));
  EXPECT_EQ(Served().size(), served);
  EXPECT_TRUE(m->银行排队.empty());
}

TEST_F(ArtBundleTest, KindsOfAssetsAndTemplatesCopiedForEveryCaller) {
  Serve();
  Manager();
  eng::SkeletonDataAsset sk = Load<eng::SkeletonData>("heroes", "英雄_SkeletonData");
  ASSERT_TRUE(sk);
  EXPECT_TRUE(sk->HasAnimation("idle"));
  eng::GameObject* a = Load<eng::GameObject>("heroes", "特效");
  // Loaded twice because each caller may change its object; two equal pointers would let one
  // caller's change show up at the other.
  eng::GameObject* b = Load<eng::GameObject>("heroes", "特效");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a->FindChild("子"), nullptr);
  // The name exists and was just loaded, but as another kind, so the kind has to be checked and
  // not just the name.
  EXPECT_EQ(Load<eng::Sprite>("heroes", "特效"), nullptr) << "a template is no sprite";
  EXPECT_EQ(Load<eng::Sprite>("heroes", "没有"), nullptr);
  EXPECT_FALSE(AssetBundle管理器::Instance()->缓存.count("heroes没有")) << "a missing asset is not cached";
  EXPECT_EQ(*Load<std::string>("base", "说明"), "基础");
}

TEST_F(ArtBundleTest, ASavedCopyOfTheListedVersionLoadsWithoutARequest) {
  Serve();
  Manager();
  ASSERT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  Restart();
  // The restart needs the store pointed at the folder again; using the same one is what makes the
  // earlier downloads count as saved.
  ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "user");
  Serve();
  // The request log goes on across the restart, so the requests of the first launch are cut off by
  // this count below.
  const size_t before = Served().size();
  Manager();
  ASSERT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  std::vector<std::string> after = ServedPaths();
  after.erase(after.begin(), after.begin() + static_cast<long>(before));
  EXPECT_EQ(after, std::vector<std::string>{"/CDN/StreamingAssets/Vesion.json"}) << "only the version file";
}

TEST_F(ArtBundleTest, AVersionBumpDownloadsAndRecordsTheNewCopy) {
  Serve();
  Manager();
  ASSERT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  Restart();
  ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "user");
  // 8 by 8 instead of 4 by 3, so the sprite's width tells which copy was loaded.
  auto bigger = test::MakePng(8, 8);
  content.Art("heroes", 3, {{"英雄", AssetType::Sprite, std::string(bigger.begin(), bigger.end())}}, {"common"});
  // Without the raised number here the saved version 2 would still count as current and the new
  // bundle would not be fetched.
  content.Versions({{"heroes", 3}, {"common", 1}, {"base", 1}, {"StreamingAssets", 1}}, eng::Json::object());
  Serve();
  Manager();
  const int before = Requests("/CDN/heroes");
  const eng::Sprite* s = Load<eng::Sprite>("heroes", "英雄");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size.x, 8.f);
  EXPECT_EQ(Requests("/CDN/heroes"), before + 1);
  // Record and file must move together: the record says what the device holds, and the file has to
  // be that version.
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("heroes"), 3);
  EXPECT_EQ(bundles().Load(eng::BundleKind::Art, "heroes")->version(), 3) << "saved over the old file";
}

TEST_F(ArtBundleTest, BadDownloadsAreNeverSavedAndTheOldCopyStays) {
  Serve();
  Manager();
  ASSERT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  // A valid version 3, from which the damaged variants are cut; served whole it would be accepted.
  auto good = test::ContentFolder::Bundle("heroes", 3, {{"英雄", AssetType::Sprite, Png()}});
  struct Case {
    const char* name;
    std::function<void()> serve;
  };
  const Case cases[] = {
      {"404", [&] { content.Remove("CDN/heroes"); }},
      {"garbage", [&] { content.Write("CDN/heroes", "这不是一个包"); }},
      {"truncated", [&] { content.Write("CDN/heroes", std::string(good.begin(), good.begin() + good.size() / 2)); }},
      {"one byte flipped",
       [&] {
         // Works on a copy so that the shared bytes stay whole. Flipping one bit keeps the length,
         // so only a check of the content can notice it.
         auto bad = good;
         bad[bad.size() - 3] ^= 0x40;
         content.WriteBytes("CDN/heroes", bad);
       }},
      {"another bundle's bytes", [&] { content.WriteBytes("CDN/heroes", test::ContentFolder::Bundle("villains", 3, {})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Each round uses the folder with the saved version 2 again. It is still there only because
    // the round before did not overwrite it.
    ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "user");
    // Every case replaces or removes the same served file, so no case depends on what the one
    // before left there.
    c.serve();
    content.Versions({{"heroes", 3}, {"common", 1}, {"base", 1}, {"StreamingAssets", 1}}, eng::Json::object());
    Serve();
    Manager();
    eng::LogCapture cap;
    const eng::Sprite* s = Load<eng::Sprite>("heroes", "英雄");
    EXPECT_NE(s, nullptr) << "the saved older copy keeps the art";
    EXPECT_TRUE(cap.ContainsSubstring("更新失败，使用已保存的旧版本: heroes"));
    // Keeping the recorded 2 against the listed 3 is what makes the next launch try the download
    // again.
    EXPECT_EQ(Asset保存信息::Instance().Get版本号("heroes"), 2) << "the version stays";
    EXPECT_EQ(bundles().Load(eng::BundleKind::Art, "heroes")->version(), 2) << "the file stays";
  }
  // Without a saved copy a bad download gives nothing.
  Restart();
  // An empty folder takes away the older copy that the rounds above fell back on.
  ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "fresh");
  content.Write("CDN/heroes", "这不是一个包");
  Serve();
  Manager();
  eng::LogCapture cap;
  EXPECT_EQ(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  EXPECT_TRUE(cap.ContainsSubstring("服务端R 测试下载失败 heroes"));
  EXPECT_FALSE(ctx().Service<eng::BundleStore>().Exists(eng::BundleKind::Art, "heroes"));
  // The recorded version is kept apart from the bundle folder: this folder has no heroes file, yet
  // the record still says 2.
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("heroes"), 2) << "the listed 3 is not recorded";
}

TEST_F(ArtBundleTest, AServerDownOrTooSlowGivesNothingInBoundedTime) {
  // Down.
  eng::ServerConfig::Set("content", "http://127.0.0.1:1");
  AssetBundle管理器* m = AssetBundle管理器::Instance();
  m->请求超时 = 1.f;
  eng::LogCapture cap;
  EXPECT_EQ(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  EXPECT_TRUE(cap.ContainsSubstring("下载失败: connection failed"));
  EXPECT_TRUE(cap.ContainsSubstring("加载不到主包=StreamingAssets"));
  // Slow: the request gives up after its timeout.
  Serve();
  // The manager already exists with the dead address, so it is pointed at the running server
  // directly.
  m->服务端地址 = server().BaseUrl() + "/CDN/";
  server().SetDelay(3000);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Load<eng::Sprite>("base", "说明"), nullptr);
  // The bound of 2.5 s lies below the server's delay of 3 s, so the load can meet it only by
  // giving up at its own timeout of 1 s, not by getting a late answer.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  EXPECT_TRUE(cap.ContainsSubstring("read timed out"));
  // Takes the delay off again so that it does not slow down what follows.
  server().SetDelay(0);
}

TEST_F(ArtBundleTest, UnusableNamesFromTheManifestAreNeverFetched) {
  // Upper case is a file name the store takes, but never a bundle name here.
  content.Manifest({{"heroes", {"Upper", "ok"}}, {"ok", {}}, {"Upper", {}}});
  content.Art("ok", 1, {});
  // Upper is left out of the version list as well; the log line below shows that its name is the
  // reason it is skipped.
  content.Versions({{"heroes", 2}, {"ok", 1}, {"StreamingAssets", 1}}, eng::Json::object());
  Serve();
  Manager();
  eng::LogCapture cap;
  // One refused dependency does not stop the load: ok is still fetched and heroes still gives its
  // sprite.
  EXPECT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  EXPECT_TRUE(cap.ContainsSubstring("依赖包名无效，不加载: Upper"));
  EXPECT_EQ(Requests("/CDN/ok"), 1);
  EXPECT_EQ(Requests("/CDN/Upper"), 0);
  EXPECT_FALSE(bundles().Exists(eng::BundleKind::Art, "Upper"));

  // A path in the manifest makes the whole manifest unusable: the
  // dependency step ends, the bundle itself still loads.
  Restart();
  // A folder without saved bundles, so that the new manifest is really downloaded and not replaced
  // by the saved one.
  ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "other");
  content.Manifest({{"heroes", {"../secret", "ok"}}});
  Serve();
  Manager();
  cap.Clear();
  EXPECT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  EXPECT_TRUE(cap.ContainsSubstring("主包清单不可用=StreamingAssets"));
  for (const auto& p : ServedPaths()) EXPECT_EQ(p.find("secret"), std::string::npos) << p;

  // A name that is no usable bundle name at all is refused before any request.
  cap.Clear();
  // Counted before the call, so that even a request for the manifest on behalf of the bad name
  // would be noticed.
  const size_t before = Served().size();
  EXPECT_EQ(Load<eng::Sprite>("a b/../c", "x"), nullptr);
  EXPECT_TRUE(cap.ContainsSubstring("包名无效"));
  EXPECT_EQ(Served().size(), before);
}

TEST_F(ArtBundleTest, OneBundleLoadAtATimeInTicketOrder) {
  Serve();
  AssetBundle管理器* m = Manager();
  // Both loads take their ticket inside the call, before any frame runs, so the order of the calls
  // is the order of the queue.
  auto a = m->加载Bundle("base", "");
  auto b = m->加载Bundle("common", "");
  ASSERT_EQ(m->银行排队.size(), 2u);
  Frames(1);
  // State 0 means the ticket is being served and -1 that it waits; the states are given out as
  // frames run.
  EXPECT_EQ(m->银行排队[0]->等待状态, 0) << "first in service";
  EXPECT_EQ(m->银行排队[1]->等待状态, -1) << "second waits";
  ASSERT_TRUE(RunUntil([&] { return a.IsDone(); }));
  EXPECT_EQ(Requests("/CDN/common"), 0) << "the second starts only after the first";
  Finish(b);
  ASSERT_TRUE(b.Result());
  // Tickets leave the queue on later frames, not at the moment the load ends.
  Frames(2);
  EXPECT_TRUE(m->银行排队.empty());
  EXPECT_EQ(m->银行排队pool.size(), 2u) << "released tickets are kept for reuse";
  auto c = m->加载Bundle("heroes", "");
  // Of the two pooled tickets one goes back into the queue, which leaves one.
  EXPECT_EQ(m->银行排队pool.size(), 1u) << "a pooled ticket is reused";
  EXPECT_FALSE(m->银行排队.front()->号码.empty());
  Finish(c);
}

// Serves the content folder like the content server, but holds the answer
// of a path until the test opens its gate.
class GatedServer {
 public:
  // The handler copies root, since it outlives the constructor's argument. It waits at a closed
  // gate before reading the file, so the file is read as it is when the gate opens.
  explicit GatedServer(const std::filesystem::path& root) {
    server_.Get(".*", [this, root](const httplib::Request& req, httplib::Response& res) {
      if (auto it = gates_.find(req.path); it != gates_.end()) it->second->Wait();
      // A path that leads to no file answers 404, and the handler ends there without a body.
      auto file = content::ContentServer::Resolve(root, req.path);
      if (!file) {
        res.status = 404;
        return;
      }
      res.set_content(test::ReadFile(*file), "application/octet-stream");
    });
  }
  ~GatedServer() {
    // Gates open first: a handler still waiting at one would keep the server from finishing, and
    // the join below would hang.
    for (auto& [p, g] : gates_) g->Open();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  // Call it before Start, because handlers read the map from the server's threads without a lock.
  // The reference stays good until the same path is held again, which replaces the gate.
  test::Gate& Hold(const std::string& path) {
    auto& g = gates_[path];
    g = std::make_unique<test::Gate>();
    return *g;
  }
  std::string Start() {
    // Binding happens before the thread starts, so the port is known here; the system picks a free
    // one, which lets tests run side by side.
    const int port = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return "http://127.0.0.1:" + std::to_string(port) + "/CDN/";
  }

 private:
  httplib::Server server_;
  std::map<std::string, std::unique_ptr<test::Gate>> gates_;
  std::thread thread_;
};

TEST_F(ArtBundleTest, AHangingLoadHoldsTheQueueTwentySecondsAndItsLateEndLeavesAReusedTicketAlone) {
  Serve();
  AssetBundle管理器* m = Manager();
  GatedServer gated(content.root());
  // Both gates are set up before the server starts and stay closed until the test opens them.
  test::Gate& slowBase = gated.Hold("/CDN/base");
  test::Gate& slowHeroes = gated.Hold("/CDN/heroes");
  m->服务端地址 = gated.Start();
  // Far above the queue's limit of twenty seconds, so the request stays open and it is the queue
  // that lets go of the ticket.
  m->请求超时 = 120.f;
  auto slow = m->加载Bundle("base", "");
  auto next = m->加载Bundle("common", "");
  Frames(2);
  // Kept as a shared pointer so that the same ticket object can be recognised after it was
  // released and taken again.
  std::shared_ptr<AssetBundle管理器::模拟排队> first = m->银行排队.front();
  EXPECT_EQ(first->等待状态, 0);
  // At 60 frames a second this is 19 s, with the two frames above 1142 frames in all. The 62
  // frames further down make it 1204, just past the 1200 of the limit.
  Frames(20 * 60 - 60);
  EXPECT_EQ(m->银行排队.front(), first) << "still held";
  EXPECT_FALSE(next.IsDone());
  Frames(62);
  EXPECT_NE(m->银行排队.front(), first) << "released by its time limit";
  ASSERT_TRUE(RunUntil([&] { return next.IsDone(); }));
  EXPECT_TRUE(next.Result()) << "the next load went ahead";
  EXPECT_FALSE(slow.IsDone()) << "the hanging load still runs";
  Frames(2);
  // A new load takes the released ticket under a new number and hangs too.
  auto reuse = m->加载Bundle("heroes", "");
  // The same object now stands for another load. This is the state the test needs: the hanging
  // load still remembers a ticket that has a new holder.
  ASSERT_EQ(m->银行排队.front(), first);
  Frames(2);
  ASSERT_EQ(first->等待状态, 0);
  // Lets the old load end while the new one is in service. If it finished the ticket by object
  // alone, the queue would move on although heroes is still loading.
  slowBase.Open();
  ASSERT_TRUE(RunUntil([&] { return slow.IsDone(); }));
  EXPECT_TRUE(slow.Result());
  Frames(2);
  EXPECT_EQ(first->等待状态, 0) << "the late load does not finish the ticket it no longer holds";
  EXPECT_EQ(m->银行排队.front(), first);
  // Now the real holder ends, and the ticket leaves the queue in the normal way.
  slowHeroes.Open();
  Finish(reuse);
  EXPECT_TRUE(reuse.Result());
  Frames(2);
  EXPECT_TRUE(m->银行排队.empty());
}

TEST_F(ArtBundleTest, ASwitchBetweenBattleScenesKeepsTheCacheAnyOtherDropsIt) {
  // The scenes do nothing when they load; just their names matter for the decision to keep or drop
  // the cache.
  for (const char* n : {"主界面", "战斗", "战斗_副本"}) ctx().scenes().Register(n, [](eng::Scene&) {});
  Serve();
  AssetBundle管理器* m = Manager();
  auto go = [&](const char* scene) {
    auto t = Common::切换场景(scene);
    Finish(t);
  };
  go("战斗");
  ASSERT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  // Holding the bundle keeps the object alive after the manager lets go of it, so its unloading
  // can be checked.
  eng::BundlePtr heroes = m->需要的Bundle.at("heroes");
  // From one battle scene to another: cached asset and bundle must both survive.
  go("战斗_副本");
  EXPECT_TRUE(m->缓存.count("heroes英雄"));
  EXPECT_TRUE(heroes->loaded());
  go("主界面");
  EXPECT_TRUE(m->缓存.empty());
  EXPECT_TRUE(m->需要的Bundle.empty());
  EXPECT_FALSE(heroes->loaded()) << "unloaded";
  EXPECT_TRUE(m->主包 && m->主包->loaded()) << "the manifest bundle stays";
  // The next load reads the saved copy.
  const int before = Requests("/CDN/heroes");
  // Only memory was dropped, so the bundle comes back from the user folder without a request.
  ASSERT_NE(Load<eng::Sprite>("heroes", "英雄"), nullptr);
  EXPECT_EQ(Requests("/CDN/heroes"), before);
}

TEST_F(ArtBundleTest, PreloadingCachesEveryAssetOfABundle) {
  Serve();
  AssetBundle管理器* m = Manager();
  auto b = m->加载Bundle("heroes", "");
  eng::BundlePtr bundle = Finish(b);
  ASSERT_TRUE(bundle);
  // Loading the bundle alone is a separate step; this one goes through its assets and stores each
  // under bundle name plus asset name, such as heroes英雄, whatever its kind.
  auto t = m->预加载并记录(bundle, "heroes");
  Finish(t);
  for (const char* a : {"heroes英雄", "heroes英雄_SkeletonData", "heroes特效"}) EXPECT_TRUE(m->缓存.count(a)) << a;
}

TEST_F(ArtBundleTest, TablesLoadTheirArtFromBundlesOrKeepTheBuiltInArt) {
  startup层::安装();
  content.Art("zhuanbei", 1, {{"青锋宝", AssetType::Sprite, Png()}});
  // Replaces the manifest and version list of the fixture, so zhuanbei is the one art bundle
  // published here.
  content.Manifest({{"zhuanbei", {}}});
  content.Versions({{"zhuanbei", 1}, {"StreamingAssets", 1}}, eng::Json::object());
  // No content server: the built-in placeholder of the design data.
  {
    auto t = eng::Seam<美术资源接口>::Get().加载图片("zhuanbei", "青锋宝");
    // Without a content server the download fails at once.
    AssetBundle管理器::Instance()->请求超时 = 1.f;
    const eng::Sprite* s = Finish(t);
    EXPECT_EQ(s, nullptr) << "no placeholder table loaded in this world";
  }
  Restart();
  ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "user");
  // Installed again after the restart, before the seam is asked for art.
  startup层::安装();
  Serve();
  Manager();
  auto t = eng::Seam<美术资源接口>::Get().加载图片("zhuanbei", "青锋宝");
  const eng::Sprite* s = Finish(t);
  ASSERT_NE(s, nullptr);
  // The key is AB/ plus bundle name plus asset name, which shows that the picture came out of the
  // bundle.
  EXPECT_EQ(s->key, "AB/zhuanbei青锋宝");
}

}  // namespace
