#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

// A weapon family deployed headless with every affix its weapon reads.
struct Family {
  const char* name;
  int weapon;
  const char* learn;
};

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct RunResult {
  int status = -1;
  std::string out, err, events;
};

RunResult Battle(const test::TempDir& dir, const std::string& name, const std::string& args) {
  const auto out = dir / (name + ".out"), err = dir / (name + ".err"), events = dir / (name + ".jsonl");
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " " + args + " --headless --log-level error --user-dir " +
                          Quote(dir / (name + "-user")) + " --event-log " + Quote(events) + " > " + Quote(out) +
                          " 2> " + Quote(err);
  const int rc = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = test::ReadFile(out);
  r.err = test::ReadFile(err);
  r.events = test::ReadFile(events);
  return r;
}

// The error lines with their numbers blanked (a chest's roll differs by run).
std::set<std::string> Errors(const std::string& err) {
  std::set<std::string> out;
  std::istringstream in(err);
  std::string last;
  bool bundleMissed = false;
  for (std::string line; std::getline(in, line);) {
    // With no content server the art loader names each bundle it could not
    // fetch on the line after, and a lazily loaded skeleton then says it got
    // no data: a weapon's own art bundle missing offline is not a fault.
    const bool missingBundle = last == "[E] 下载失败: 没有配置内容服务器" && line.rfind("[E] ", 0) == 0 &&
                               line.find(' ', 4) == std::string::npos;
    last = line;
    if (missingBundle) {
      bundleMissed = true;
      continue;
    }
    if (bundleMissed && line == "[E] 骨骼数据资源未赋值 (SkeletonDataAsset)") continue;
    std::string s;
    for (char c : line)
      if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') s += c;
    out.insert(s);
  }
  return out;
}

constexpr const char* kRun = "--battle 1010 --seed 5 --frames 3600";

class ProjectileFamilyRunTest : public testing::TestWithParam<Family> {};

TEST_P(ProjectileFamilyRunTest, RunsAMinuteOfBattleWithEveryAffixAndLogsNoNewError) {
  const Family& f = GetParam();
  test::TempDir dir;
  // The same level with the starting pistol alone: the errors of the boot
  // and the level (no content server, no bundles) that every run logs.
  const RunResult base = Battle(dir, "base", kRun);
  ASSERT_EQ(base.status, 0) << base.err;
  const RunResult r = Battle(dir, f.name,
                       std::string(kRun) + " --weapons " + std::to_string(f.weapon) + " --learn " + f.learn);
  ASSERT_EQ(r.status, 0) << r.err;
  auto j = eng::ParseJson(r.out);
  ASSERT_TRUE(j) << r.out;
  // A minute of battle, or less when the level is won first.
  EXPECT_LE((*j)["frames"].get<int>(), 3600);
  const std::string result = (*j)["result"];
  EXPECT_TRUE(result == "running" || result == "win") << result;
  EXPECT_EQ((*j)["weapons"][0], f.weapon);
  // Every affix reached the weapon.
  std::istringstream ids(f.learn);
  for (std::string id; std::getline(ids, id, ',');)
    EXPECT_NE(r.events.find("\"id\":" + id + ",\"weapon\":" + std::to_string(f.weapon) + ",\"learned\":true"),
              std::string::npos)
        << id;
  // It fired.
  EXPECT_NE(r.events.find("\"type\":\"shot\",\"weapon\":" + std::to_string(f.weapon)), std::string::npos);
  const std::set<std::string> known = Errors(base.err);
  for (const std::string& e : Errors(r.err)) EXPECT_TRUE(known.count(e)) << "new error: " << e;
}

INSTANTIATE_TEST_SUITE_P(Families, ProjectileFamilyRunTest,
                         testing::Values(Family{"Stampede", 24000, "2400000,2400006,2400007,2400008"},
                                         Family{"PulseWave", 23000, "2300000,2300003,2300005,2300006,2300009"},
                                         Family{"DungeonPulse", 53, "5306"},
                                         Family{"XuanyuanSword", 2000, "200000,200001,200005,200009"},
                                         Family{"BlackTortoiseShield", 32000,
                                                "3200000,3200001,3200003,3200004,3200005,3200006,3200007,3200008"},
                                         Family{"BlackTortoisePestle", 25000, "2500000,2500005,2500008"},
                                         Family{"Tornado", 22000, "2200000,2200004,2200007,2200008,2200009,2200010"},
                                         Family{"YinYangSwords", 4000, "400000,400006,400007,400008,400009,400010"},
                                         Family{"ThunderAxe", 17000, "1700000,1700006,1700007,1700008,1700009"}),
                         [](const testing::TestParamInfo<Family>& i) { return std::string(i.param.name); });

}  // namespace
