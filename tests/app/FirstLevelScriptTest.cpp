#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/FirstLaunch.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestPaths.h"

// The shipped play of the first level from the lobby, as a player past the
// first launch does it: the main screen with its top bar and task card,
// the start button, the battle with its HUD; the level's 3 stamina spent.
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

int Stamina(const fs::path& user) {
  eng::SettingsStore s;
  if (!s.Open(user / "settings.db")) return -1;
  auto j = eng::ParseJson(s.GetString("UserHc"));
  if (!j) return -1;
  for (const auto& e : (*j)["D"])
    if (e["t1"].get<int>() == 2) return e["t2"].get<int>();
  return -1;
}

TEST(FirstLevelScriptTest, TheMainScreenStartsTheFirstLevelAndTheBattleShows) {
  test::TempDir dir;
  const fs::path script = fs::path(dragon_test::kSourceDir).parent_path() / "tools" / "ui_scripts" / "first_level.txt";
  ASSERT_TRUE(fs::exists(script));
  ASSERT_EQ(test::FirstLaunch(dir.path()), 0) << test::ReadFile(dir / "first_err");
  const int before = Stamina(dir / "user");
  const std::string cmd = "cd " + Quote(dir.path()) + " && " + Quote(DRAGON_GAME_EXE) +
                          " --headless --frames 6000 --log-level error --user-dir user --ui-script " + Quote(script) +
                          " > out 2> err; echo $? > rc";
  std::system(("( " + cmd + " )").c_str());
  EXPECT_EQ(std::atoi(test::ReadFile(dir / "rc").c_str()), 0) << test::ReadFile(dir / "err");
  EXPECT_EQ(test::ReadFile(dir / "err"), "") << "no error line";
  const std::string out = test::ReadFile(dir / "out");
  EXPECT_NE(out.find("\"result\":\"ok\""), std::string::npos) << out;
  EXPECT_NE(out.find("\"scene\":\"战斗\""), std::string::npos) << out;
  EXPECT_EQ(Stamina(dir / "user"), before - 3) << "the start spent the level's stamina";
  std::error_code ec;
  for (const char* shot : {"main_screen.png", "first_level.png"})
    EXPECT_GT(fs::file_size(dir / "shots" / shot, ec), 10000u) << shot;
}

}  // namespace
