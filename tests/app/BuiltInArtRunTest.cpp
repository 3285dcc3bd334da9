#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

// With no content server configured the game plays with the art it ships:
// the built-in content the build packs. A level of every chapter (and the
// first dungeon) runs a few seconds headless from a fresh user directory:
// no error line, every picture and skeleton asked of a bundle comes from
// it (a stand-in is logged as "美术包给不出…"), the level's background and
// dragon bundles are loaded, and the missing server is one info line.
namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct Run {
  int level;
  std::string bundles;  // the bundles the level must load, ","-separated
  std::string log;
};

// One after another (the suite runs beside the whole-level runs), each as a
// fresh install would start it.
void PlayAll(const test::TempDir& dir, std::vector<Run>& runs) {
  std::string cmd;
  for (const Run& r : runs) {
    const std::string name = std::to_string(r.level);
    cmd += "( env -u DRAGON_SERVER_CONTENT " + Quote(DRAGON_GAME_EXE) + " --battle " + name + " --frames 300 --seed 5 --headless --log-level info" +
           " --user-dir " + Quote(dir / (name + "-user")) + " > /dev/null 2> " + Quote(dir / (name + ".err")) +
           " ); ";
  }
  cmd += "true";
  std::system(cmd.c_str());
  for (Run& r : runs) r.log = test::ReadFile(dir / (std::to_string(r.level) + ".err"));
}

std::vector<std::string> LinesWith(const std::string& log, const std::string& part) {
  std::vector<std::string> out;
  std::istringstream in(log);
  std::string line;
  while (std::getline(in, line))
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

void Check(const Run& r) {
  SCOPED_TRACE(r.level);
  EXPECT_EQ(LinesWith(r.log, "[E] "), std::vector<std::string>{});
  EXPECT_EQ(LinesWith(r.log, "美术包给不出"), std::vector<std::string>{}) << "a stand-in instead of the bundle's art";
  EXPECT_EQ(LinesWith(r.log, "没有配置内容服务器，使用内置内容").size(), 1u);
  std::istringstream want(r.bundles);
  std::string bundle;
  while (std::getline(want, bundle, ',')) {
    size_t saved = 0;
    for (const auto& line : LinesWith(r.log, "下载完成，保存到: ")) saved += line.ends_with("/art/" + bundle) ? 1 : 0;
    EXPECT_EQ(saved, 1u) << bundle << " read from the built-in content and saved";
  }
}

void PlayChapters(std::vector<Run> runs) {
  test::TempDir dir;
  PlayAll(dir, runs);
  for (const Run& r : runs) Check(r);
}

// Bundles: the level's background, the dragon's skeleton and bodies.
TEST(BuiltInArtRunTest, ChaptersOneToFivePlayWithTheirArt) {
  PlayChapters({{1010, "bg_chapter1,long_bailong", ""},
                {1020, "bg_chapter2", ""},
                {1030, "bg_chapter3", ""},
                {1040, "", ""},
                {1050, "bg_chapter5", ""}});
}

TEST(BuiltInArtRunTest, ChaptersSixToTenPlayWithTheirArt) {
  PlayChapters({{1060, "bg_chapter6", ""},
                {1070, "bg_chapter7", ""},
                {1080, "bg_chapter8", ""},
                {1090, "", ""},
                {1100, "bg_chapter10", ""}});
}

TEST(BuiltInArtRunTest, ChaptersElevenToFifteenPlayWithTheirArt) {
  PlayChapters({{1110, "bg_chapter11", ""},
                {1120, "bg_chapter12", ""},
                {1130, "bg_chapter13", ""},
                {1140, "", ""},
                {1150, "bg_chapter15", ""}});
}

TEST(BuiltInArtRunTest, ChaptersSixteenToTwentyAndTheDungeonPlayWithTheirArt) {
  PlayChapters({{1160, "bg_chapter16", ""},
                {1170, "bg_chapter17", ""},
                {1180, "bg_chapter18", ""},
                {1190, "", ""},
                {1200, "bg_chapter20", ""},
                {10000, "bg_fuben", ""}});
}

// A fresh start as ./tools/play.sh --headless --frames 600 makes it.
TEST(BuiltInArtRunTest, AFreshStartLogsNoErrorLine) {
  test::TempDir dir;
  std::string cmd = "env -u DRAGON_SERVER_CONTENT " + Quote(DRAGON_GAME_EXE) +
                    " --headless --frames 600 --log-level info --user-dir " + Quote(dir / "user") + " > /dev/null 2> " +
                    Quote(dir / "launch.err");
  std::system(cmd.c_str());
  const std::string log = test::ReadFile(dir / "launch.err");
  EXPECT_EQ(LinesWith(log, "[E] "), std::vector<std::string>{});
  EXPECT_FALSE(log.empty());
}

}  // namespace
