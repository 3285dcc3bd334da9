#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleManifest.h"
#include "engine/json/Json.h"
#include "tests/startup/support/ContentTest.h"
#include "tools/content_server/ContentPacker.h"

namespace {

namespace fs = std::filesystem;

class ContentPackerTest : public test::ContentTest {
 protected:
  fs::path Out() { return dir_ / "content"; }
  std::optional<content::PackReport> Pack(const fs::path& data, std::string& error) {
    return content::PackContent({data, Out()}, error);
  }
  eng::BundlePtr Bundle(const std::string& rel) { return eng::Bundle::LoadFromFile(Out() / rel); }
};

TEST_F(ContentPackerTest, TheShippedDataBecomesTheServersFolder) {
  std::string error;
  auto report = Pack(DRAGON_TEST_DATA_DIR, error);
  ASSERT_TRUE(report) << error;
  auto versions = eng::ParseJson(test::ReadFile(Out() / "CDN/StreamingAssets/Vesion.json"));
  ASSERT_TRUE(versions && versions->is_array() && versions->size() == 2);
  const eng::Json& art = (*versions)[0];
  const eng::Json& data = (*versions)[1];
  // Every bundle the tables ask for, each a bundle of its name and listed version.
  struct Case {
    const char* bundle;
    const char* asset;
    eng::AssetType type;
  };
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
  EXPECT_EQ(static_cast<int>(manifest->AllBundles().size()), report->artBundles);
  EXPECT_EQ(art.at("StreamingAssets"), 1);
  EXPECT_EQ(art.at("serverLog2"), 0) << "switches from content.json";
  // One data bundle per bundle-backed table, under name_v<version>.
  EXPECT_EQ(report->dataBundles, static_cast<int>(data.size()));
  EXPECT_EQ(data.at("guankapeizhi"), 1);
  eng::BundlePtr levels = Bundle("AB/guankapeizhi_v1");
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->Type("关卡配置"), eng::AssetType::Table);
  EXPECT_EQ(*levels->LoadText("关卡配置"), test::ReadFile(fs::path(DRAGON_TEST_DATA_DIR) / "tables/关卡配置.json"));
  EXPECT_NE(test::ReadFile(Out() / "CDN/StreamingAssets/汉字.txt").find("龙"), std::string::npos);

  // Packing again replaces its own folder.
  ASSERT_TRUE(Pack(DRAGON_TEST_DATA_DIR, error)) << error;
}

TEST_F(ContentPackerTest, ItNeverReplacesAFolderItDidNotMake) {
  fs::create_directories(Out());
  std::ofstream(Out() / "mine.txt") << "keep";
  std::string error;
  EXPECT_FALSE(Pack(DRAGON_TEST_DATA_DIR, error));
  EXPECT_NE(error.find("not made by the packer"), std::string::npos) << error;
  EXPECT_EQ(test::ReadFile(Out() / "mine.txt"), "keep");
}

TEST_F(ContentPackerTest, UnusableNamesInTheDataStopThePack) {
  struct Case {
    const char* name;
    const char* table;
    const char* doc;
    const char* message;
  };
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
    test::ContentFolder data;
    data.Write(std::string("tables/") + c.table + ".json", c.doc);
    std::string error;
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

}  // namespace
