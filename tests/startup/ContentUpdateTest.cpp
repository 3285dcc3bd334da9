#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "config/dragon_tables/LoongBodyABModel.h"
#include "config/equipment_tables/装备配置.h"
#include "config/growth_tables/Exp配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/neighbours/美术资源接口.h"
#include "config/table_format/全部表格.h"
#include "engine/core/Resources.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/data_bundles/GuGeAB.h"
#include "startup/data_bundles/KABManager.h"
#include "startup/startup层.h"
#include "tests/startup/support/CheckDataThroughSeam.h"
#include "tests/startup/support/ContentTest.h"
#include "tools/content_server/ContentPacker.h"

namespace {

namespace fs = std::filesystem;
using 启动::AssetBundle管理器;
using 启动::kAB::GuGeAB;
using 启动::kAB::KABManager;

// The whole way from the design data to the running game: the shipped data,
// with a newer level table, packed by the packer and served by the content
// server; the game downloads the version file, updates its tables in the
// launch's order and loads its art from the bundles.
class ContentUpdateTest : public test::ContentTest {
 protected:
  static void SetUpTestSuite() {
    // One pack for the suite: a copy of the data with level table 2.
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    fs::copy(DRAGON_TEST_DATA_DIR, Edited(), fs::copy_options::recursive);
    auto doc = *eng::ParseJson(test::ReadFile(Edited() / "tables/关卡配置.json"));
    doc["AbVesion"] = 2;
    doc["Datas"][0]["关卡名字"] = "第1章:更新的龙宫";
    std::ofstream(Edited() / "tables/关卡配置.json", std::ios::binary) << doc.dump(1);
    std::string error;
    ASSERT_TRUE(content::PackContent({Edited(), Packed()}, error)) << error;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(Folder(), ec);
  }
  // Test processes run side by side: each packs into its own folder.
  static fs::path Folder() {
    return fs::temp_directory_path() / ("dragon-content-update-" + std::to_string(getpid()));
  }
  static fs::path Packed() { return Folder() / "pack"; }
  static fs::path Edited() { return Folder() / "data"; }

  void SetUp() override {
    ContentTest::SetUp();
    ASSERT_TRUE(cfg::加载全部表格());
    startup层::安装();
  }
  void ServePacked() {
    content::ContentServer::Options o;
    o.root = Packed();
    packed = std::make_unique<content::ContentServer>(o);
    ASSERT_GT(packed->Start(0), 0);
    eng::ServerConfig::Set("content", packed->BaseUrl());
  }
  void TearDown() override {
    ContentTest::TearDown();
    if (packed) packed->Stop();
  }
  // The launch's data wait: the version file for at most 3 s, then the
  // library with its data half, then the tables one after another.
  int LaunchUpdate() {
    AssetBundle管理器* m = AssetBundle管理器::Instance();
    double budget = 3.0;
    while (!m->服务端版本下载完成 && budget > 0) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      budget -= 1.0 / 60 + 0.002;
    }
    KABManager::Instance().FromABManager(std::make_shared<GuGeAB>(), m->服务端版本2);
    int replaced = 0;
    auto run = [&](auto t) { replaced += Finish(t) ? 1 : 0; };
    run(test::CheckDataThroughSeam<关卡配置>());
    run(test::CheckDataThroughSeam<Exp配置>());
    run(test::CheckDataThroughSeam<装备配置>());
    return replaced;
  }

  std::unique_ptr<content::ContentServer> packed;
};

