/*
 * Checks how Resources finds the built-in content from the data directory, using a temporary tree
 * and then the source tree's own data. Each step changes the disk or a setting and asks again, so
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"

// The built-in content travels with the data directory.
namespace {

namespace fs = std::filesystem;

class ContentDirTest : public test::EngineTest {
 protected:
  // The marker file is what turns a plain folder into a pack.
  static void Pack(const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / eng::Resources::kContentMarker) << "made by content_pack\n";
  }
  test::TempDir dir;
};

TEST_F(ContentDirTest, ThePackBesideTheDataIsTheBuiltInContent) {
  fs::create_directories(dir / "data");
  eng::Resources::SetDataDir(dir / "data");
  EXPECT_FALSE(eng::Resources::ContentDir()) << "no pack";
  fs::create_directories(dir / "content");
  EXPECT_FALSE(eng::Resources::ContentDir()) << "a folder the packer did not make";
  Pack(dir / "content");
  ASSERT_TRUE(eng::Resources::ContentDir());
  // Compares the folders themselves, so a different spelling of the same path still passes.
  EXPECT_TRUE(fs::equivalent(*eng::Resources::ContentDir(), dir / "content"));

  // Fixed by hand until the data directory changes again.
  eng::Resources::SetContentDir(std::nullopt);
  EXPECT_FALSE(eng::Resources::ContentDir());
  // Setting the same directory again is enough to undo the manual choice.
  eng::Resources::SetDataDir(dir / "data");
  EXPECT_TRUE(eng::Resources::ContentDir());
}

TEST_F(ContentDirTest, TheSourceTreesDataUsesTheBuildsPack) {
  eng::Resources::SetDataDir(DRAGON_TEST_DATA_DIR);
  auto content = eng::Resources::ContentDir();
  ASSERT_TRUE(content) << "the build packs the data (target builtin_content)";
  EXPECT_TRUE(fs::exists(*content / "CDN" / "StreamingAssets" / "Vesion.json"));
}

}  // namespace
