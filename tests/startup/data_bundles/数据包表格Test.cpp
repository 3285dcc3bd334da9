/*
 * Offers changed versions of the shipped level table through the bundle server and checks whether
 * the game takes them over. SetUp loads the shipped JSON, tests edit it, and Offer packs it,
 * publishes it as version 2 and runs the check through the seam. A document that breaks a rule is
 * logged, and the table in use stays. The bundle store and the client cache carry over between
 * offers, so Offer clears both before it publishes.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "config/level_tables/关卡配置.h"
#include "config/table_format/全部表格.h"
#include "core/common/Common.h"
#include "core/config_registry/BaseModel.h"
#include "core/config_registry/Model管理器.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "startup/data_bundles/GuGeAB.h"
#include "startup/data_bundles/KABManager.h"
#include "startup/data_bundles/数据包表格应答.h"
#include "core/neighbours/startup/数据包接口.h"
#include "startup/startup层.h"
#include "tests/startup/support/CheckDataThroughSeam.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using 启动::kAB::GuGeAB;
using 启动::kAB::KABManager;

template <class M>
eng::Task<bool> CheckData() {
  return test::CheckDataThroughSeam<M>();
}

class 数据包表格Test : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // All tables are loaded, since checking a level row also looks into other tables, such as the
    // 龙配置 rows named in 龙Ids.
    ASSERT_TRUE(cfg::加载全部表格());
    startup层::安装();
    auto text = eng::Resources::LoadText("tables/关卡配置.json");
    ASSERT_TRUE(text);
    levels = *eng::ParseJson(*text);
    // Matches the version Offer publishes, and comes back as the AbVesion of the replacing table.
    levels["AbVesion"] = 2;
    Serve();
  }
  // Serves the document as version 2 of the level table's bundle and
  // starts the library with the server listing it.
  bool Offer(const eng::Json& doc) {
    // A fresh device each time: nothing downloaded yet.
    bundles().Delete(eng::BundleKind::Data, "guankapeizhi");
    // Goes with the deletion above: an entry left from an earlier offer would still claim that
    // version 2 is on the device.
    Common::保存缓存("dy_clientCache", "");
    content.Data("guankapeizhi", 2, {{"关卡配置", eng::DumpJson(doc)}});
    KABManager::Instance().FromABManager(std::make_shared<GuGeAB>(), std::map<std::string, int>{{"guankapeizhi", 2}});
    auto t = CheckData<关卡配置>();
    return Finish(t);
  }
  // Returns a reference into levels, so assigning to it changes the document that the next offer
  // sends.
  eng::Json& Row(int i) { return levels["Datas"][static_cast<size_t>(i)]; }
  // Points into the table in use at the time of the call, so it is fetched again after an offer.
  const 关卡Data* First() { return 关卡配置::Instance()->GetData().front().get(); }

  eng::Json levels;
};

TEST_F(数据包表格Test, ATableThatPassesTheChecksReplacesTheBuiltInOne) {
  关卡配置* builtIn = 关卡配置::Instance();
  Row(0)["关卡名字"] = "第1章:新的龙宫";
  EXPECT_TRUE(Offer(levels));
  EXPECT_NE(关卡配置::Instance(), builtIn);
  EXPECT_EQ(First()->关卡名字, "第1章:新的龙宫");
  EXPECT_EQ(关卡配置::Instance()->AbVesion, 2);
  // The next launch finds it current on the device: nothing downloaded.
  Restart();
  // The same user directory as before the restart, so the bundle saved by the first launch is
  // found.
  ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "user");
  ASSERT_TRUE(cfg::加载全部表格());
  startup层::安装();
  const int before = server().TotalRequests();
  KABManager::Instance().FromABManager(std::make_shared<GuGeAB>(), std::map<std::string, int>{{"guankapeizhi", 2}});
  EXPECT_FALSE(KABManager::Instance().CheckVesion("guankapeizhi").first);
  // Asks for the table itself although no update is due, so the answer has to come from the saved
  // copy.
  auto t = 启动::kAB::数据包表格应答().加载表格("guankapeizhi", "关卡配置");
  EXPECT_TRUE(Finish(t));
  EXPECT_EQ(server().TotalRequests(), before);
}

TEST_F(数据包表格Test, ATableThatFailsTheChecksLeavesTheOneInUse) {
  struct Case {
    const char* name;
    std::function<void(eng::Json&)> spoil;
    const char* log;
  };
  // The number after the file name is the index in Datas counted from 0, so a fault in Datas[3] is
  // reported as :3:, and - stands there when the fault lies outside the rows.
  const Case cases[] = {
      {"wrong kind", [](eng::Json& d) { d["Datas"][3]["章节"] = "一"; },
       "数据包 guankapeizhi: tables/关卡配置.json:3: 章节: expected integer, got string \"一\""},
      {"unknown field", [](eng::Json& d) { d["Datas"][0]["多余"] = 1; }, "tables/关卡配置.json:0: 多余: unknown field"},
      {"missing field", [](eng::Json& d) { d["Datas"][1].erase("难度"); }, "tables/关卡配置.json:1: 难度: missing"},
      {"no such dragon", [](eng::Json& d) { d["Datas"][2]["龙Ids"] = {987654}; },
       "tables/关卡配置.json:2: 龙Ids[0]: no 龙配置 row with Id 987654"},
      {"another table", [](eng::Json& d) { d["类型"] = "龙配置"; }, "tables/关卡配置.json:-: 类型: expected \"关卡配置\""},
      {"rows not a list", [](eng::Json& d) { d["Datas"] = "none"; }, "Datas: expected array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    关卡配置* before = 关卡配置::Instance();
    // Works on a copy, so the damage of one case does not reach the next.
    eng::Json doc = levels;
    c.spoil(doc);
    eng::LogCapture cap;
    EXPECT_FALSE(Offer(doc));
    EXPECT_TRUE(cap.ContainsSubstring(c.log)) << testing::PrintToString(cap.Lines());
    EXPECT_TRUE(cap.ContainsSubstring("继续使用现有表格 关卡配置"));
    EXPECT_EQ(关卡配置::Instance(), before);
  }
}

TEST_F(数据包表格Test, ABundleWithoutTheTableOrNotJsonChangesNothing) {
  关卡配置* before = 关卡配置::Instance();
  content.WriteBytes("AB/guankapeizhi_v2",
                     test::ContentFolder::Bundle("guankapeizhi", 2, {{"别的", eng::AssetType::Text, "x"}}));
  KABManager::Instance().FromABManager(std::make_shared<GuGeAB>(), std::map<std::string, int>{{"guankapeizhi", 2}});
  eng::LogCapture cap;
  auto t = CheckData<关卡配置>();
  EXPECT_FALSE(Finish(t));
  EXPECT_TRUE(cap.ContainsSubstring("中没有表格 关卡配置"));
  EXPECT_EQ(关卡配置::Instance(), before);

  content.WriteBytes("AB/guankapeizhi_v2",
                     test::ContentFolder::Bundle("guankapeizhi", 2, {{"关卡配置", eng::AssetType::Text, "不是 JSON"}}));
  KABManager::Instance().FromABManager(std::make_shared<GuGeAB>(), std::map<std::string, int>{{"guankapeizhi", 2}});
  // The bundle from the first half was version 2 as well. Deleting it, clearing the cache and
  // starting again makes the library fetch the new content published under the same version.
  bundles().Delete(eng::BundleKind::Data, "guankapeizhi");
  Common::保存缓存("dy_clientCache", "");
  KABManager::Instance().FromABManager(std::make_shared<GuGeAB>(), std::map<std::string, int>{{"guankapeizhi", 2}});
  cap.Clear();
  auto t2 = CheckData<关卡配置>();
  EXPECT_FALSE(Finish(t2));
  EXPECT_TRUE(cap.ContainsSubstring("表格不是 JSON 关卡配置"));
}

TEST_F(数据包表格Test, NothingOfferedOrNothingInstalledKeepsTheBuiltInTable) {
  关卡配置* before = 关卡配置::Instance();
  KABManager::Instance().FromABManager(std::make_shared<GuGeAB>(), std::nullopt);
  auto t = CheckData<关卡配置>();
  EXPECT_FALSE(Finish(t));
  EXPECT_EQ(server().TotalRequests(), 0);
  EXPECT_EQ(关卡配置::Instance(), before);
  // The seam's answers before this layer installs itself.
  eng::Context::Reset();
  数据包接口 none;
  EXPECT_EQ(none.CheckVesion("guankapeizhi"), (std::pair<bool, int>{false, -1}));
  auto none2 = none.加载表格("guankapeizhi", "关卡配置");
  EXPECT_TRUE(none2.IsDone());
  EXPECT_EQ(none2.Result(), nullptr);
}

}  // namespace
