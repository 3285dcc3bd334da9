/*
 * Checks how a table that names a data bundle is replaced when the server lists a newer version. A
 * built-in table goes into the registry, the library gets its server versions and a download hook
 * that answers from memory, and CheckData is then run frame by frame. The outcome is read from
 * Instance, the registry's list, the log and the download count. Library and registry keep state,
 * so loops over cases begin with a restart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "core/config_registry/表格类型注册.h"
#include "startup/data_bundles/KABManager.h"
#include "startup/startup层.h"
#include "engine/bundle/BundleStore.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

// Tables bringing themselves up to date from the data-bundle library.
namespace {

struct 测试行 {
  int Id = 0;
  std::string 名字;
};
ENG_FIELDS(测试行, Id, 名字)

class 测试配置 : public M1::BaseModel<测试配置, 测试行> {
 public:
  // Starts at 0 in each new table, so 1 shows that Init ran exactly once for the replacement.
  int inits = 0;
  void Init() override { ++inits; }
  // Returns the first row with the id, or null; the tests dereference the result only for ids they
  // put in.
  std::shared_ptr<测试行> Get(int id) const {
    for (const auto& r : Datas)
      if (r->Id == id) return r;
    return nullptr;
  }
};
M1_REGISTER_TABLE(测试配置)


using M1::Model管理器;

class TableUpdateTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    startup层::安装();
    ctx().Service<eng::BundleStore>().SetUserDir(dir_.path());
  }
  // A new world, with the launch layer installed again.
  void Restart() {
    // The store's user directory is not set again here; a test that reads or saves bundles after a
    // restart does that itself.
    CoreTest::Restart();
    startup层::安装();
  }

  // A table as its asset would hold it.
  template <class M = 测试配置>
  static std::shared_ptr<M> Table(const std::string& asset, bool ab, int version, const std::string& bundle,
                                  std::vector<std::pair<int, std::string>> rows) {
    // Rows go through the table's own JSON reader: {1, "甲"} becomes {"Id":1,"名字":"甲"} and is then
    // parsed by 从Json.
    eng::Json j = {{"Ab", ab}, {"AbVesion", version}, {"AbName", bundle}, {"Datas", eng::Json::array()}};
    for (auto& [id, name] : rows) j["Datas"].push_back({{"Id", id}, {"名字", name}});
    std::string err;
    auto t = M::从Json(j, asset, err);
    EXPECT_TRUE(t) << err;
    return t;
  }

  static std::vector<uint8_t> BundleBytes(const std::string& name, int version, const std::string& asset,
                                          const std::string& json) {
    eng::BundleWriter w(name, version);
    std::string err;
    EXPECT_TRUE(w.AddAsset(asset, eng::AssetType::Table, json, err)) << err;
    auto bytes = w.Build(err);
    EXPECT_TRUE(bytes) << err;
    // On a failed build the expectation is already recorded, and the empty result avoids reading a
    // missing value.
    return bytes ? *bytes : std::vector<uint8_t>{};
  }

  // Serves bundle bytes for the library's downloads and counts them.
  void ServeDownloads(std::vector<uint8_t> bytes, int failFirst = 0) {
    served_ = std::move(bytes);
    failFirst_ = failFirst;
    // The hook reads the fixture's fields when it runs, so the fixture must outlive the library's
    // use of it. downloads_ is not reset here, so a test that installs the hook again sets it to 0
    // first. With failFirst 1 the first call gives nothing and the second gives the bytes.
    kAB::KABManager::Instance().Set下载([this](std::string, int) -> eng::Task<std::optional<std::vector<uint8_t>>> {
      ++downloads_;
      if (downloads_ <= failFirst_) co_return std::nullopt;
      co_return served_;
    });
  }

  template <class T>
  static bool RunUntilDone(const eng::Task<T>& t) {
    // The cap of 120 frames turns a stuck task into a failed assertion instead of a hanging run.
    for (int i = 0; i < 120 && !t.IsDone(); ++i) Frames(1);
    return t.IsDone();
  }

  std::vector<uint8_t> served_;
  int failFirst_ = 0;
  int downloads_ = 0;
};

const char* kNewTable =
    R"({"类型":"测试配置","Ab":true,"AbVesion":3,"AbName":"tables","Datas":[{"Id":1,"名字":"新"}]})";

TEST_F(TableUpdateTest, TableWithoutBundleCompletesAtOnceSilently) {
  Model管理器::Instance()->设置表格({Table("ceshi", false, 1, "tables", {{1, "甲"}})});
  // The server's 9 is far newer than the table's 1, but Ab is false, so the offer is ignored: no
  // frame, no log line, no download.
  kAB::KABManager::Instance().Set服务端版本({{"tables", 9}});
  ServeDownloads(BundleBytes("tables", 9, "ceshi", kNewTable));
  eng::LogCapture cap;
  auto t = 测试配置::CheckData();
  ASSERT_TRUE(t.IsDone());
  EXPECT_EQ(t.Result(), 测试配置::Instance());
  EXPECT_TRUE(cap.Lines().empty());
  EXPECT_EQ(downloads_, 0);
}

TEST_F(TableUpdateTest, UpdateNeedsANewerServerVersionThanTheTableHolds) {
  struct Case {
    int tableVersion;
    bool replaced;
  };
  // Against server version 3 a table at 3 stays and one at 2 is replaced; equal is not newer.
  for (const Case c : {Case{3, false}, Case{2, true}}) {
    SCOPED_TRACE(c.tableVersion);
    Restart();
    ctx().Service<eng::BundleStore>().SetUserDir(dir_.path());
    // The directory survives the restart, so a bundle left there by an earlier case could be found
    // at version 3 and hide the update.
    ctx().Service<eng::BundleStore>().Delete(eng::BundleKind::Data, "tables");
    downloads_ = 0;
    auto builtIn = Table("ceshi", true, c.tableVersion, "tables", {{1, "旧"}});
    Model管理器::Instance()->设置表格({builtIn});
    kAB::KABManager::Instance().Set服务端版本({{"tables", 3}});
    ServeDownloads(BundleBytes("tables", 3, "ceshi", kNewTable));
    // Resolves the table once before the update, so the checks below also cover that Instance
    // stops returning a pointer it gave out earlier.
    ASSERT_EQ(测试配置::Instance(), builtIn.get());

    eng::LogCapture cap;
    auto t = 测试配置::CheckData();
    ASSERT_TRUE(RunUntilDone(t));
    ASSERT_FALSE(t.HasError());
    EXPECT_EQ(t.Result(), builtIn.get()) << "completes with the table as it was";
    EXPECT_EQ(cap.Lines().front(), "检查数据+测试配置");
    测试配置* now = 测试配置::Instance();
    if (c.replaced) {
      EXPECT_TRUE(cap.Contains("需要更新 加载tables+ceshi"));
      ASSERT_NE(now, builtIn.get());
      EXPECT_EQ(now->Get(1)->名字, "新");
      EXPECT_EQ(now->inits, 1) << "resolved anew through the registry";
      EXPECT_EQ(now->name(), "ceshi");
      EXPECT_EQ(Model管理器::Instance()->当前表格().size(), 1u) << "took the place of the built-in table";
      EXPECT_EQ(builtIn->Get(1)->名字, "旧") << "the replaced table stays valid";
    } else {
      EXPECT_TRUE(cap.Contains("无需更新+tables"));
      EXPECT_EQ(now, builtIn.get());
      EXPECT_EQ(downloads_, 0);
    }
  }
}

TEST_F(TableUpdateTest, BundleHeldAtTheServerVersionIsNoUpdate) {
  auto builtIn = Table("ceshi", true, 1, "tables", {{1, "旧"}});
  Model管理器::Instance()->设置表格({builtIn});
  kAB::KABManager::Instance().Set服务端版本({{"tables", 3}});
  // The table's own version 1 is older than 3, but the bundle on the device is already at 3, and
  // that alone rules out an update.
  kAB::KABManager::Instance().Set设备版本("tables", 3);
  eng::LogCapture cap;
  auto t = 测试配置::CheckData();
  ASSERT_TRUE(RunUntilDone(t));
  EXPECT_TRUE(cap.Contains("无需更新+tables"));
  EXPECT_EQ(测试配置::Instance(), builtIn.get());
}

TEST_F(TableUpdateTest, ServerWithoutTheBundleIsNoUpdate) {
  Model管理器::Instance()->设置表格({Table("ceshi", true, 1, "tables", {})});
  EXPECT_EQ(kAB::KABManager::Instance().CheckVesion("tables"), (std::pair<bool, int>{false, -1})) << "no list yet";
  kAB::KABManager::Instance().Set服务端版本({{"other", 5}});
  EXPECT_EQ(kAB::KABManager::Instance().CheckVesion("tables"), (std::pair<bool, int>{false, -1}));
  eng::LogCapture cap;
  auto t = 测试配置::CheckData();
  ASSERT_TRUE(RunUntilDone(t));
  EXPECT_TRUE(cap.Contains("无需更新+tables"));
}

TEST_F(TableUpdateTest, FailedLoadLeavesTheTableInUse) {
  struct Case {
    const char* why;
    std::vector<uint8_t> bytes;
    int failFirst;
    const char* log;
  };
  // The "no download" case fails twice because the library tries again once; with a single failure
  // the second try would get through. An empty log text means that no line is checked.
  const std::vector<Case> cases{
      {"no download", {}, 2, ""},
      {"table does not parse", BundleBytes("tables", 3, "ceshi", R"({"Datas":[{"Id":"一"}]})"), 0,
       "资源无法读取 tables/ceshi: Datas[0].Id: expected integer, got string"},
      {"bundle lacks the table", BundleBytes("tables", 3, "other", kNewTable), 0, ""},
      {"not a bundle", std::vector<uint8_t>{1, 2, 3}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Restart();
    ctx().Service<eng::BundleStore>().SetUserDir(dir_.path());
    ctx().Service<eng::BundleStore>().Delete(eng::BundleKind::Data, "tables");
    downloads_ = 0;
    auto builtIn = Table("ceshi", true, 1, "tables", {{1, "旧"}});
    Model管理器::Instance()->设置表格({builtIn});
    kAB::KABManager::Instance().Set服务端版本({{"tables", 3}});
    ServeDownloads(c.bytes, c.failFirst);
    ASSERT_EQ(测试配置::Instance(), builtIn.get());
    eng::LogCapture cap;
    auto t = 测试配置::CheckData();
    ASSERT_TRUE(RunUntilDone(t));
    // Unlike a check that finds nothing newer, a failed update ends the task with an error.
    EXPECT_TRUE(t.HasError());
    if (*c.log) {
      EXPECT_TRUE(cap.Contains(c.log)) << testing::PrintToString(cap.Lines());
    }
    EXPECT_EQ(测试配置::Instance(), builtIn.get());
    ASSERT_EQ(Model管理器::Instance()->当前表格().size(), 1u);
    EXPECT_EQ(Model管理器::Instance()->当前表格()[0], builtIn);
  }
}

TEST_F(TableUpdateTest, LibraryRetriesADownloadOnceAndKeepsTheBundle) {
  kAB::KABManager::Instance().Set服务端版本({{"tables", 3}});
  ServeDownloads(BundleBytes("tables", 3, "ceshi", kNewTable), 1);
  auto t = kAB::KABManager::Instance().Load<测试配置>("tables", "ceshi", ".asset");
  ASSERT_TRUE(RunUntilDone(t));
  ASSERT_FALSE(t.HasError());
  ASSERT_TRUE(t.Result());
  EXPECT_EQ(downloads_, 2);
  // After the load the device counts as version 3, equal to the server, so no update is due any
  // more.
  EXPECT_EQ(kAB::KABManager::Instance().CheckVesion("tables"), (std::pair<bool, int>{false, 3}));

  auto again = kAB::KABManager::Instance().Load<测试配置>("tables", "missing", ".asset");
  ASSERT_TRUE(RunUntilDone(again));
  EXPECT_FALSE(again.HasError());
  EXPECT_EQ(again.Result(), nullptr) << "an asset the bundle lacks yields nothing";
  EXPECT_EQ(downloads_, 2) << "answered from memory";

  // Next run, without a download source: the device's copy serves.
  Restart();
  // The same directory as before the restart, which is where the downloaded bundle was saved.
  ctx().Service<eng::BundleStore>().SetUserDir(dir_.path());
  kAB::KABManager::Instance().Set服务端版本({{"tables", 3}});
  EXPECT_EQ(kAB::KABManager::Instance().CheckVesion("tables"), (std::pair<bool, int>{false, 3}))
      << "the device copy carries its version";
  auto fromDevice = kAB::KABManager::Instance().Load<测试配置>("tables", "ceshi", ".asset");
  ASSERT_TRUE(RunUntilDone(fromDevice));
  ASSERT_FALSE(fromDevice.HasError());
  ASSERT_TRUE(fromDevice.Result());
  EXPECT_EQ(fromDevice.Result()->Get(1)->名字, "新");
}

}  // namespace
