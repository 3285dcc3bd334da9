#include "tests/weapons/support/FamilyRun.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/json/Json.h"
#include "tests/support/EngineFixture.h"

namespace test {
namespace {

std::string Quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

struct RunResult {
  int status = -1;
  std::string out, err, events;
};

RunResult Battle(const TempDir& dir, const std::string& name, const std::string& args) {
  const auto out = dir / (name + ".out"), err = dir / (name + ".err"), events = dir / (name + ".jsonl");
  const std::string cmd = Quote(DRAGON_GAME_EXE) + " " + args + " --headless --log-level error --user-dir " +
                          Quote(dir / (name + "-user")) + " --event-log " + Quote(events) + " > " + Quote(out) +
                          " 2> " + Quote(err);
  const int rc = std::system(cmd.c_str());
  RunResult r;
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  r.events = ReadFile(events);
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

}  // namespace

void PlayWeaponFamily(const WeaponFamily& f, const std::set<std::string>& allowed) {
  TempDir dir;
  // The same level with the starting pistol alone: the errors of the boot
  // and the level that every run logs.
  const RunResult base = Battle(dir, "base", kRun);
  ASSERT_EQ(base.status, 0) << base.err;
  const RunResult r =
      Battle(dir, f.name, std::string(kRun) + " --weapons " + std::to_string(f.weapon) + " --learn " + f.learn);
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
  std::set<std::string> known = Errors(base.err);
  known.insert(allowed.begin(), allowed.end());
  for (const std::string& e : Errors(r.err)) EXPECT_TRUE(known.count(e)) << "new error: " << e;
}

}  // namespace test
