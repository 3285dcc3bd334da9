#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/app/support/RunnerLog.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LongRun.h"

// The levels that do not start the ordinary way, each played headless by
// the runner to its end: the first run's tutorial, one level of each
// dungeon kind and the dung-beetle mode. The hero carries the pistol, the
// chests' panels take their first candidate, the defeat window revives
// while it may; every run ends in the settlement without an unexpected
// error line.
namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// 20 minutes of game time at most.
constexpr int kFrameLimit = 72000;

struct Played {
  int status = -1;
  std::string err;
  eng::Json result;
  std::vector<eng::Json> events;

  // The events of a type (and, when given, a "what"/"step" value).
  std::vector<eng::Json> Of(const std::string& type, const std::string& key = "", const std::string& value = "") const {
    std::vector<eng::Json> out;
    for (const auto& e : events)
      if (e.value("type", "") == type && (key.empty() || e.value(key, "") == value)) out.push_back(e);
    return out;
  }
  // The frame of the first tutorial event of the step; -1 when none.
  long TutorialFrame(const std::string& step) const {
    for (const auto& e : Of("tutorial", "step", step)) return e.value("frame", -1L);
    return -1;
  }
};

Played Play(const test::TempDir& dir, int level) {
  const std::string name = std::to_string(level);
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " --battle " + name + " --seed 3 --frames " +
                          std::to_string(kFrameLimit) +
                          // --weapons would equip a pistol beside the dungeon hero's
                          // own weapon, so dungeons run with their own deployment.
                          (level < 10000 ? " --weapons 1000" : "") +
                          " --affix-policy first --defeat-policy revive --headless --log-level error" +
                          " --user-dir " + Quote(dir / "user") + " --event-log " + Quote(dir / "events.jsonl") + " > " +
                          Quote(dir / "out") + " 2> " + Quote(dir / "err");
  const int rc = std::system(cmd.c_str());
  Played r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.err = test::ReadFile(dir / "err");
  std::istringstream out(test::ReadFile(dir / "out"));
  std::string line;
  while (std::getline(out, line))
    if (!line.empty() && line[0] == '{')
      if (auto j = eng::ParseJson(line)) r.result = *j;
  std::istringstream events(test::ReadFile(dir / "events.jsonl"));
  while (std::getline(events, line))
    if (auto j = eng::ParseJson(line)) r.events.push_back(*j);
  return r;
}

// The tutorial: every dialogue and event in its order and at its time; the
// rescue at the hero's first hurt teaches the flying sword, which the
// weapon factory builds.
void CheckTutorial(const Played& r) {
  const std::vector<std::string> opening = {"start", "步骤二", "步骤三", "出龙", "加速", "步骤五", "开枪"};
  long last = -1;
  for (const std::string& step : opening) {
    const long f = r.TutorialFrame(step);
    EXPECT_GE(f, last) << step;
    last = f;
  }
  // The runner reads a dialogue for 2 s and taps it away (press and release
  // take a frame each), so 122 frames pass from one to the next. The speed
  // burst starts with the dragon's entrance; the system's next dialogue comes
  // 210 frames after the entrance, and the hero fires once it is tapped
  // away (time stands still while it shows).
  EXPECT_EQ(r.TutorialFrame("步骤三") - r.TutorialFrame("步骤二"), 122);
  EXPECT_EQ(r.TutorialFrame("出龙") - r.TutorialFrame("步骤三"), 122);
  EXPECT_LE(r.TutorialFrame("加速") - r.TutorialFrame("出龙"), 2);
  EXPECT_EQ(r.TutorialFrame("步骤五") - r.TutorialFrame("出龙"), 210);
  EXPECT_EQ(r.TutorialFrame("开枪") - r.TutorialFrame("步骤五"), 122);
  // Those taps went to the dialogue boxes of the overlay, and the rescue's
  // dialogue was closed by its flying-sword button a second after it showed.
  std::vector<std::string> pressed;
  for (const auto& p : r.Of("press", "window", "引导界面")) pressed.push_back(p.value("button", ""));
  EXPECT_EQ(pressed, (std::vector<std::string>{"系统对话框", "保安对话框", "系统对话框", "使用轩辕剑按钮"}));
  EXPECT_EQ(r.TutorialFrame("轩辕剑关闭") - r.TutorialFrame("轩辕剑"), 62);
  EXPECT_EQ(r.Of("tutorial", "step", "加速").size(), 1u) << "one burst";
  // No shot before the hero was let fire.
  for (const auto& s : r.Of("shot")) EXPECT_GE(s.value("frame", 0L), r.TutorialFrame("开枪"));
  // The tutorial dragon reaches the hero, which it pushes back: the
  // tutorial is done; the first hurt brings the rescue, once.
  ASSERT_FALSE(r.Of("hero_hit").empty());
  EXPECT_GE(r.TutorialFrame("完成"), r.Of("hero_hit").front().value("frame", 0L));
  EXPECT_EQ(r.Of("tutorial", "step", "轩辕剑").size(), 1u) << "one rescue";
  int sword = 0, blade = 0;
  for (const auto& a : r.Of("affix"))
    if (a.contains("weapon") && a.value("learned", false)) {
      sword += a.value("id", 0) == 200000;
      blade += a.value("id", 0) == 200001;
    }
  EXPECT_EQ(sword, 1);
  EXPECT_EQ(blade, 2);
  EXPECT_EQ(r.err.find("没注册武器"), std::string::npos);
}

