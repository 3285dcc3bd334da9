/*
 * Runs the bundle packer as a real command-line program and checks its exit code, its error text
 * and the bundle it writes, which is loaded back through eng::Bundle. Write fills a temporary
 * input folder, and Packer runs the tool and returns a ToolRun. A second temporary folder takes
 * the output. The last test calls eng::ClassifyFile directly, without a child process, to pin down
 * how file names become asset names and types.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/bundle/Bundle.h"
#include "engine/bundle/BundleWriter.h"
#include "tests/engine/net/TestPng.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using eng::AssetType;

void Write(const fs::path& p, std::string_view text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

struct ToolRun {
  // Stays -1 unless the child exits normally, so a run that was killed matches none of the
  // expected codes.
  int exit = -1;
  std::string err;
};

// Runs the packer as a child process; arguments are single-quoted for the shell.
ToolRun Packer(const std::vector<std::string>& args, const test::TempDir& scratch) {
#ifdef DRAGON_BUNDLE_PACKER_EXE
  // An argument must not contain a single quote itself, since that would end the quoting early.
  std::string cmd = std::string("'") + DRAGON_BUNDLE_PACKER_EXE + "'";
  for (const auto& a : args) cmd += " '" + a + "'";
  // Each run overwrites this file. The scratch folder must not be the folder being packed, or the
  // log would become one of its assets.
  fs::path errFile = scratch / "stderr.txt";
  cmd += " >/dev/null 2>'" + errFile.string() + "'";
  int status = std::system(cmd.c_str());
  ToolRun r;
  // system returns a wait status, not the exit code, so the code has to be unpacked first.
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return r;
#else
  (void)args;
  (void)scratch;
  // Fails the test instead of skipping it, so a build without the tool cannot pass unnoticed.
  ADD_FAILURE() << "the packer's path is not configured for this build";
  return {};
#endif
}

class BundlePackerTest : public test::EngineTest {};

TEST_F(BundlePackerTest, ToolPacksAFolderThatLoads) {
  test::TempDir in, out;
  std::vector<uint8_t> png = test::MakePng(2, 2);
  Write(in / "icon.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  Write(in / "tables" / "levels.json", R"([{"id":1}])");
  Write(in / "readme.txt", "说明");
  fs::path file = out / "heroes";
  // The option --dep may be repeated, and the bundle keeps the dependencies in the order given.
  ToolRun r = Packer({"--name", "heroes", "--version", "12", "--dep", "common", "--dep", "fx", "--out", file.string(),
                  in.path().string()},
                 out);
  ASSERT_EQ(r.exit, 0) << r.err;
  eng::BundlePtr b = eng::Bundle::LoadFromFile(file);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->name(), "heroes");
  EXPECT_EQ(b->version(), 12);
  EXPECT_EQ(b->Dependencies(), (std::vector<std::string>{"common", "fx"}));
  // Asset names carry neither folder nor known extension: tables/levels.json is found as levels.
  EXPECT_EQ(b->Type("icon"), AssetType::Sprite);
  EXPECT_EQ(b->Type("levels"), AssetType::Table);
  EXPECT_EQ(b->LoadText("readme"), "说明");
}

TEST_F(BundlePackerTest, ToolFailsWithAMessage) {
  test::TempDir in, out;
  // A valid file present in every case, so a failure comes from the case's own fault. It also
  // supplies the first asset called ok for the duplicate-name case.
  Write(in / "ok.txt", "fine");
  const std::string folder = in.path().string();
  const std::string file = (out / "b").string();
  struct Case {
    const char* name;
    std::vector<std::string> files;  // extra files "path=content"
    std::vector<std::string> args;
    int exit;
    const char* message;
  };
  // Exit code 2 stands for a command line that cannot be used, 1 for names, folders or file
  // contents that are refused while packing.
  const std::vector<Case> cases = {
      {"no name", {}, {"--version", "1", "--out", file, folder}, 2, "--name is required"},
      {"bad version", {}, {"--name", "b", "--version", "-3", "--out", file, folder}, 2, "--version"},
      {"no folder", {}, {"--name", "b", "--version", "1", "--out", file}, 2, "no folder"},
      {"unknown option", {}, {"--name", "b", "--version", "1", "--zip", "--out", file, folder}, 2, "unknown option"},
      {"unsafe bundle name", {}, {"--name", "../b", "--version", "1", "--out", file, folder}, 1, "invalid bundle name"},
      {"unsafe dependency", {}, {"--name", "b", "--version", "1", "--dep", "a/b", "--out", file, folder}, 1,
       "invalid dependency name"},
      {"missing folder", {}, {"--name", "b", "--version", "1", "--out", file, folder + "/none"}, 1, "not a folder"},
      {"unsafe file name", {"bad name.txt=x"}, {"--name", "b", "--version", "1", "--out", file, folder}, 1,
       "bad name.txt"},
      {"same asset twice", {"ok.table.json=[]"}, {"--name", "b", "--version", "1", "--out", file, folder}, 1,
       "both give the asset name \"ok\""},
      {"broken template", {"w.tmpl.json={"}, {"--name", "b", "--version", "1", "--out", file, folder}, 1,
       "invalid JSON"},
      {"fake png", {"p.png=GIF89a"}, {"--name", "b", "--version", "1", "--out", file, folder}, 1, "must be a PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text splits at the first equals sign: "p.png=GIF89a" writes GIF89a to p.png.
    for (const auto& f : c.files) Write(in / f.substr(0, f.find('=')), f.substr(f.find('=') + 1));
    ToolRun r = Packer(c.args, out);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // All cases share one output path, so a file left by one would also fail the cases after it.
    EXPECT_FALSE(fs::exists(file)) << "no output on failure";
    // Extra files are removed again, or a bad one would make every later case fail for the wrong
    // reason.
    for (const auto& f : c.files) fs::remove(in / f.substr(0, f.find('=')));
  }
}

TEST(BundleFileNames, TypeAndAssetNameComeFromTheFileName) {
  struct Case {
    const char* path;
    const char* asset;
    AssetType type;
  };
  // A plain .json is a table only under the top folder tables, at any depth; elsewhere it is bytes
  // and keeps its full name. The folder does not override other extensions, so tables/notes.txt
  // stays text.
  const Case cases[] = {
      {"hero.png", "hero", AssetType::Sprite},
      {"fx/boss.skel.json", "boss", AssetType::Skeleton},
      {"Window.tmpl.json", "Window", AssetType::Template},
      {"levels.table.json", "levels", AssetType::Table},
      {"tables/drops.json", "drops", AssetType::Table},
      {"tables/sub/more.json", "more", AssetType::Table},
      {"tables/notes.txt", "notes", AssetType::Text},
      {"other/drops.json", "drops.json", AssetType::Bytes},
      {"intro.txt", "intro", AssetType::Text},
      {"龙头/黄龙0.png", "黄龙0", AssetType::Sprite},
      {"青龙_SkeletonData.skel.json", "青龙_SkeletonData", AssetType::Skeleton},
      {"curve.bin", "curve.bin", AssetType::Bytes},
      {"tables.json", "tables.json", AssetType::Bytes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    auto f = eng::ClassifyFile(c.path, error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->asset, c.asset);
    EXPECT_EQ(f->type, c.type);
  }
  // Letters outside ASCII are fine, as the cases above show, but spaces are not, and that includes
  // the wide space U+3000. The error must quote the path so the file can be found.
  for (const char* bad : {"龙 头.png", "a b.txt", "a:b.png", "x..y.txt", "龙\u3000.png"}) {
    std::string error;
    EXPECT_FALSE(eng::ClassifyFile(bad, error)) << bad;
    EXPECT_NE(error.find(bad), std::string::npos);
  }
}

}  // namespace
