#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "engine/json/Json.h"
#include "engine/storage/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FirstLaunch.h"
#include "tools/game_server/GameServer.h"
#include "tools/rank_server/RankServer.h"

// The game as a tester drives it with the UI script, against the stand-in
// servers on loopback ports: a returning player (past the first launch)
// whose stored record the test prepares.
namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

class 开发菜单脚本Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_GT(game_.Start(0), 0);
    ASSERT_GT(rank_.Start(0), 0);
  }
  void TearDown() override {
    game_.Stop();
    rank_.Stop();
  }
  // A record past its first launch in its own folder, with that open id
  // and every dungeon's normal difficulty cleared.
  fs::path Player(const std::string& name, const std::string& openId) {
    const fs::path dir = tmp_ / name;
    fs::create_directories(dir);
    EXPECT_EQ(test::FirstLaunch(dir), 0);
    eng::SettingsStore store;
    EXPECT_TRUE(store.Open(dir / "user" / "settings.db"));
    auto j = eng::ParseJson(store.GetString("UserHc"));
    EXPECT_TRUE(j && j->is_object());
    if (!j) return dir;
    (*j)["唯一ID"] = openId;
    for (int key : {10000, 20000, 30000, 40000}) (*j)["Finish"].push_back(eng::Json{{"t1", key}, {"t2", 100}});
    store.SetString("UserHc", eng::DumpJson(*j));
    store.Close();
    return dir;
  }
  // The shell line that runs the steps there; read its outcome with Result.
  std::string Command(const fs::path& dir, const std::string& steps) {
    std::ofstream(dir / "steps.txt", std::ios::binary | std::ios::trunc) << steps;
    return "cd " + Quote(dir) + " && env -u DRAGON_SERVER_CONTENT DRAGON_SERVER_GAME=" + game_.BaseUrl() +
           " DRAGON_SERVER_REPORT=" + rank_.BaseUrl() + " " + Quote(DRAGON_GAME_EXE) +
           " --headless --frames 2000000 --log-level error --user-dir user --ui-script steps.txt > out 2> err";
  }
  static std::string Result(const fs::path& dir) {
    std::istringstream lines(test::ReadFile(dir / "out"));
    std::string line, last;
    while (std::getline(lines, line))
      if (!line.empty()) last = line;
    auto j = eng::ParseJson(last);
    return j && j->contains("result") ? (*j)["result"].get<std::string>() + " " + test::ReadFile(dir / "err") : last;
  }
  // The stored player record after the run.
  static eng::Json Record(const fs::path& dir) {
    eng::SettingsStore store;
    if (!store.Open(dir / "user" / "settings.db")) return {};
    auto j = eng::ParseJson(store.GetString("UserHc"));
    return j ? *j : eng::Json{};
  }
  // A keyed pair list's value ({t1, t2} entries).
  static int Pair(const eng::Json& list, const eng::Json& key) {
    if (!list.is_array()) return 0;
    for (const auto& e : list)
      if (e.value("t1", eng::Json()) == key) return e.value("t2", 0);
    return 0;
  }

  test::TempDir tmp_;
  standin::GameServer game_;
  standin::RankServer rank_;
};

// The settings window's white-list control, then K: the menu opens for a
// listed player (and its buttons work), and stays shut for a plain one.
TEST_F(开发菜单脚本Test, TheWhiteListThenKOpensTheMenuOnlyForAListedPlayer) {
  rank_.AddWhite("qarn", "dev-player");
  const fs::path listed = Player("listed", "dev-player");
  const fs::path plain = Player("plain", "plain-player");
  const std::string check =
      "wait-scene 主界面\n"
      "open 设置界面\n"
      "wait-for 设置界面//CheckWhith\n"
      "wait-real 0.6s\n"  // the window's opening
      "click 设置界面//CheckWhith\n"
      "wait-real 1.5s\n"
      "key k\n"
      "wait 2\n";
  const std::string a = Command(listed, check +
                                            "expect-devmenu open\n"
                                            "devmenu-press 资源作弊|+1000W\n"
                                            "key k\n"
                                            "wait 2\n"
                                            "expect-devmenu closed\n");
  const std::string b = Command(plain, check + "expect-devmenu closed\nkey F1\nwait 2\nexpect-devmenu closed\n");
  std::system(("( " + a + " ) & ( " + b + " ) & wait").c_str());
  EXPECT_EQ(Result(listed), "ok ");
  EXPECT_EQ(Result(plain), "ok ");
  EXPECT_GE(Pair(Record(listed)["D"], static_cast<int>(货币枚举::金币)), 10000000) << "the menu's button paid";
  EXPECT_LT(Pair(Record(plain)["D"], static_cast<int>(货币枚举::金币)), 10000000);
}

// A sweep by ad of the challenge screen's first card (the last row, on
// top): paid and counted once.
TEST_F(开发菜单脚本Test, AScriptedSweepIsPaidAndCountedOnce) {
  const fs::path dir = Player("sweep", "sweeper");
  const int gold = Pair(Record(dir)["D"], static_cast<int>(货币枚举::金币));
  std::system(("( " + Command(dir,
                              "wait-scene 主界面\n"
                              "open 挑战界面\n"
                              "wait-real 1s\n"
                              // The last row's card is on top, out of view at the start: up
                              // to the top, then a little back to its buttons.
                              "drag 挑战界面//主体/列表 0 -3000\n"
                              "wait-real 0.5s\n"
                              "drag 挑战界面//主体/列表 0 60\n"
                              "wait-real 1s\n"
                              "wait-for 挑战界面//挑战Content/Comp挑战//正常扫荡\n"
                              "click 挑战界面//挑战Content/Comp挑战//正常扫荡\n"
                              "wait-for 奖励弹窗 5s\n"
                              "wait-real 0.5s\n") +
               " )")
                  .c_str());
  ASSERT_EQ(Result(dir), "ok ");
  const eng::Json rec = Record(dir);
  int swept = 0, paid = 0;
  // The dungeons' rows: id and gold of each sweep.
  for (const auto& [id, coins] : std::vector<std::pair<int, int>>{{1, 2000}, {2, 3000}, {3, 5000}, {4, 4000}}) {
    const int n = Pair(rec["当日广告数量"], "挑战次数视频" + std::to_string(id));
    swept += n;
    paid += n * coins;
    EXPECT_EQ(Pair(rec["当日广告数量"], "挑战次数" + std::to_string(id)), 0) << "a sweep is no try";
  }
  EXPECT_EQ(swept, 1);
  EXPECT_EQ(Pair(rec["D"], static_cast<int>(货币枚举::金币)), gold + paid);
}

}  // namespace
