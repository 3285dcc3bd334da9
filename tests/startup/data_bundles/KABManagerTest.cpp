/*
 * Tests the bundle library against a local content server and the copies saved on the device. A
 * test puts bundles on the server or the device, installs a client and a server version table
 * through Start, then loads and compares the result with the request count, the stored table and
 * the log. The library is a singleton and its client table lives in a shared cache, so Start has
 * to run again before a changed table counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/common/Common.h"
#include "engine/log/Log.h"
#include "startup/build_config/GameConfig.h"
#include "startup/data_bundles/EditorAB.h"
#include "startup/data_bundles/GuGeAB.h"
#include "startup/data_bundles/KABManager.h"
#include "startup/data_bundles/TestDemo.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using namespace 启动::kAB;
using eng::AssetType;
using Versions = std::map<std::string, int>;

// Server versions 2 and 3 hold 二 and 三 and the device copy holds 旧, so the text that comes back
// tells which copy was loaded.
class KABManagerTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    content.Data("a", 2, {{"Demo", R"({"test": "二"})"}});
    content.Data("a", 3, {{"Demo", R"({"test": "三"})"}});
    Serve();
  }
  KABManager& lib() { return KABManager::Instance(); }
  // The device source with the shipped build entry, pointed at the server.
  void Start(std::optional<Versions> server, const Versions& client = {}) {
    // The client table goes into the cache first because FromABManager reads it from there; stored
    // afterwards, it would leave clientVesion without these entries.
    Common::保存缓存(GuGeAB::clientCache, client.empty() ? "" : eng::DumpJson(eng::Json(client)));
    lib().FromABManager(std::make_shared<GuGeAB>(), std::move(server));
    // Keeps an unanswered request to two seconds; a test that wants another limit sets it after
    // Start.
    lib().请求超时 = 2.f;
  }
  void SaveOnDevice(int version) {
    ASSERT_TRUE(bundles().Save(eng::BundleKind::Data, "a",
                               test::ContentFolder::Bundle("a", version, {{"Demo", AssetType::Table, R"({"test": "旧"})"}})));
  }
  eng::BundlePtr LoadA() {
    auto t = lib().LoadAssetBundle("a");
    return Finish(t);
  }
};

TEST_F(KABManagerTest, VersionChecks) {
  // The pair is (update needed, server version): a has 3 against 2 and gives {true, 3}, b has 1 on
  // both sides and gives {false, 1}, and the unlisted c gives {false, -1}.
  Start(Versions{{"a", 3}, {"b", 1}}, {{"a", 2}, {"b", 1}});
  EXPECT_EQ(lib().CheckVesion("a"), (std::pair<bool, int>{true, 3}));
  EXPECT_EQ(lib().CheckVesion("b"), (std::pair<bool, int>{false, 1}));
  EXPECT_EQ(lib().CheckVesion("c"), (std::pair<bool, int>{false, -1}));
  Start(std::nullopt);
  EXPECT_EQ(lib().CheckVesion("a"), (std::pair<bool, int>{false, -1})) << "no server table";
  Start(Versions{{"a", 1}});
  EXPECT_EQ(lib().CheckVesion("a"), (std::pair<bool, int>{true, 1})) << "nothing on the device";
}

TEST_F(KABManagerTest, ACurrentCopyOnTheDeviceLoadsWithoutARequest) {
  SaveOnDevice(2);
  // Both halves matter: the table calls version 2 current and the copy is really there. With
  // either missing, a request would go out.
  Start(Versions{{"a", 2}}, {{"a", 2}});
  eng::BundlePtr b = LoadA();
  ASSERT_TRUE(b);
  EXPECT_EQ(server().TotalRequests(), 0);
  EXPECT_EQ(LoadA(), b) << "kept for the run";
  EXPECT_EQ(server().TotalRequests(), 0);
}

TEST_F(KABManagerTest, ANewerServerVersionIsDownloadedStoredAndRecorded) {
  SaveOnDevice(2);
  Start(Versions{{"a", 3}}, {{"a", 2}});
  eng::BundlePtr b = LoadA();
  ASSERT_TRUE(b);
  EXPECT_EQ(Requests("/AB/a_v3"), 1);
  EXPECT_EQ(bundles().Load(eng::BundleKind::Data, "a")->version(), 3);
  EXPECT_EQ(Common::GetS缓存("dy_clientCache"), R"({"a":3})");
  EXPECT_EQ(lib().clientVesion.at("a"), 3);
  auto t = lib().Load<Demo数据>("a", "Demo", ".asset");
  EXPECT_EQ(Finish(t)->test, "三");
}

TEST_F(KABManagerTest, AMissingCopyIsDownloadedOnce) {
  // The table claims version 2, yet nothing is saved on the device, so the claim alone must not
  // stop the download.
  Start(Versions{{"a", 2}}, {{"a", 2}});
  EXPECT_TRUE(LoadA());
  EXPECT_EQ(Requests("/AB/a_v2"), 1);

  content.Remove("AB/a_v2");
  ASSERT_TRUE(bundles().Delete(eng::BundleKind::Data, "a"));
  // Both sources are gone now, and starting again also drops the bundle kept from the first load,
  // which would otherwise still answer.
  Start(Versions{{"a", 2}}, {{"a", 2}});
  eng::LogCapture cap;
  EXPECT_FALSE(LoadA());
  // The counter runs on from the first part: 1 + 1 = 2, so the 404 is not tried again.
  EXPECT_EQ(Requests("/AB/a_v2"), 2) << "one download for the missing copy";
  EXPECT_TRUE(cap.ContainsSubstring("数据包下载失败: HTTP 404"));
}

TEST_F(KABManagerTest, ABundleTheServerDoesNotListComesOnlyFromTheDevice) {
  Start(Versions{{"other", 1}});
  EXPECT_FALSE(LoadA());
  EXPECT_EQ(server().TotalRequests(), 0);
  SaveOnDevice(1);
  Start(Versions{{"other", 1}});
  EXPECT_TRUE(LoadA());
  EXPECT_EQ(server().TotalRequests(), 0);
}

TEST_F(KABManagerTest, BrokenDownloadsKeepThePreviousCopyAndItsVersion) {
  auto good = test::ContentFolder::Bundle("a", 3, {{"Demo", AssetType::Table, R"({"test": "三"})"}});
  struct Case {
    const char* name;
    std::string bytes;
    const char* log;
  };
  // The first two cannot be read as a bundle at all; the third is well formed but calls itself b
  // although it is served at a's address.
  const Case cases[] = {
      {"garbage", "not a bundle", "下载的数据包无法读取 a_v3"},
      {"truncated", std::string(good.begin(), good.begin() + good.size() - 7), "下载的数据包无法读取 a_v3"},
      {"another bundle", [] {
         auto b = test::ContentFolder::Bundle("b", 3, {});
         return std::string(b.begin(), b.end());
       }(), "名称不符 b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveOnDevice(2);
    content.Write("AB/a_v3", c.bytes);
    Start(Versions{{"a", 3}}, {{"a", 2}});
    eng::LogCapture cap;
    EXPECT_FALSE(LoadA()) << "both downloads broken";
    EXPECT_TRUE(cap.ContainsSubstring(c.log)) << testing::PrintToString(cap.Lines());
    EXPECT_EQ(bundles().Load(eng::BundleKind::Data, "a")->version(), 2) << "the previous copy stays";
    EXPECT_EQ(Common::GetS缓存("dy_clientCache"), R"({"a":2})") << "never recorded";
    // So the next launch tries the download again.
    Start(Versions{{"a", 3}});
    EXPECT_TRUE(lib().CheckVesion("a").first);
  }
}

TEST_F(KABManagerTest, ADeadOrSlowServerEndsInBoundedTime) {
  // The answer would take 4 s and the bound below is 3 s, so passing shows that the 0.5 s timeout
  // ended the request, with room for a second try.
  server().SetDelay(4000);
  Start(Versions{{"a", 3}});
  lib().请求超时 = 0.5f;
  const auto start = std::chrono::steady_clock::now();
  eng::LogCapture cap;
  EXPECT_FALSE(LoadA());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
  EXPECT_TRUE(cap.ContainsSubstring("read timed out"));
  server().SetDelay(0);
  // No address at all: nothing is requested.
  lib().FromABManager(std::make_shared<GuGeAB>(nullptr), Versions{{"a", 3}});
  cap.Clear();
  EXPECT_FALSE(LoadA());
  EXPECT_TRUE(cap.ContainsSubstring("数据包没有下载地址: a"));
}

TEST_F(KABManagerTest, TheStoredClientTableInItsForms) {
  struct Case {
    const char* stored;
    Versions read;
    const char* log;
  };
  // A null log means that no line is looked for. {"a": "3"} is valid JSON, but a text where a
  // number belongs discards the whole table.
  const Case cases[] = {
      {"", {}, "本地无缓存："},
      {R"({"a": 3, "b": 1})", {{"a", 3}, {"b", 1}}, nullptr},
      {"{broken", {}, "解析失败：{broken"},
      {R"({"a": "3"})", {}, "解析失败："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Common::保存缓存(GuGeAB::clientCache, c.stored);
    eng::LogCapture cap;
    lib().FromABManager(std::make_shared<GuGeAB>(), std::nullopt);
    EXPECT_EQ(lib().clientVesion, c.read);
    if (c.log) {
      EXPECT_TRUE(cap.ContainsSubstring(c.log));
    }
  }
}

TEST_F(KABManagerTest, TheEditorSourceKeepsItsTableApartAndWritesNoBytes) {
  EditorAB editor;
  // The call succeeds although no bundle reaches the store, because this source records the
  // version table and nothing else.
  EXPECT_TRUE(editor.SaveBundle("a", std::vector<uint8_t>{1, 2, 3}, {{"a", 4}}));
  EXPECT_EQ(Common::GetS缓存("keyHuancun"), R"({"a":4})");
  EXPECT_EQ(Common::GetS缓存("dy_clientCache"), "");
  EXPECT_FALSE(bundles().Exists(eng::BundleKind::Data, "a"));
  EXPECT_EQ(editor.GetClientCache("x"), R"({"a":4})");
  EXPECT_TRUE(editor.isEditor());
  EXPECT_FALSE(GuGeAB().isEditor());
}

TEST_F(KABManagerTest, TheDeviceSourceTakesItsAddressesFromTheBuildEntry) {
  GuGeAB fromShipped;
  EXPECT_EQ(fromShipped.AbPath(), server().BaseUrl() + "/AB");
  EXPECT_EQ(fromShipped.UrlVersion(), server().BaseUrl() + "/index.php/rank/index/GetABVesion");
  启动::MiniGameConfig entry;
  entry.ABPath = "https://cdn.example/bundles";
  EXPECT_EQ(GuGeAB(&entry).AbPath(), "https://cdn.example/bundles");
  eng::LogCapture cap;
  启动::GameConfig bad;
  // An index without a complete entry gives an empty address and a log line. This comes last, as
  // SetCurrent changes what a GuGeAB built without an entry reads.
  bad.Index = 3;
  启动::GameConfig::SetCurrent(bad);
  EXPECT_EQ(GuGeAB().AbPath(), "");
  EXPECT_TRUE(cap.Contains("没有配置齐全"));
}

TEST_F(KABManagerTest, TheDemoReadsItsTextThroughTheLibrary) {
  // This is the address UrlVersion gives. The table lists data at version 1, which has to match
  // the version published on the next line, or the library would ask for a bundle that is not
  // there.
  content.Write("index.php/rank/index/GetABVesion", R"({"data": 1})");
  content.Data("data", 1, {{"Demo", R"({"test": "你好"})"}});
  eng::GameObject::Create("demo")->AddComponent<TestDemo>();
  auto* demo = eng::GameObject::Find("demo")->GetComponent<TestDemo>();
  eng::LogCapture cap;
  ASSERT_TRUE(RunUntil([&] { return !demo->读到.empty(); }));
  EXPECT_EQ(demo->读到, "你好");
  EXPECT_TRUE(cap.Contains("你好"));
}

TEST_F(KABManagerTest, TheDemosServerTableRetriesAreBounded) {
  eng::LogCapture cap;
  auto failures = [&] {
    int n = 0;
    for (const auto& l : cap.Lines()) n += l == "无法下载服务度版本数据";
    return n;
  };
  auto t = lib().aInit(std::make_shared<TestEditor>(), 3);
  Finish(t);
  ASSERT_TRUE(RunUntil([&] { return failures() == 4; })) << "the first try and three retries";
  // Real time as well as frames pass here, so a fifth try would have had a chance to log.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  Frames(30);
  EXPECT_EQ(failures(), 4) << "and no more";
  EXPECT_EQ(lib().reTry, 0);
  EXPECT_FALSE(lib().serverVesion);
}

TEST_F(KABManagerTest, LoadFailsLoudlyWhenTheAssetCannotBeHad) {
  SaveOnDevice(1);
  // With an empty server list the library relies on the device, where only a is saved: none fails
  // as a bundle, and 别的 fails as an asset inside a.
  Start(Versions{});
  struct Case {
    const char* bundle;
    const char* asset;
    const char* log;
  };
  const Case cases[] = {{"none", "Demo", "数据包不可用: none"}, {"a", "别的", "数据包 a 中没有 别的"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bundle);
    eng::LogCapture cap;
    auto t = lib().Load<Demo数据>(c.bundle, c.asset, ".asset");
    Finish(t);
    EXPECT_TRUE(t.HasError());
    EXPECT_TRUE(cap.ContainsSubstring(c.log));
  }
  auto text = lib().Load<std::string>("a", "Demo", "");
  EXPECT_EQ(*Finish(text), R"({"test": "旧"})");
}

}  // namespace
