#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Context.h"
#include "engine/json/Json.h"
#include "engine/storage/SettingsStore.h"
#include "player/User.h"
#include "tests/support/FirstLaunch.h"
#include "tests/support/EngineFixture.h"

// The shop driven by the UI script in the game itself: a chest bought with
// jade and the process killed while its reward popup shows keeps the jade
// spent, the chest experience and the fragments together in storage.
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

// A player record with jade, stored where the game's user directory keeps it.
void PrepareRecord(const fs::path& userDir, int jade) {
  fs::create_directories(userDir);
  eng::Context::Reset();
  auto s = std::make_unique<eng::SettingsStore>();
  ASSERT_TRUE(s->Open(userDir / "settings.db"));
  eng::Context::Current().SetSettings(std::move(s));
  User& u = User::Instance();
  u.默认数据({2, 30});
  u.保存D(1, jade);
  u.及时保存数据(true);
  eng::Context::Shutdown();
}

eng::Json StoredRecord(const fs::path& userDir) {
  eng::Context::Reset();
  eng::SettingsStore store;
  if (!store.Open(userDir / "settings.db")) return {};
  auto j = eng::ParseJson(store.GetString("UserHc"));
  store.Close();
  return j ? *j : eng::Json();
}

int Sum(const eng::Json& list, bool fragmentsOnly) {
  int n = 0;
  for (const auto& e : list)
    if (!fragmentsOnly || e["t1"].get<int>() >= 1000) n += e["t2"].get<int>();
  return n;
}

TEST(ShopScriptTest, AChestBoughtWithJadeAndKilledKeepsSpendExperienceAndFragmentsTogether) {
  test::TempDir dir;
  PrepareRecord(dir / "user", 1000);
  ASSERT_EQ(test::FirstLaunch(dir.path()), 0) << test::ReadFile(dir / "first_err");
  {
    std::ofstream f(dir / "steps.txt", std::ios::binary);
    f << "wait-scene 主场景\n"
    "wait-scene 主界面 20s\n"
    "wait-gone 加载界面/转场3 5s\n"
         "wait-for Top栏 10s\n"
         "tab 1\n"
         "wait-for 商店界面 5s\n"
         "wait 1s\n"
         "expect-text Top栏//顶部栏/灵玉/数量 1000\n"
         "click 商店界面//低级宝箱//钻石按钮\n"
         "wait-for 奖励弹窗 5s\n"
         "kill\n";
  }
  const std::string cmd = "cd " + Quote(dir.path()) + " && " + Quote(DRAGON_GAME_EXE) +
                          " --headless --frames 6000 --log-level error --user-dir user --ui-script steps.txt"
                          " > out 2> err; echo $? > rc";
  std::system(("( " + cmd + " )").c_str());
  EXPECT_EQ(std::atoi(test::ReadFile(dir / "rc").c_str()), 128 + 9) << test::ReadFile(dir / "err");
  const eng::Json u = StoredRecord(dir / "user");
  ASSERT_TRUE(u.is_object());
  int jade = -1;
  for (const auto& e : u["D"])
    if (e["t1"].get<int>() == 1) jade = e["t2"].get<int>();
  EXPECT_EQ(jade, 900);
  EXPECT_EQ(u["exp2"].get<int>(), 10);
  EXPECT_EQ(Sum(u["D2"], true), 12) << "the first level's green and blue fragments";
}

// The shipped tour script: every section, the chest table, the free gold of
// shelf 1 and its sold-out currency button, all headless.
TEST(ShopScriptTest, TheTourScriptRunsHeadlessAndDrawsEachSection) {
  test::TempDir dir;
  const fs::path script = fs::path(dragon_test::kSourceDir).parent_path() / "tools" / "ui_scripts" / "shop_tour.txt";
  ASSERT_TRUE(fs::exists(script));
  ASSERT_EQ(test::FirstLaunch(dir.path()), 0) << test::ReadFile(dir / "first_err");
  const std::string cmd = "cd " + Quote(dir.path()) + " && " + Quote(DRAGON_GAME_EXE) +
                          " --headless --frames 6000 --log-level error --user-dir user --ui-script " + Quote(script) +
                          " > out 2> err; echo $? > rc";
  std::system(("( " + cmd + " )").c_str());
  EXPECT_EQ(std::atoi(test::ReadFile(dir / "rc").c_str()), 0) << test::ReadFile(dir / "err");
  EXPECT_EQ(test::ReadFile(dir / "err"), "") << "no error line";
  std::error_code ec;
  for (const char* shot : {"shop_weapon_chest.png", "chest_table_lv3.png", "shop_chest_daily.png", "shop_daily_coin.png"})
    EXPECT_GT(fs::file_size(dir / "shots" / shot, ec), 10000u) << shot;
}

}  // namespace
