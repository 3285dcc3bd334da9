#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "core/config_registry/表格类型注册.h"
#include "engine/bundle/BundleStore.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Resources.h"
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
  int inits = 0;
  void Init() override { ++inits; }
  std::shared_ptr<测试行> Get(int id) const {
    for (const auto& r : Datas)
      if (r->Id == id) return r;
    return nullptr;
  }
};
M1_REGISTER_TABLE(测试配置)

class 另一配置 : public M1::BaseModel<另一配置, 测试行> {};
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
  b[1]->名字 = "改";
  EXPECT_EQ(t->Get(2)->名字, "改") << "a row changed through a list is the table's row";
}

TEST_F(TableRegistryTest, LookupTakesTheFirstTableOfTheClassAndRunsItsInit) {
  auto first = Table("ceshi", false, 0, "", {{1, "前"}});
  auto second = Table("ceshi2", false, 0, "", {{1, "后"}});
  Model管理器::Instance()->设置表格({Table<另一配置>("other", false, 0, "", {}), first, second});
  EXPECT_EQ(Model管理器::Instance()->GetModel<测试配置>(), first.get());
  EXPECT_EQ(Model管理器::Instance()->GetModel<测试配置>(), first.get());
  EXPECT_EQ(first->inits, 2) << "Init runs at every hand-out";
  EXPECT_EQ(second->inits, 0);
  EXPECT_EQ(Model管理器::Instance()->GetModel<未登记配置>(), nullptr);
  EXPECT_EQ(测试配置::Instance(), first.get());
  EXPECT_EQ(测试配置::Instance(), first.get());
  EXPECT_EQ(first->inits, 3) << "Instance caches the table";
}

TEST_F(TableRegistryTest, MissingTableLogsAndItsCheckFails) {
  eng::LogCapture cap;
  EXPECT_EQ(未登记配置::Instance(), nullptr);
  EXPECT_TRUE(cap.Contains("=========== 表格未注册: 未登记配置")) << "says which table is missing";
  auto t = 未登记配置::CheckData();
  ASSERT_TRUE(t.IsDone());
  EXPECT_TRUE(t.HasError());
}

TEST_F(TableRegistryTest, WithoutTheDataBundleLibraryNoTableNeedsAnUpdate) {
  auto builtIn = Table("ceshi", true, 1, "tables", {{1, "旧"}});
  Model管理器::Instance()->设置表格({builtIn});
  eng::LogCapture cap;
  auto t = 测试配置::CheckData();
  ASSERT_TRUE(RunUntilDone(t));
  ASSERT_FALSE(t.HasError());
  EXPECT_TRUE(cap.Contains("无需更新+tables"));
  EXPECT_EQ(测试配置::Instance(), builtIn.get());
}

TEST_F(TableRegistryTest, DownloadedTableOfAnotherBundleIsAppended) {
  auto builtIn = Table("ceshi", true, 1, "tables", {{1, "旧"}});
  auto other = Table("ceshi2", true, 1, "别的", {});
  Model管理器::Instance()->设置表格({builtIn});
  Model管理器::Instance()->AddDownLoadModel(other);
  EXPECT_EQ(Model管理器::Instance()->当前表格().size(), 2u);
  EXPECT_EQ(Model管理器::Instance()->GetModel<测试配置>(), builtIn.get());

  // Only bundle-backed entries are replaced.
  auto plain = Table("plain", false, 0, "tables", {});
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
  ctx().scenes().LoadSceneAsync("主界面");
  Frames(1);
  EXPECT_EQ(Model管理器::Instance(), placed);
}

TEST_F(BuiltInTableTest, TemplateConfiguredRegistryLoadsAtCreation) {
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
