#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LongRun.h"

// The first level as a new player meets it: a fresh record, the starting
// pistol alone, the defeat window reviving while it may.
namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct Played {
  int status = -1;
  std::string err;
  eng::Json result;
};

// Ten minutes of game time at most: a won first level takes far less.
constexpr int kFrameLimit = 36000;

Played Play(const test::TempDir& dir, const std::string& name, const std::string& policies) {
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " --battle 1010 --seed 3 --frames " + std::to_string(kFrameLimit) +
                          " " + policies + " --defeat-policy revive --headless --log-level error --user-dir " +
                          Quote(dir / (name + "-user")) + " > " + Quote(dir / (name + ".out")) + " 2> " +
                          Quote(dir / (name + ".err"));
  const int rc = std::system(cmd.c_str());
  Played p;
  p.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  p.err = test::ReadFile(dir / (name + ".err"));
  if (auto j = eng::ParseJson(test::ReadFile(dir / (name + ".out")))) p.result = *j;
  return p;
}

TEST(FirstLevelBalanceTest, AFreshRecordWinsTheFirstLevelByPlayingItAndLosesItByDoingNothing) {
  DRAGON_LONG_RUN();
  test::TempDir dir;
  // Dragging the hero under the dragons and taking the chests' first cards.
  Played played = Play(dir, "follow", "--hero-policy follow --affix-policy first");
  ASSERT_FALSE(played.result.is_null()) << played.err;
  EXPECT_EQ(played.result["result"], "win");
  EXPECT_EQ(played.status, 0);
  EXPECT_EQ(test::UnexpectedRunnerErrors(played.err), std::vector<std::string>{});
  // Won neither in a moment nor after a long grind: 20 s to 4 min at 60 frames a second.
  const int frames = played.result["frames"].get<int>();
  EXPECT_GT(frames, 20 * 60);
  EXPECT_LT(frames, 4 * 60 * 60);

  // Standing still and closing every card unchosen the pistol alone does
  // not bring the dragon down.
  Played idle = Play(dir, "idle", "--affix-policy none");
  ASSERT_FALSE(idle.result.is_null()) << idle.err;
  EXPECT_EQ(idle.result["result"], "loss");
  EXPECT_EQ(idle.status, 3);
  EXPECT_LT(idle.result["progress"].get<int>(), 100);
}

}  // namespace
