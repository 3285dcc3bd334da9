#include "engine/storage/UserDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include <SDL.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

using test::TempDir;

// Sets or unsets one environment variable and puts the old value back afterwards.
class EnvVar {
public:
  EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

private:
  const char* name_;
  std::optional<std::string> old_;
};

using Opt = std::optional<std::string>;

TEST(UserDirTest, ResolvePicksFirstAvailableSource) {
  TempDir tmp;
  const std::string t = tmp.path().string();
  struct Case {
    const char* name;
    std::string flag;
    Opt dragonEnv, xdg, home;
    fs::path want;
  };
  const Case cases[] = {
      {"flag beats everything", t + "/标志", t + "/环境", t + "/xdg", t + "/home",
       tmp.path() / "标志"},
      {"env beats xdg", "", t + "/环境", t + "/xdg", t + "/home", tmp.path() / "环境"},
      {"empty env is ignored", "", "", t + "/xdg", t + "/home", tmp.path() / "xdg" / "dragon"},
      {"xdg beats home", "", std::nullopt, t + "/xdg", t + "/home",
       tmp.path() / "xdg" / "dragon"},
      {"relative xdg is ignored", "", std::nullopt, "relative/xdg", t + "/home",
       tmp.path() / "home" / ".local" / "share" / "dragon"},
      {"empty xdg is ignored", "", std::nullopt, "", t + "/home",
       tmp.path() / "home" / ".local" / "share" / "dragon"},
      {"home when nothing else", "", std::nullopt, std::nullopt, t + "/home",
       tmp.path() / "home" / ".local" / "share" / "dragon"},
  };
  for (const Case& c : cases) {
    EnvVar dragon("DRAGON_USER_DIR", c.dragonEnv);
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    const fs::path got = UserDir::Resolve(c.flag);
    EXPECT_EQ(got, c.want) << c.name;
    EXPECT_TRUE(fs::is_directory(c.want)) << c.name;
  }
}

TEST(UserDirTest, RelativeFlagBecomesAbsoluteUnderWorkingDirectory) {
  TempDir tmp;
  const fs::path oldCwd = fs::current_path();
  fs::current_path(tmp.path());
  const fs::path got = UserDir::Resolve("存档/玩家");
  fs::current_path(oldCwd);
  EXPECT_TRUE(got.is_absolute()) << got;
  EXPECT_TRUE(fs::is_directory(tmp.path() / "存档" / "玩家"));
  EXPECT_TRUE(fs::equivalent(got, tmp.path() / "存档" / "玩家"));
}

TEST(UserDirTest, FallsBackToSdlPrefPath) {
  // Without HOME and an absolute XDG_DATA_HOME only SDL is left; SDL itself accepts a relative
  // XDG_DATA_HOME, which keeps this test inside its temp directory.
  TempDir tmp;
  const fs::path oldCwd = fs::current_path();
  fs::current_path(tmp.path());
  EnvVar dragon("DRAGON_USER_DIR", std::nullopt);
  EnvVar xdg("XDG_DATA_HOME", "sdl数据");
  EnvVar home("HOME", std::nullopt);
  char* raw = SDL_GetPrefPath("dragon", "dragon");
  const fs::path got = UserDir::Resolve("");
  fs::current_path(oldCwd);
  ASSERT_NE(raw, nullptr) << SDL_GetError();
  const fs::path sdl = fs::absolute(tmp.path() / raw);
  SDL_free(raw);
  EXPECT_TRUE(got.is_absolute()) << got;
  EXPECT_TRUE(got.has_filename()) << "no trailing separator: " << got;
  ASSERT_TRUE(fs::is_directory(got)) << got;
  EXPECT_TRUE(fs::equivalent(got, sdl)) << got << " vs " << sdl;
}

TEST(UserDirTest, NoLocationAtAllGivesEmptyPathAndError) {
  EnvVar dragon("DRAGON_USER_DIR", std::nullopt);
  EnvVar xdg("XDG_DATA_HOME", std::nullopt);
  EnvVar home("HOME", std::nullopt);
  LogCapture capture;
  Log::SetStderr(false);
  const fs::path got = UserDir::Resolve("");
  Log::SetStderr(true);
  EXPECT_TRUE(got.empty()) << got;
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].first, LogLevel::Error);
}

TEST(UserDirTest, UncreatableDirectoryGivesEmptyPathAndError) {
  TempDir tmp;
  std::ofstream(tmp.path() / "文件") << "x";
  for (const fs::path& want : {tmp.path() / "文件", tmp.path() / "文件" / "子目录"}) {
    LogCapture capture;
    Log::SetStderr(false);
    const fs::path got = UserDir::Resolve(want.string());
    Log::SetStderr(true);
    EXPECT_TRUE(got.empty()) << want << " gave " << got;
    EXPECT_TRUE(capture.ContainsSubstring(want.string())) << want;
  }
}

TEST(UserDirTest, SetThenGetHoldsTheRunDirectory) {
  const fs::path before = UserDir::Get();
  UserDir::Set({});
  EXPECT_TRUE(UserDir::Get().empty());
  UserDir::Set("/tmp/龙/用户");
  EXPECT_EQ(UserDir::Get(), fs::path("/tmp/龙/用户"));
  UserDir::Set(before);
}

}  // namespace
}  // namespace eng