TEST_F(ContentUpdateTest, TablesAndArtComeFromTheContentServer) {
  ServePacked();
  EXPECT_EQ(LaunchUpdate(), 1) << "only the level table is newer";
  EXPECT_EQ(关卡配置::Instance()->GetData().front()->关卡名字, "第1章:更新的龙宫");
  EXPECT_EQ(关卡配置::Instance()->AbVesion, 2);
  EXPECT_EQ(packed->Requests("/AB/exppeizhi_v1"), 0) << "a table as new as the built-in one is not fetched";

  // Art of the tables through the art-bundle manager.
  LoongBodyABModel* bodies = LoongBodyABModel::Instance();
  auto icons = bodies->LoadIcon();
  Finish(icons, 60);
  const auto* row = bodies->GetData().front().get();
  ASSERT_NE(row->sprite, nullptr);
  EXPECT_EQ(row->sprite->key, "AB/" + row->ABName + row->AssetName);
  auto equip = 装备配置::Instance()->GetData().front();
  auto e = equip->等待加载装备();
  Finish(e);
  ASSERT_NE(equip->icon, nullptr);
  EXPECT_EQ(equip->icon->key, "AB/zhuanbei" + equip->IconGui);

  // The next launch: everything current on the device, nothing downloaded
  // but the version file.
  Restart();
  ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "user");
  ASSERT_TRUE(cfg::加载全部表格());
  startup层::安装();
  eng::ServerConfig::Set("content", packed->BaseUrl());
  const int before = packed->TotalRequests();
  EXPECT_EQ(LaunchUpdate(), 1) << "the saved level table replaces the built-in one again";
  EXPECT_EQ(packed->TotalRequests(), before + 1);
  auto again = LoongBodyABModel::Instance()->LoadIcon();
  Finish(again, 60);
  EXPECT_EQ(packed->TotalRequests(), before + 1) << "art from the saved bundles";
}

TEST_F(ContentUpdateTest, TheDungeonHerosLookComesFromThePackedPlayerBundle) {
  ServePacked();
  LaunchUpdate();
  const int before = packed->TotalRequests();
  auto look = eng::Seam<美术资源接口>::Get().加载骨骼("player", "副本1主角");
  Finish(look, 60);
  ASSERT_TRUE(look.Result()) << "the packer ships the bundle \"player\" with the dungeon heroes";
  EXPECT_TRUE(look.Result()->FindAnimation("bm-attack")) << "the hero's attack plays on it";
  EXPECT_GT(packed->TotalRequests(), before) << "downloaded from the content server";
}

TEST_F(ContentUpdateTest, WithTheServerDownTheGameKeepsItsBuiltInData) {
  // The pack as the built-in content beside the game.
  eng::Resources::SetContentDir(Packed());
  eng::ServerConfig::Set("content", "http://127.0.0.1:1");
  AssetBundle管理器::Instance()->请求超时 = 1.f;
  关卡配置* builtIn = 关卡配置::Instance();
  EXPECT_EQ(LaunchUpdate(), 0);
  EXPECT_EQ(关卡配置::Instance(), builtIn);
  // Art comes from the built-in content's bundles.
  auto equip = 装备配置::Instance()->GetData().front();
  auto e = equip->等待加载装备();
  Finish(e);
  ASSERT_NE(equip->icon, nullptr);
  EXPECT_EQ(equip->icon->key, "AB/zhuanbei" + equip->IconGui) << "the built-in bundle, not a stand-in";
}

TEST_F(ContentUpdateTest, WithNeitherAServerNorBuiltInContentNothingIsRequested) {
  关卡配置* builtIn = 关卡配置::Instance();
  eng::LogCapture cap;
  EXPECT_EQ(LaunchUpdate(), 0);
  EXPECT_EQ(关卡配置::Instance(), builtIn);
  EXPECT_TRUE(cap.ContainsSubstring("没有配置内容服务器"));
}

}  // namespace

namespace {

// No server configured: the built-in content is the address of the version
// file and the data bundles too (here a pack whose level table is newer
// than the tables in use, as after a game update).
TEST_F(ContentUpdateTest, WithNoServerConfiguredTheDataBundlesComeFromTheBuiltInContent) {
  eng::Resources::SetContentDir(Packed());
  eng::LogCapture cap;
  EXPECT_EQ(LaunchUpdate(), 1);
  EXPECT_EQ(关卡配置::Instance()->AbVesion, 2);
  EXPECT_EQ(关卡配置::Instance()->GetData().front()->关卡名字, "第1章:更新的龙宫");
  EXPECT_TRUE(bundles().Exists(eng::BundleKind::Data, "guankapeizhi")) << "saved as a download is";
  for (const auto& [level, line] : cap.Entries()) EXPECT_NE(level, eng::LogLevel::Error) << line;
}

}  // namespace
