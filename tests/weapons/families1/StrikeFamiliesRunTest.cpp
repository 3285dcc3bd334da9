#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LongRun.h"

namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Errors the families or the bases they stand on log when a weapon goes wrong.
const char* const kFamilyErrors[] = {"由最长时间删除", "=null return", "错误的子弹加载", "错误的层级",
                                     "速度=0",         "不正确mydata", "Exit报错"};

// A headless run of a level with one weapon deployed and every affix of its
// family learned runs to its end, fires, and logs none of those errors.
struct StrikeCase {
  int weapon;
  const char* learn;
};

const StrikeCase kStrikeCases[] = {
    {35000, "3500005,3500006,3500007,3500008,3500009,3500010,3500012"},
    {19000, "1900002,1900004,1900006,1900008,1900009,1900010"},
    {54, "5400"},
    {36000, "3600008,3600009"},
    {34000, "3400004,3400005,3400006,3400007,3400008"},
    {6000, "600003,600004,600005,600006,600007,600008"},
    {30000, "3000006,3000007,3000008"},
};

// One run a weapon, so the runs go side by side and each keeps well inside
// the per-test time limit of the slower builds.
class StrikeFamiliesRunTest : public testing::TestWithParam<StrikeCase> {};

TEST_P(StrikeFamiliesRunTest, EachWeaponWithEveryAffixLearnedRunsHeadlessToItsEnd) {
  DRAGON_LONG_RUN();
  const StrikeCase& c = GetParam();
  test::TempDir dir;
  {
    const std::string name = std::to_string(c.weapon);
    const auto out = dir / (name + ".out"), err = dir / (name + ".err"), events = dir / (name + ".jsonl");
    const std::string cmd = Quote(DRAGON_GAME_EXE) + " --battle 1040 --headless --seed 5 --frames 900 --weapons " +
                            name + " --learn " + c.learn + " --log-level error --user-dir " +
                            Quote(dir / (name + "-user")) + " --event-log " + Quote(events) + " > " + Quote(out) +
                            " 2> " + Quote(err);
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc)) << name;
    const std::string text = test::ReadFile(out), log = test::ReadFile(err);
    // The result line is the last line of the output.
    std::string last, line;
    std::istringstream lines(text);
    while (std::getline(lines, line))
      if (!line.empty() && line[0] == '{') last = line;
    auto j = eng::ParseJson(last);
    ASSERT_TRUE(j) << name << ": " << text;
    // The dragons fire back, so a run may also end early in a loss (exit 3).
    if ((*j)["result"] == "loss") {
      EXPECT_EQ(WEXITSTATUS(rc), 3) << name;
      EXPECT_LE((*j)["frames"].get<int>(), 900) << name;
    } else {
      EXPECT_EQ(WEXITSTATUS(rc), 0) << name;
      EXPECT_EQ((*j)["frames"], 900) << name;
    }
    EXPECT_EQ((*j)["weapons"], eng::Json::array({c.weapon})) << name;
    EXPECT_GT((*j)["event_counts"].value("shot", 0), 0) << name;
    for (const char* e : kFamilyErrors) {
      EXPECT_EQ(text.find(e), std::string::npos) << name << " logged " << e;
      EXPECT_EQ(log.find(e), std::string::npos) << name << " logged " << e;
    }
    const std::string ev = test::ReadFile(events);
    EXPECT_NE(ev.find("\"type\":\"end\""), std::string::npos) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, StrikeFamiliesRunTest, testing::ValuesIn(kStrikeCases),
                         [](const testing::TestParamInfo<StrikeCase>& info) {
                           return "W" + std::to_string(info.param.weapon);
                         });

// The fire-tipped spear reaches the road with every part of its family: the
// spear (or the red spear), the sweep and the dragon spear each hit.
struct SpearCase {
  const char* learn;
  std::vector<std::string> parts;
};

class SpearPartsRunTest : public testing::TestWithParam<SpearCase> {};

TEST_P(SpearPartsRunTest, EachPartOfTheSpearHitsACarriage) {
  const SpearCase& c = GetParam();
  test::TempDir dir;
  const auto out = dir / "spear.out", events = dir / "spear.jsonl";
  const std::string cmd = Quote(DRAGON_GAME_EXE) +
                          " --battle 1040 --headless --seed 5 --frames 600 --weapons 30000 --learn " + c.learn +
                          " --log-level off --user-dir " + Quote(dir / "user") + " --event-log " + Quote(events) +
                          " > " + Quote(out) + " 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  std::map<std::string, int> by;
  std::istringstream lines(test::ReadFile(events));
  std::string line;
  while (std::getline(lines, line)) {
    auto j = eng::ParseJson(line);
    if (j && j->value("type", "") == "hit" && j->contains("by")) ++by[(*j)["by"].get<std::string>()];
  }
  for (const auto& part : c.parts) EXPECT_GT(by[part], 0) << c.learn << ": " << part << " never hit";
}

INSTANTIATE_TEST_SUITE_P(
    Spear, SpearPartsRunTest,
    testing::Values(SpearCase{"3000007,3000008",
                              {"武器/火尖枪/火尖枪", "武器/火尖枪/横扫火尖枪", "武器/火尖枪/枪出如龙火尖枪"}},
                    SpearCase{"3000006", {"武器/火尖枪/红色火尖枪"}}),
    [](const testing::TestParamInfo<SpearCase>& info) { return info.index == 0 ? "SweepAndDragon" : "Red"; });

}  // namespace

