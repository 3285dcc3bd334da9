/*
 * Checks how the manager downloads, parses and applies the version file, and how the versions it
 * lists are weighed against those stored on the device. The file is an array of two objects: the
 * first fills the art table, which also carries the on/off switches, and the second fills the data
 * table. A flag tells waiting code that the download has ended well. Creating the manager starts
 * one download, and some tests start another by hand to reach a failure or the local mode. The
 * last tests cover the decision to download a bundle and the stored form of the version record.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/common/Common.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "startup/art_bundles/Asset保存信息.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "net/neighbours/服务端日志开关接口.h"
#include "startup/startup层.h"
#include "tests/support/OverlayDataDir.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using 启动::AssetBundle管理器;

class VersionFileTest : public test::ContentTest {
 protected:
  // The manager, created now (which starts the download), once the download
  // has succeeded.
  AssetBundle管理器* Start() {
    // The content has to be served before this call. On a timeout the EXPECT fails but the pointer
    // is still returned.
    AssetBundle管理器* m = AssetBundle管理器::Instance();
    EXPECT_TRUE(RunUntil([&] { return m->服务端版本下载完成; }, 10));
    return m;
  }
};

TEST_F(VersionFileTest, SwitchesAndTablesComeFromTheTwoElements) {
  content.Versions({{"liaotianqun", 1}, {"serverLog2", 1}, {"serverLog4", 0}, {"heroes", 3}}, eng::Json::object());
  Serve();
  AssetBundle管理器* m = Start();
  ASSERT_TRUE(m->服务端版本下载完成);
  EXPECT_TRUE(m->开启聊天群());
  eng::LogCapture cap;
  // The number is appended to "serverLog" to find the switch in the art table. 1 is on, while 0 or
  // no entry is off.
  EXPECT_TRUE(m->开启服务端日志(2));
  EXPECT_FALSE(m->开启服务端日志(4));
  EXPECT_FALSE(m->开启服务端日志(7)) << "a missing switch is off";
  EXPECT_TRUE(cap.Contains("使用服务端日志：serverLog2=>True"));
  EXPECT_TRUE(cap.Contains("使用服务端日志：serverLog4=>False"));
  EXPECT_EQ(m->服务端版本.at("heroes"), 3);
  EXPECT_TRUE(m->服务端版本2.empty());
  EXPECT_EQ(Requests(AssetBundle管理器::kVersionPath), 1) << "downloaded once";
}

TEST_F(VersionFileTest, TheDataHalfIsKeptApart) {
  content.Versions({{"heroes", 3}}, {{"guankapeizhi", 4}, {"taskdata", 2}});
  Serve();
  AssetBundle管理器* m = Start();
  // Compares the whole map, so an art entry that strayed into the data table would fail here too.
  EXPECT_EQ(m->服务端版本2, (std::map<std::string, int>{{"guankapeizhi", 4}, {"taskdata", 2}}));
  EXPECT_EQ(m->服务端版本.count("guankapeizhi"), 0u);
}

// A one-element array is valid JSON, so the flag goes up, but neither table is filled: even the
// first element's entries are not taken over.
TEST_F(VersionFileTest, FewerThanTwoElementsReplaceNothingButEndTheWait) {
  content.Write("CDN/StreamingAssets/Vesion.json", R"([{"liaotianqun": 1, "heroes": 2}])");
  Serve();
  AssetBundle管理器* m = Start();
  EXPECT_TRUE(m->服务端版本下载完成);
  EXPECT_TRUE(m->服务端版本.empty());
  EXPECT_FALSE(m->开启聊天群());
  EXPECT_FALSE(m->开启服务端日志(2));
}

// The flag stays down for a failed request as well as for a body that parses but has the wrong
// shape, such as numbers where objects are expected or a string where a version is expected.
TEST_F(VersionFileTest, FailuresLeaveTheTablesEmptyAndTheFlagDown) {
  struct Case {
    const char* name;
    const char* body;  // nullptr: no file (404)
    const char* log;
  };
  const Case cases[] = {
      {"missing file", nullptr, "下载失败: HTTP 404"},
      {"not JSON", "{{{", "版本文件无法解析"},
      {"not an array", R"({"a": 1})", "版本文件无法解析"},
      {"element not an object", R"([1, 2])", "版本文件无法解析"},
      {"value not a number", R"([{"a": "2"}, {}])", "版本文件无法解析"},
      {"too deep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
       "版本文件无法解析"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.body) {
      content.Write("CDN/StreamingAssets/Vesion.json", c.body);
    } else {
      content.Remove("CDN/StreamingAssets/Vesion.json");
    }
    Serve();
    eng::LogCapture cap;
    AssetBundle管理器* m = AssetBundle管理器::Instance();
    // Seeded so that an emptied table can be told from one that was never filled. What becomes of
    // the entry is checked just for the missing file.
    m->服务端版本 = {{"old", 1}};
    auto t = m->直接下载服务端版本Json();
    Finish(t);
    EXPECT_FALSE(m->服务端版本下载完成);
    EXPECT_TRUE(m->服务端版本2.empty());
    if (!c.body) {
      EXPECT_TRUE(m->服务端版本.empty()) << "an error reply empties the table";
    }
    EXPECT_TRUE(cap.ContainsSubstring(c.log)) << testing::PrintToString(cap.Lines());
  }
}

TEST_F(VersionFileTest, ServerDownOrNotConfiguredIsNoError) {
  // Nothing configured: nothing requested, the game runs on its data.
  {
    eng::LogCapture cap;
    AssetBundle管理器* m = AssetBundle管理器::Instance();
    Frames(2);
    EXPECT_FALSE(m->服务端版本下载完成);
    EXPECT_TRUE(cap.ContainsSubstring("没有配置内容服务器"));
    EXPECT_TRUE(m->服务端地址.empty());
  }
  // Configured, but nobody listens.
  eng::ServerConfig::Set("content", "http://127.0.0.1:1");
  AssetBundle管理器* m = AssetBundle管理器::Instance();
  eng::LogCapture cap;
  m->请求超时 = 2.f;
  // The manager created above found no server and left its address empty, so the address is given
  // by hand before the download is started again.
  m->服务端版本地址 = "http://127.0.0.1:1/CDN/StreamingAssets/Vesion.json";
  auto t = m->直接下载服务端版本Json();
  Finish(t);
  EXPECT_FALSE(m->服务端版本下载完成);
  EXPECT_TRUE(cap.ContainsSubstring("下载失败: connection failed"));
}

TEST_F(VersionFileTest, LocalTestModeReadsOneObjectAndEndsTheWait) {
  // Keeps the version file written below out of the real data directory.
  test::OverlayDataDir data;
  std::filesystem::create_directories(std::filesystem::path(eng::Resources::DataDir()) / "StreamingAssets");
  std::ofstream(std::filesystem::path(eng::Resources::DataDir()) / "StreamingAssets" / "Vesion.json")
      << R"({"heroes": 2, "serverLog2": 1})";
  AssetBundle管理器* m = AssetBundle管理器::Instance();
  // Set before the download is started by hand. In this mode the file is a single object, not an
  // array of two, so the data table stays empty.
  m->Stream测试 = true;
  auto t = m->直接下载服务端版本Json();
  Finish(t);
  EXPECT_TRUE(m->服务端版本下载完成);
  EXPECT_EQ(m->服务端版本.at("heroes"), 2);
  EXPECT_TRUE(m->开启服务端日志(2));
  EXPECT_TRUE(m->服务端版本2.empty());
}

// Asking through the seam while no manager exists must answer false without creating one, since
// creation would start a download. Once the manager is there, the same question is answered from
// its table.
TEST_F(VersionFileTest, TheReportSwitchSeamNeverStartsTheManager) {
  startup层::安装();
  EXPECT_FALSE(eng::Seam<服务端日志开关接口>::Get().开启服务端日志(2));
  // This accessor reports the existing instance and, unlike Instance(), creates none.
  EXPECT_EQ(AssetBundle管理器::已有实例(), nullptr);
  content.Versions({{"serverLog2", 1}}, eng::Json::object());
  Serve();
  Start();
  EXPECT_TRUE(eng::Seam<服务端日志开关接口>::Get().开启服务端日志(2));
}

TEST_F(VersionFileTest, StoredVersionsDecideWhatToDownload) {
  Serve();
  // Written after Serve() but before Start(), which is soon enough because the version file is
  // requested when the manager is created.
  content.Versions({{"heroes", 3}, {"fx", 1}}, eng::Json::object());
  AssetBundle管理器* m = Start();
  auto& saved = Asset保存信息::Instance();
  // A bundle counts as up to date when the recorded version equals the listed one and its file is
  // in the store. The steps below break one condition at a time: listed 4 against stored 3, then
  // equal versions with the file deleted.
  saved.TraAdd("heroes", 3);
  ASSERT_TRUE(bundles().Save(eng::BundleKind::Art, "heroes", test::ContentFolder::Bundle("heroes", 3, {})));
  EXPECT_FALSE(m->版本检查("heroes")) << "stored 3, listed 3, file there";
  EXPECT_FALSE(m->版本检查("Heroes")) << "names are lower-cased";
  m->服务端版本["heroes"] = 4;
  EXPECT_TRUE(m->版本检查("heroes")) << "listed 4";
  m->服务端版本["heroes"] = 3;
  ASSERT_TRUE(bundles().Delete(eng::BundleKind::Art, "heroes"));
  EXPECT_TRUE(m->版本检查("heroes")) << "file gone";

  // Started at 0 so that the -1 expected below proves the call wrote both values.
  int local = 0, server = 0;
  eng::LogCapture cap;
  EXPECT_FALSE(m->版本检查("unlisted", "图", local, server));
  EXPECT_EQ(local, -1);
  EXPECT_EQ(server, -1);
  EXPECT_TRUE(cap.Contains("存在未打包的资源请求====unlisted图"));
  // With no server table there is nothing to compare against, so no download is asked for. The
  // local version still comes out as 3, because it is read from the record and not from the file
  // deleted above.
  m->服务端版本.clear();
  EXPECT_FALSE(m->版本检查("heroes", "", local, server));
  EXPECT_EQ(local, 3);
  EXPECT_TRUE(cap.Contains("版本不对=>服务端版本=null"));
}

TEST_F(VersionFileTest, TheVersionRecordKeepsItsOrderAndItsStoredForm) {
  auto& saved = Asset保存信息::Instance();
  EXPECT_EQ(saved.Get版本号("a"), -1);
  saved.TraAdd("a", 1);
  saved.TraAdd("b", 2);
  // Adding a known name updates its entry in place: a stays ahead of b in the stored text, now
  // with 5 in place of 1.
  saved.TraAdd("a", 5);
  EXPECT_EQ(saved.Get版本号("a"), 5);
  EXPECT_EQ(store().GetString("Asset保存信息Hc"), R"({"SavePath":[{"t1":"a","t2":5},{"t1":"b","t2":2}],"I":false})");
  // No save is called before the restart, so finding b afterwards shows that TraAdd itself writes
  // to the settings store.
  Restart();
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("b"), 2) << "saved at once";
}

}  // namespace
