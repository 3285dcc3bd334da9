#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/storage/SettingsStore.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FirstLaunch.h"
#include "tests/support/TestPaths.h"

// The shipped play-through: from the main screen into the first level, the
// battle won through the real windows, the settlement's way home, the main
// screen again with the level's clear on the record.
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::optional<eng::Json> Record(const fs::path& user) {
  eng::SettingsStore s;
  if (!s.Open(user / "settings.db")) return std::nullopt;
  return eng::ParseJson(s.GetString("UserHc"));
}

// The value of the pair whose key is `key` in one of the record's lists.
int Entry(const eng::Json& record, const char* list, int key) {
  if (!record.contains(list)) return -1;
  for (const auto& e : record[list])
    if (e["t1"].get<int>() == key) return e["t2"].get<int>();
  return -1;
}

TEST(PlayThroughScriptTest, TheFirstLevelIsWonFromTheMainScreenAndTheWayHomeLandsOnItWithTheClear) {
  test::TempDir dir;
  const fs::path script = fs::path(dragon_test::kSourceDir).parent_path() / "tools" / "ui_scripts" / "play_through.txt";
  ASSERT_TRUE(fs::exists(script));
  ASSERT_EQ(test::FirstLaunch(dir.path()), 0) << test::ReadFile(dir / "first_err");
  const auto before = Record(dir / "user");
  ASSERT_TRUE(before.has_value());
  EXPECT_EQ(Entry(*before, "Finish", 10), -1) << "nothing cleared yet";
  // A minute of battle at 60 frames a second, and the lobby on either side.
  const std::string cmd = "cd " + Quote(dir.path()) + " && " + Quote(DRAGON_GAME_EXE) +
                          " --headless --frames 20000 --seed 1 --log-level error --user-dir user --ui-script " +
                          Quote(script) + " > out 2> err; echo $? > rc";
  std::system(("( " + cmd + " )").c_str());
  const std::string err = test::ReadFile(dir / "err");
  EXPECT_EQ(std::atoi(test::ReadFile(dir / "rc").c_str()), 0) << err;
  EXPECT_EQ(test::UnexpectedRunnerErrors(err), std::vector<std::string>{}) << err;
  const std::string out = test::ReadFile(dir / "out");
  EXPECT_NE(out.find("\"result\":\"ok\""), std::string::npos) << out << err;
  EXPECT_NE(out.find("\"scene\":\"主界面\""), std::string::npos) << out;

  const auto after = Record(dir / "user");
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(Entry(*after, "Finish", 10), 100) << "the first level's normal difficulty is cleared";
  EXPECT_EQ(Entry(*after, "D", 2), Entry(*before, "D", 2) - 3) << "the start spent the level's stamina";
  EXPECT_EQ((*after)["Level进度1"].get<int>(), 2) << "the next chapter is open";
  EXPECT_GT(Entry(*after, "D", 0), Entry(*before, "D", 0)) << "the settlement granted its gold";
  std::error_code ec;
  for (const char* shot : {"main_screen.png", "battle.png", "settlement.png", "main_screen_after_win.png",
                           "first_chapter_cleared.png"})
    EXPECT_GT(fs::file_size(dir / "shots" / shot, ec), 10000u) << shot;
}

}  // namespace
