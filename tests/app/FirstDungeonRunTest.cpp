#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LongRun.h"

// The first dungeon played whole through the headless runner: its chests
// open no panel but send the dragon's good bullet down, and the hero takes
// the choice that glides onto it.
namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(FirstDungeonRunTest, TheFirstDungeonEndsWithItsChestsGoodBulletsTaken) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  // The dungeon pistol alone never breaks a chest carriage before the
  // fast dragon arrives; the pistol with its affixes does.
  const std::string learn = "100000,100003,100003,100003,100003,100004,100005,100008,100002,100002";
  const int learned = 10;
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " --battle 10000 --seed 3 --frames 72000 --learn " + learn +
                          " --affix-policy first --defeat-policy revive --headless --log-level error --user-dir " +
                          Quote(dir / "user") + " --event-log " + Quote(dir / "events.jsonl") + " > " +
                          Quote(dir / "out.json") + " 2> " + Quote(dir / "err.txt");
  const int status = std::system(cmd.c_str());
  const std::string err = test::ReadFile(dir / "err.txt");
  const std::string events = test::ReadFile(dir / "events.jsonl");
  auto parsed = eng::ParseJson(test::ReadFile(dir / "out.json"));
  ASSERT_TRUE(parsed) << err;
  const eng::Json& result = *parsed;
  const std::string outcome = result["result"];
  ASSERT_TRUE(outcome == "win" || outcome == "loss") << outcome;
  EXPECT_EQ(WEXITSTATUS(status), outcome == "loss" ? 3 : 0);
  EXPECT_EQ(test::UnexpectedRunnerErrors(err), std::vector<std::string>{});
  EXPECT_NE(events.find("\"type\":\"end\",\"result\":\"" + outcome + "\""), std::string::npos);
  // No panel ever opens; every chest fired the good bullet.
  EXPECT_EQ(result["panels"].get<int>(), 0);
  EXPECT_EQ(Count(events, "\"what\":\"dungeon chest\""), Count(events, "\"weapon\":\"副本好子弹\""));
  EXPECT_GT(Count(events, "\"weapon\":\"副本好子弹\""), 0u);
  EXPECT_EQ(Count(events, "\"weapon\":\"副本好子弹\",\"resource\":\"武器/龙/龙的好子弹\",\"reused\":false"), 1u)
      << "made once, fired again on every chest";
  // The hero learned choices of the dungeon pistol beyond the command line's
  // (each of those is recorded by the battle and by the hero).
  const size_t taken = Count(events, "\"type\":\"affix\"") - 2 * learned;
  EXPECT_GT(taken, 0u);
  EXPECT_EQ(Count(events, "\"weapon\":50,\"learned\":true"), taken);
}

}  // namespace
