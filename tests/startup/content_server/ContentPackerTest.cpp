/*
 * Packs game data into the folder a content server hands out and reads the result back through the
 * engine's own bundle and manifest loaders. The shipped data must give a consistent set of version
 * list, manifest, art bundles and data bundles, while small made-up folders show what makes the
 * packer refuse. Each refusal is also compared with the data check, which has to report the same
 * text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/table_format/data_check.h"
#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/json/Json.h"
#include "tests/startup/support/ContentTest.h"
#include "tools/content_server/ContentPacker.h"

namespace {

namespace fs = std::filesystem;

class ContentPackerTest : public test::ContentTest {
 protected:
  // Only names the path. The packer creates the folder, and a test that wants it to exist
  // beforehand makes it itself.
  fs::path Out() { return dir_ / "content"; }
  std::optional<content::PackReport> Pack(const fs::path& data, std::string& error) {
    return content::PackContent({data, Out()}, error);
  }
  // Reads from disk on each call, so a test sees what was written and not what the packer held in
  // memory.
  eng::BundlePtr Bundle(const std::string& rel) { return eng::Bundle::LoadFromFile(Out() / rel); }
};

TEST_F(ContentPackerTest, TheShippedDataBecomesTheServersFolder) {
  std::string error;
  auto report = Pack(DRAGON_TEST_DATA_DIR, error);
  ASSERT_TRUE(report) << error;
  auto versions = eng::ParseJson(test::ReadFile(Out() / "CDN/StreamingAssets/Vesion.json"));
  // The version file is an array of two objects, art versions first and data versions second.
  ASSERT_TRUE(versions && versions->is_array() && versions->size() == 2);
  const eng::Json& art = (*versions)[0];
  const eng::Json& data = (*versions)[1];
  // Every bundle the tables ask for, each a bundle of its name and listed version.
  struct Case {
    const char* bundle;
    const char* asset;
    eng::AssetType type;
  };
  // Sprites and skeletons from different kinds of source data, to show that they all end up in the
  // art list.
  const Case cases[] = {
      {"zhuanbei", "青锋宝", eng::AssetType::Sprite},
      {"longshen_huanglong", "黄龙0白", eng::AssetType::Sprite},
      {"long_qinglong", "青龙_SkeletonData", eng::AssetType::Skeleton},
      {"bg_chapter1", "bg_1", eng::AssetType::Sprite},
      {"bg_chapter7", "langan_7", eng::AssetType::Sprite},
      {"hero_lianxisheng", "练习生_SkeletonData", eng::AssetType::Skeleton},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bundle) + "/" + c.asset);
    eng::BundlePtr b = Bundle(std::string("CDN/") + c.bundle);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), c.bundle);
    EXPECT_EQ(b->Type(c.asset), c.type);
    // The listed version and the one stored inside the bundle must agree.
    EXPECT_EQ(art.at(c.bundle), b->version());
  }
  EXPECT_FALSE(fs::exists(Out() / "CDN/xuedi")) << "the built-in background is not a bundle";
  EXPECT_FALSE(Bundle("CDN/bg_chapter1")->Has("langan_1")) << "a level without a railing bundle asks for none";
  EXPECT_FALSE(art.contains("")) << "rows without a bundle ask for nothing";
  // The manifest bundle knows every art bundle.
  eng::BundlePtr manifestBundle = Bundle("CDN/StreamingAssets/StreamingAssets");
  ASSERT_TRUE(manifestBundle);
  auto manifest = eng::BundleManifest::LoadFromBundle(*manifestBundle);
  ASSERT_TRUE(manifest);
  // The manifest lists as many bundles as the packer reports having built, so none is left out of
  // it.
  EXPECT_EQ(static_cast<int>(manifest->AllBundles().size()), report->artBundles);
  EXPECT_EQ(art.at("StreamingAssets"), 1);
  EXPECT_EQ(art.at("serverLog2"), 0) << "switches from content.json";
  // One data bundle per bundle-backed table, under name_v<version>.
  EXPECT_EQ(report->dataBundles, static_cast<int>(data.size()));
  // Version 1 in the list leads to the file guankapeizhi_v1 opened below.
  EXPECT_EQ(data.at("guankapeizhi"), 1);
  eng::BundlePtr levels = Bundle("AB/guankapeizhi_v1");
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->Type("关卡配置"), eng::AssetType::Table);
  // The table travels unchanged: the text in the bundle equals the source file byte for byte.
  EXPECT_EQ(*levels->LoadText("关卡配置"), test::ReadFile(fs::path(DRAGON_TEST_DATA_DIR) / "tables/关卡配置.json"));
  EXPECT_NE(test::ReadFile(Out() / "CDN/StreamingAssets/汉字.txt").find("龙"), std::string::npos);

  // Packing again replaces its own folder.
  ASSERT_TRUE(Pack(DRAGON_TEST_DATA_DIR, error)) << error;
}

TEST_F(ContentPackerTest, ItNeverReplacesAFolderItDidNotMake) {
  // The folder exists but holds only a foreign file, so the packer has no sign that the folder is
  // its own.
  fs::create_directories(Out());
  std::ofstream(Out() / "mine.txt") << "keep";
  std::string error;
  EXPECT_FALSE(Pack(DRAGON_TEST_DATA_DIR, error));
  EXPECT_NE(error.find("not made by the packer"), std::string::npos) << error;
  // The refusal must come before anything is deleted; the error alone would not prove that.
  EXPECT_EQ(test::ReadFile(Out() / "mine.txt"), "keep");
}

TEST_F(ContentPackerTest, UnusableNamesInTheDataStopThePack) {
  struct Case {
    const char* name;
    const char* table;
    const char* doc;
    const char* message;
  };
  // A null message marks data that must pack. The other rows give a part of the expected error.
  const Case cases[] = {
      {"bundle name", "装备配置", R"({"Datas": [{"IconGui": "a"}], "Ab": false})", nullptr},
      {"data bundle name", "关卡配置", R"({"Ab": true, "AbName": "Bad Name", "AbVesion": 1, "Datas": []})",
       "AbName \"Bad Name\" is not usable"},
      {"asset name", "LoongBodyABModel", R"({"Datas": [{"ABName": "ok", "AssetName": "a b"}]})",
       "asset name \"a b\""},
      {"art bundle name", "LoongBodyABModel", R"({"Datas": [{"ABName": "../up", "AssetName": "a"}]})",
       "bundle name \"../up\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own data folder, so one bad table cannot cause the next case's error.
    test::ContentFolder data;
    data.Write(std::string("tables/") + c.table + ".json", c.doc);
    std::string error;
    // The output folder is also separate per case; otherwise the check that nothing was written
    // could see another case's result.
    auto r = content::PackContent({data.root(), dir_ / c.name}, error);
    if (!c.message) {
      EXPECT_TRUE(r) << error;
      continue;
    }
    EXPECT_FALSE(r);
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir_ / c.name)) << "nothing written";
  }
}

// The packer builds the list --check-data checks: what one refuses, the
// other reports with the same words.
TEST_F(ContentPackerTest, WhatThePackerCannotBuildFailsTheDataCheck) {
  struct Case {
    const char* name;
    const char* file;
    const char* doc;
    const char* message;
  };
  // Messages read file, row, then field. The row is 0 for the first entry of Datas and "-" where
  // the file has no rows.
  const Case cases[] = {
      {"level background bundle", "tables/关卡配置.json", R"({"Datas": [{"bgBundle": "bg chapter", "背景": "背景1"}]})",
       "tables/关卡配置.json:0: bgBundle: bundle name \"bg chapter\""},
      {"dragon skeleton without a skeleton", "tables/龙配置.json",
       R"({"Datas": [{"assetbundle": "long_x", "assetName": "无此骨骼"}]})",
       "tables/龙配置.json:0: assetbundle: no skeleton 无此骨骼 for bundle long_x"},
      {"template part", "templates/Window/某界面.json",
       R"({"name": "w", "components": [{"type": "动态加载资源", "fields": {"bundleName": "a/b", "assetName": "x"}}]})",
       "templates/Window/某界面.json:-: bundleName: bundle name \"a/b\""},
      {"extra list kind", "content/content.json", R"({"art": {"player": {"副本1主角": "sound"}}})",
       "content/content.json:-: art: player/副本1主角: kind is \"sprite\" or \"skeleton\""},
      {"dependency on nothing", "content/content.json",
       R"({"art": {"a": {"x": "sprite"}}, "dependencies": {"a": ["b"]}})",
       "content/content.json:-: dependencies: a: unknown bundle b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ContentFolder data;
    // A minimal valid base. The one skeleton has a different name from the one requested, so the
    // skeleton case fails on the name and not on an empty folder. The case's own file is written
    // last.
    data.Write("tables/装备配置.json", R"({"Datas": [], "Ab": false})");
    data.Write("skeletons/另一个.json", "{}");
    data.Write(c.file, c.doc);
    std::string error;
    EXPECT_FALSE(content::PackContent({data.root(), dir_ / c.name}, error));
    // Finding the message at position 0 means that the error starts with it; further text may
    // follow.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    std::vector<std::string> found;
    // Such a small folder may give other errors too, so only texts equal to the packer's are kept.
    // Exactly one must remain, which also rules out a duplicate report.
    for (const auto& e : cfg::CheckDataDir(data.root()).errors)
      if (e.Text() == error) found.push_back(e.Text());
    EXPECT_EQ(found.size(), 1u) << "--check-data names it";
  }
  // The bundles the game's code names are part of the shipped list.
  std::string error;
  // Back to the shipped data, because the loop above used only made-up folders.
  ASSERT_TRUE(Pack(DRAGON_TEST_DATA_DIR, error)) << error;
  for (const char* b : {"xiaoguai", "wuxing", "player", "yaoshoujinhua", "scenebg", "xiaoshimei", "dabaozha"})
    EXPECT_TRUE(fs::exists(Out() / "CDN" / b)) << b;
}

}  // namespace