// A dungeon ends in the dungeon settlement and keeps its record by its id.
void CheckDungeon(const Played& r) { EXPECT_EQ(r.result["record"]["level_key"], r.result["level"]); }

// The beetles: the first at once, then one every 8 s while a lane is free,
// each on its position's path and lane.
void CheckBeetles(const Played& r) {
  CheckDungeon(r);
  const std::vector<eng::Json> spawns = r.Of("spawn", "what", "beetle");
  ASSERT_GE(spawns.size(), 2u);
  const long intro = r.Of("panel", "what", "intro").front().value("frame", 0L);
  EXPECT_LE(spawns.front().value("frame", 0L) - intro, 2);
  for (const auto& s : spawns) {
    const int p = s.value("position", 0);
    EXPECT_TRUE(p >= 1 && p <= 8) << p;
    EXPECT_EQ(s.value("lane", -1), p % 4);
    EXPECT_EQ(s.value("path", ""), "path/Skl" + std::to_string(p));
  }
  // The revive offer stands the game still: its frames are no game time.
  std::vector<std::pair<long, long>> still;
  for (const auto& w : r.Of("window", "name", "失败界面")) {
    if (w.value("what", "") == "open") still.push_back({w.value("frame", 0L), -1});
    if (w.value("what", "") == "close" && !still.empty()) still.back().second = w.value("frame", 0L);
  }
  auto stillBetween = [&still](long a, long b) {
    long n = 0;
    for (auto [open, close] : still)
      if (close >= 0) n += std::max(0L, std::min(b, close) - std::max(a, open));
    return n;
  };
  // The timer restarts whether or not a lane was free: spawns lie whole
  // periods apart (a frame or two of drift from adding up frame times).
  for (size_t k = 1; k < spawns.size(); ++k) {
    const long a = spawns[k - 1].value("frame", 0L), b = spawns[k].value("frame", 0L);
    const long d = b - a - stillBetween(a, b);
    const long periods = (d + 240) / 480;
    EXPECT_GE(periods, 1) << d;
    EXPECT_LE(std::labs(d - periods * 480), 3) << d;
  }
}

struct Level {
  int id;
  const char* name;
  void (*check)(const Played&);
};

const Level kLevels[] = {
    {0, "Tutorial", CheckTutorial},         {10000, "FirstDungeon", CheckDungeon},
    {20000, "SecondDungeon", CheckDungeon}, {30000, "TwinDragonTrial", CheckDungeon},
    {40000, "DungBeetles", CheckBeetles},
};

// One run a level, so they go side by side within the per-test time limit.
class SpecialLevelsRunTest : public testing::TestWithParam<Level> {};

TEST_P(SpecialLevelsRunTest, RunsHeadlessToTheSettlementWithoutUnexpectedErrors) {
  DRAGON_LONG_RUN();
  const Level& level = GetParam();
  test::TempDir dir;
  const Played r = Play(dir, level.id);
  ASSERT_FALSE(r.result.is_null()) << r.err;
  const std::string result = r.result["result"];
  ASSERT_TRUE(result == "win" || result == "loss") << result;
  EXPECT_LT(r.result["frames"].get<int>(), kFrameLimit);
  EXPECT_EQ(r.status, result == "loss" ? 3 : 0);
  EXPECT_EQ(test::UnexpectedRunnerErrors(r.err), std::vector<std::string>{});
  const auto settled = r.Of("panel", "what", "settlement");
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled.front().value("won", false), result == "win");
  level.check(r);
}

INSTANTIATE_TEST_SUITE_P(Levels, SpecialLevelsRunTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<Level>& info) { return std::string(info.param.name); });

}  // namespace
