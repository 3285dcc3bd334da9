/*
 * Runs the engine's BundleStore against a temporary user directory and checks each result twice
 * where it matters: through the store's own calls and by reading the disk directly. The fixture
 * sets up the engine first and then hands the store its directory, which has to happen before a
 * test saves or looks anything up. Failures are judged by a false or empty result together with a
 * message caught by LogCapture, so a capture has to exist before the call it watches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/bundle/AtomicFile.h"
#include "engine/bundle/BundleStore.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::BundleKind;
using eng::BundleStore;
namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// A file that can't be opened reads as an empty string, so compare against non-empty text to prove
// that a file exists.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  // The error code makes a missing folder list as empty instead of throwing. Folders are listed as
  // well as files, and the sort below is needed because the directory order is unspecified.
  for (auto& e : fs::recursive_directory_iterator(dir, ec)) out.push_back(fs::relative(e.path(), dir).string());
  std::sort(out.begin(), out.end());
  return out;
}

class BundleStoreTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    store().SetUserDir(user.path());
  }
  BundleStore& store() { return ctx().Service<BundleStore>(); }
  test::TempDir user;
};

TEST_F(BundleStoreTest, ArtAndDataLiveApartUnderPersistent) {
  // Both kinds get the same name, so a store that ignored the kind would overwrite one with the
  // other.
  ASSERT_TRUE(store().Save(BundleKind::Art, "heroes", Bytes("art")));
  ASSERT_TRUE(store().Save(BundleKind::Data, "heroes", Bytes("data")));
  EXPECT_EQ(store().Path(BundleKind::Art, "heroes"), user.path() / "persistent" / "art" / "heroes");
  EXPECT_EQ(store().Path(BundleKind::Data, "heroes"), user.path() / "persistent" / "data" / "heroes");
  EXPECT_EQ(ReadAll(user.path() / "persistent/art/heroes"), "art");
  EXPECT_EQ(store().Read(BundleKind::Data, "heroes"), Bytes("data"));
  EXPECT_TRUE(store().Exists(BundleKind::Art, "heroes"));

  ASSERT_TRUE(store().Delete(BundleKind::Art, "heroes"));
  EXPECT_FALSE(store().Exists(BundleKind::Art, "heroes"));
  EXPECT_TRUE(store().Exists(BundleKind::Data, "heroes"));
  EXPECT_TRUE(store().Delete(BundleKind::Art, "heroes")) << "deleting what is gone is fine";
  EXPECT_EQ(store().Read(BundleKind::Art, "heroes"), std::nullopt);
}

TEST_F(BundleStoreTest, SavedBundlesLoadBack) {
  eng::BundleWriter w("common", 5);
  std::string error;
  ASSERT_TRUE(w.AddAsset("hello", eng::AssetType::Text, "你好", error));
  auto bytes = w.Build(error);
  ASSERT_TRUE(store().Save(BundleKind::Data, "common", *bytes));
  eng::BundlePtr b = store().Load(BundleKind::Data, "common");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->version(), 5);
  EXPECT_EQ(b->LoadText("hello"), "你好");

  eng::LogCapture log;
  EXPECT_FALSE(store().Load(BundleKind::Data, "absent"));
  // Save takes any bytes; the format is checked on Load. The text is longer than a bundle's
  // 20-byte header, so it is refused for its magic and not for its length.
  ASSERT_TRUE(store().Save(BundleKind::Data, "junk", Bytes("not a bundle at all, only some text")));
  EXPECT_FALSE(store().Load(BundleKind::Data, "junk"));
  EXPECT_TRUE(log.ContainsSubstring("bad magic"));
}

TEST_F(BundleStoreTest, UnsafeNamesNeverTouchTheFileSystem) {
  // x~tmp-1 has the form of a save's temporary, and 129 characters is one over the limit. 名字 is
  // refused here although asset names may use such letters.
  const std::string names[] = {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b", "名字", "a b", "x~tmp-1",
                               std::string(129, 'a')};
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    // A new capture for each name, so that a message about an earlier name can't satisfy the
    // check.
    eng::LogCapture log;
    EXPECT_FALSE(store().Save(BundleKind::Art, name, Bytes("x")));
    EXPECT_FALSE(store().Exists(BundleKind::Art, name));
    EXPECT_FALSE(store().Delete(BundleKind::Art, name));
    EXPECT_EQ(store().Path(BundleKind::Art, name), std::nullopt);
    EXPECT_FALSE(store().Read(BundleKind::Art, name));
    EXPECT_TRUE(log.ContainsSubstring("名称无效"));
  }
  // This has to come before the valid saves below. Listing shows folders too, so even an empty
  // "persistent" would fail it.
  EXPECT_TRUE(Listing(user.path()).empty()) << "nothing was written anywhere";
  EXPECT_TRUE(store().Save(BundleKind::Art, std::string(128, 'a'), Bytes("x"))) << "128 characters are allowed";
  EXPECT_TRUE(store().Save(BundleKind::Art, "Hero_1.v2-b", Bytes("x")));
}

TEST_F(BundleStoreTest, SaveWritesATemporaryThenRenames) {
  ASSERT_TRUE(store().Save(BundleKind::Art, "fx", Bytes("old")));
  fs::path target = *store().Path(BundleKind::Art, "fx");
  std::string error;
  // Without this flag the expectations inside the callback would pass unnoticed if it were never
  // called.
  bool checked = false;
  ASSERT_TRUE(eng::WriteFileAtomic(target, Bytes("new content"), error, [&](const fs::path& temp) {
    checked = true;
    EXPECT_EQ(temp.parent_path(), target.parent_path()) << "same folder, so the rename is atomic";
    EXPECT_EQ(ReadAll(temp), "new content") << "complete before it takes the name";
    EXPECT_EQ(ReadAll(target), "old") << "the real name keeps the old bundle until the rename";
  })) << error;
  EXPECT_TRUE(checked);
  EXPECT_EQ(ReadAll(target), "new content");
  EXPECT_EQ(Listing(target.parent_path()), std::vector<std::string>{"fx"}) << "no temporary left behind";
}

TEST_F(BundleStoreTest, FailedSaveLeavesNoTemporary) {
  // A folder squats on the bundle's name: the rename must fail.
  fs::create_directories(user.path() / "persistent/art/fx/inside");
  eng::LogCapture log;
  EXPECT_FALSE(store().Save(BundleKind::Art, "fx", Bytes("data")));
  EXPECT_TRUE(log.ContainsSubstring("保存失败"));
  // The folder in the way must survive with its contents, and no ~tmp- file may stand beside it.
  EXPECT_EQ(Listing(user.path() / "persistent/art"), (std::vector<std::string>{"fx", "fx/inside"}));
  EXPECT_FALSE(store().Delete(BundleKind::Art, "fx")) << "a folder is not deleted as a bundle";
}

TEST_F(BundleStoreTest, TemporariesOfAnInterruptedSaveAreCleanedUp) {
  fs::create_directories(user.path() / "persistent/data");
  // The unnamed stream closes at the end of the statement, so the file is complete on disk before
  // the store looks.
  std::ofstream(user.path() / "persistent/data/tables~tmp-0123abcd") << "half a bundle";
  std::ofstream(user.path() / "persistent/data/other") << "kept";
  // SetUp gave the store its directory before these files existed, so the sweep has to come with
  // this call. The half-written file must also not count as "tables".
  EXPECT_FALSE(store().Exists(BundleKind::Data, "tables"));
  EXPECT_EQ(Listing(user.path() / "persistent/data"), std::vector<std::string>{"other"});
}

TEST_F(BundleStoreTest, NoUserDirFailsCleanly) {
  // An empty path takes back the directory that SetUp gave.
  store().SetUserDir({});
  eng::LogCapture log;
  EXPECT_FALSE(store().Save(BundleKind::Art, "fx", Bytes("data")));
  EXPECT_FALSE(store().Exists(BundleKind::Art, "fx"));
  EXPECT_EQ(store().Path(BundleKind::Art, "fx"), std::nullopt);
  EXPECT_TRUE(log.ContainsSubstring("没有用户数据目录"));
}

}  // namespace
