/*
 * Checks how typed tables are kept in Model管理器, found by class, replaced by a newer bundle version
 * and read from JSON files. The fixture builds tables from JSON and places them with 设置表格;
 * GetModel searches that list, while a table class's Instance keeps the first answer in a cache.
 * CheckData ties these together: it asks the 数据包接口 seam for a version, requests a load when that
 * is newer, and swaps the table if the class fits. Because of the cache, a test has to place its
 * tables before the first call to Instance.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "core/config_registry/表格类型注册.h"
#include "core/neighbours/startup/数据包接口.h"
#include "engine/bundle/BundleStore.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

struct 测试行 {
  int Id = 0;
  std::string 名字;
};
ENG_FIELDS(测试行, Id, 名字)

class 测试配置 : public M1::BaseModel<测试配置, 测试行> {
 public:
  // Counts Init calls, which tells a fresh hand-out by GetModel from a cached answer by Instance.
  int inits = 0;
  void Init() override { ++inits; }
  // Scans in row order, so the first row wins when an Id repeats. An Id that is not there gives
  // nullptr, so tests that dereference the result rely on the row being present.
  std::shared_ptr<测试行> Get(int id) const {
    for (const auto& r : Datas)
      if (r->Id == id) return r;
    return nullptr;
  }
};
M1_REGISTER_TABLE(测试配置)

class 另一配置 : public M1::BaseModel<另一配置, 测试行> {};
// Uses the same row type as 测试配置, so the two differ by table class alone. That lets tests offer a
// table that is wrong in nothing but its class.
M1_REGISTER_TABLE(另一配置)

class 未登记配置 : public M1::BaseModel<未登记配置, 测试行> {};

using M1::Model管理器;

class TableRegistryTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ctx().Service<eng::BundleStore>().SetUserDir(dir_.path());
  }

  // A table as its asset would hold it.
  template <class M = 测试配置>
  static std::shared_ptr<M> Table(const std::string& asset, bool ab, int version, const std::string& bundle,
                                  std::vector<std::pair<int, std::string>> rows) {
    eng::Json j = {{"Ab", ab}, {"AbVesion", version}, {"AbName", bundle}, {"Datas", eng::Json::array()}};
    for (auto& [id, name] : rows) j["Datas"].push_back({{"Id", id}, {"名字", name}});
    std::string err;
    auto t = M::从Json(j, asset, err);
    // ASSERT_TRUE needs a function returning void, so a failed build is recorded here and the null
    // pointer still goes back to the caller.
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
    return bytes ? *bytes : std::vector<uint8_t>{};
  }

  template <class T>
  static bool RunUntilDone(const eng::Task<T>& t) {
    // The limit of 120 frames turns a task that never finishes into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 120 && !t.IsDone(); ++i) Frames(1);
    return t.IsDone();
  }

};

TEST_F(TableRegistryTest, GetDataHandsOutNewListsOfTheSameRows) {
  Model管理器::Instance()->设置表格({Table("ceshi", false, 0, "", {{1, "甲"}, {2, "乙"}})});
  测试配置* t = 测试配置::Instance();
  ASSERT_NE(t, nullptr);
  auto a = t->GetData();
  auto b = t->GetData();
  EXPECT_NE(&a, &b);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0], b[0]) << "the same row objects";
  a.erase(a.begin());
  EXPECT_EQ(b.size(), 2u);
  EXPECT_EQ(t->GetData().size(), 2u);
  // The lists are separate but hold shared pointers to the same rows. Erasing from a leaves b and
  // the table at two rows, while a write through b[1], the row with Id 2, is visible in the table.
  b[1]->名字 = "改";
  EXPECT_EQ(t->Get(2)->名字, "改") << "a row changed through a list is the table's row";
}

TEST_F(TableRegistryTest, LookupTakesTheFirstTableOfTheClassAndRunsItsInit) {
  auto first = Table("ceshi", false, 0, "", {{1, "前"}});
  auto second = Table("ceshi2", false, 0, "", {{1, "后"}});
  // A table of another class comes first, so a lookup by position would give the wrong one. Of the
  // two matching tables the earlier wins and the later is never initialised.
  Model管理器::Instance()->设置表格({Table<另一配置>("other", false, 0, "", {}), first, second});
  EXPECT_EQ(Model管理器::Instance()->GetModel<测试配置>(), first.get());
  EXPECT_EQ(Model管理器::Instance()->GetModel<测试配置>(), first.get());
  EXPECT_EQ(first->inits, 2) << "Init runs at every hand-out";
  EXPECT_EQ(second->inits, 0);
  EXPECT_EQ(Model管理器::Instance()->GetModel<未登记配置>(), nullptr);
  EXPECT_EQ(测试配置::Instance(), first.get());
  EXPECT_EQ(测试配置::Instance(), first.get());
  // Two GetModel calls and the first Instance call each run Init; the second Instance call answers
  // from the cache, so the count is 2 + 1 + 0 = 3.
  EXPECT_EQ(first->inits, 3) << "Instance caches the table";
}

TEST_F(TableRegistryTest, MissingTableLogsAndItsCheckFails) {
  eng::LogCapture cap;
  EXPECT_EQ(未登记配置::Instance(), nullptr);
  EXPECT_TRUE(cap.Contains("=========== 表格未注册: 未登记配置")) << "says which table is missing";
  auto t = 未登记配置::CheckData();
  // The task is finished as soon as it is returned, without a frame passing, and reports the
  // missing table as its error.
  ASSERT_TRUE(t.IsDone());
  EXPECT_TRUE(t.HasError());
}

TEST_F(TableRegistryTest, WithoutTheDataBundleLibraryNoTableNeedsAnUpdate) {
  // The table is marked as bundle-backed, yet no 数据包接口 is installed in this test. The check must
  // then finish without error and leave the table in use.
  auto builtIn = Table("ceshi", true, 1, "tables", {{1, "旧"}});
  Model管理器::Instance()->设置表格({builtIn});
  eng::LogCapture cap;
  auto t = 测试配置::CheckData();
  ASSERT_TRUE(RunUntilDone(t));
  ASSERT_FALSE(t.HasError());
  EXPECT_TRUE(cap.Contains("无需更新+tables"));
  EXPECT_EQ(测试配置::Instance(), builtIn.get());
}

// The data-bundle library as a test sets it up: the server's version of
// "tables" and the table a load gives (none, or one of any class).
class 测试数据包 : public 数据包接口 {
 public:
  // A negative version makes CheckVesion answer {false, -1}, as it does for any bundle name other
  // than "tables".
  int version = -1;
  std::shared_ptr<M1::BaseModel<>> table;
  // Records each load request, so a test can tell "never asked" from "asked and got nothing
  // usable".
  std::vector<std::pair<std::string, std::string>> asked;
  std::pair<bool, int> CheckVesion(const std::string& bundleName) override {
    if (bundleName != "tables" || version < 0) return {false, -1};
    return {true, version};
  }
  eng::Task<std::shared_ptr<M1::BaseModel<>>> 加载表格(std::string bundleName, std::string tableName) override {
    asked.emplace_back(bundleName, tableName);
    co_return table;
  }
};

TEST_F(TableRegistryTest, CheckDataReplacesTheTableOnlyWithANewerOneOfItsClass) {
  struct Case {
    const char* name;
    int serverVersion;
    int offered;  // 0 none, 1 a table of the class, 2 a table of another class
    bool asks;
    bool replaced;
  };
  // The table in use has version 1, so a server version of 1 is not newer and no load is requested
  // even though a table is on offer. With version 2 the load is requested, and the swap then
  // depends on what comes back.
  const Case cases[] = {
      {"server lists no newer version", 1, 1, false, false},
      {"newer version, the load gives nothing", 2, 0, true, false},
      {"newer version, the load gives another class", 2, 2, true, false},
      {"newer version of the class", 2, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto builtIn = Table("ceshi", true, 1, "tables", {{1, "旧"}});
    Model管理器::Instance()->设置表格({builtIn});
    // The table cache outlives a new registry; each case starts without it.
    ctx().Service<M1::detail::表格缓存<测试配置>>().instance.reset();
    // Besides checking the start state, this fills the cache with the old table. The replacing
    // case can therefore pass only if the cached pointer is renewed too.
    ASSERT_EQ(测试配置::Instance(), builtIn.get());
    auto bundles = std::make_unique<测试数据包>();
    bundles->version = c.serverVersion;
    if (c.offered == 1) bundles->table = Table("ceshi", true, 2, "tables", {{1, "新"}});
    if (c.offered == 2) bundles->table = Table<另一配置>("ceshi", true, 2, "tables", {});
    // Taken before the move: handing over the unique_ptr leaves the object at its address, so the
    // reference stays usable as long as the installed seam keeps the object alive. `reg` therefore
    // stays in scope to the end of the iteration.
    测试数据包& seen = *bundles;
    auto reg = eng::Seam<数据包接口>::Install(std::move(bundles));
    auto t = 测试配置::CheckData();
    ASSERT_TRUE(RunUntilDone(t));
    ASSERT_FALSE(t.HasError()) << "a table that cannot be had keeps the one in use";
    // Even when the table has been replaced, the result is the old pointer. Code that wants the
    // new rows has to call Instance again after the task is done. Here builtIn keeps the old table
    // alive for the comparison.
    EXPECT_EQ(t.Result(), builtIn.get()) << "completes with the table as it was";
    EXPECT_EQ(seen.asked.size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(seen.asked[0], (std::pair<std::string, std::string>{"tables", "测试配置"})) << "by class name";
    }
    if (c.replaced) {
      ASSERT_NE(测试配置::Instance(), nullptr);
      EXPECT_NE(测试配置::Instance(), builtIn.get());
      EXPECT_EQ(测试配置::Instance()->Get(1)->名字, "新");
    } else {
      EXPECT_EQ(测试配置::Instance(), builtIn.get());
    }
  }
}

TEST_F(TableRegistryTest, DownloadedTableOfAnotherBundleIsAppended) {
  auto builtIn = Table("ceshi", true, 1, "tables", {{1, "旧"}});
  auto other = Table("ceshi2", true, 1, "别的", {});
  Model管理器::Instance()->设置表格({builtIn});
  // Entries are matched by bundle name. "别的" matches none in the list, so the table goes to the
  // end and lookup by class still finds the earlier one.
  Model管理器::Instance()->AddDownLoadModel(other);
  EXPECT_EQ(Model管理器::Instance()->当前表格().size(), 2u);
  EXPECT_EQ(Model管理器::Instance()->GetModel<测试配置>(), builtIn.get());

  // Only bundle-backed entries are replaced.
  auto plain = Table("plain", false, 0, "tables", {});
  // plain carries the bundle name "tables" too but has Ab false, so it is passed over although it
  // comes first. fresh takes the place of builtIn at index 1 and the size stays 2.
  Model管理器::Instance()->设置表格({plain, builtIn});
  auto fresh = Table("ceshi", true, 2, "tables", {});
  Model管理器::Instance()->AddDownLoadModel(fresh);
  const auto& list = Model管理器::Instance()->当前表格();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], plain);
  EXPECT_EQ(list[1], fresh);
}

class BuiltInTableTest : public TableRegistryTest {
 protected:
  // The data directory is the parent of tables, which is why the reports name files as
  // tables/broken.json and the like.
  void SetUp() override {
    TableRegistryTest::SetUp();
    std::filesystem::create_directories(dir_ / "data/tables");
    eng::Resources::SetDataDir(dir_ / "data");
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / ("data/tables/" + name + ".json")) << text;
  }
};

TEST_F(BuiltInTableTest, PlacedRegistryReadsItsTablesInOrderAndSurvivesSceneLoads) {
  // 类型 selects the registered class that the file is read into. The four files give two good
  // tables, one JSON syntax error (the comma after "Id":1) and one class name that nobody
  // registered.
  Write("ceshi", R"({"类型":"测试配置","Ab":true,"AbVesion":2,"AbName":"tables","Datas":[{"Id":7,"名字":"七"}]})");
  Write("other", R"({"类型":"另一配置","Datas":[]})");
  Write("broken", R"({"类型":"测试配置","Datas":[{"Id":1,}]})");
  Write("wrongtype", R"({"类型":"没有这个表","Datas":[]})");
  eng::LogCapture cap;
  auto* go = eng::GameObject::Create("表格");
  auto* placed = go->AddComponent<Model管理器>();
  // Fields are set before Awake when a template builds the object; here the
  // load is called the same way the creation does.
  placed->加载表格({"other", "broken", "ceshi", "wrongtype", "absent"});
  const auto& list = placed->当前表格();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(dynamic_cast<另一配置*>(list[0].get()), nullptr);
  EXPECT_EQ(list[1]->name(), "ceshi");
  EXPECT_TRUE(list[1]->Ab);
  EXPECT_EQ(list[1]->AbVesion, 2);
  EXPECT_EQ(测试配置::Instance()->Get(7)->名字, "七");
  EXPECT_TRUE(
      cap.ContainsSubstring("表格无法读取 tables/broken.json: [json.exception.parse_error.101] parse error at line 1"));
  EXPECT_TRUE(cap.ContainsSubstring("表格无法读取 tables/wrongtype.json: 未注册的表格类型 没有这个表"));
  EXPECT_TRUE(cap.ContainsSubstring("表格无法读取 tables/absent.json"));

  ctx().scenes().Register("主界面", [](eng::Scene&) {});
  // The scene switch needs a frame to happen. The same pointer afterwards shows that the registry
  // object was kept and not rebuilt.
  ctx().scenes().LoadSceneAsync("主界面");
  Frames(1);
  EXPECT_EQ(Model管理器::Instance(), placed);
}

TEST_F(BuiltInTableTest, TemplateConfiguredRegistryLoadsAtCreation) {
  // Must be written before Instantiate, because the table is read while the object is being
  // created and no test code calls 加载表格.
  Write("ceshi", R"({"类型":"测试配置","Datas":[{"Id":1,"名字":"甲"}]})");
  std::string err;
  auto tree = eng::Resources::BuildTemplate(
      eng::Json::parse(R"({"name":"启动","components":[{"type":"Model管理器","fields":{"表格":["ceshi"]}}]})"), err);
  ASSERT_TRUE(tree) << err;
  auto* go = eng::GameObject::Instantiate(*tree);
  auto* placed = go->GetComponent<Model管理器>();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(Model管理器::Instance(), placed);
  ASSERT_EQ(placed->当前表格().size(), 1u);
  EXPECT_EQ(测试配置::Instance()->Get(1)->名字, "甲");
}

}  // namespace
