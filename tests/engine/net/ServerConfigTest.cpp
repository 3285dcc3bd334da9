/*
 * Checks where ServerConfig takes a server address from: an override set in code comes first, then
 * an environment variable, then the JSON file. An unusable value gives nothing and, when it comes
 * from the file, a warning. Each test points the context's ServerConfig at a file in a temporary
 * folder. Environment variables belong to the process and not to the context, so the fixture
 * removes them itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/log/Log.h"
#include "engine/net/ServerConfig.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::ServerConfig;

class ServerConfigTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The file does not exist yet; a test that needs one writes it before its first Get.
    cfg().SetFile(dir / "servers.json");
  }
  void TearDown() override {
    // Left set, these would win over the file in later tests of the same process.
    for (const char* n : {"DRAGON_SERVER_TESTGAME", "DRAGON_SERVER_TEST_CDN"}) unsetenv(n);
    EngineTest::TearDown();
  }
  ServerConfig& cfg() { return ctx().Service<ServerConfig>(); }
  void WriteFile(const std::string& text) { std::ofstream(dir / "servers.json") << text; }

  test::TempDir dir;
};

TEST_F(ServerConfigTest, OverrideBeatsEnvironmentBeatsFile) {
  WriteFile(R"({"testgame": "http://file.example/", "test-cdn": "https://cdn.file.example/CDN/"})");
  EXPECT_EQ(ServerConfig::Get("testgame"), "http://file.example/");
  EXPECT_EQ(ServerConfig::Get("test-cdn"), "https://cdn.file.example/CDN/");

  setenv("DRAGON_SERVER_TESTGAME", "http://env.example/", 1);
  // EnvName turns "test-cdn" into DRAGON_SERVER_TEST_CDN: upper case, with the hyphen as an
  // underscore.
  setenv(ServerConfig::EnvName("test-cdn").c_str(), "http://env-cdn.example/", 1);
  EXPECT_EQ(ServerConfig::Get("testgame"), "http://env.example/");
  EXPECT_EQ(ServerConfig::Get("test-cdn"), "http://env-cdn.example/") << "DRAGON_SERVER_TEST_CDN";

  ServerConfig::Set("testgame", "http://flag.example/");
  EXPECT_EQ(ServerConfig::Get("testgame"), "http://flag.example/");
  cfg().ClearOverride("testgame");
  // Clearing the override uncovers the next source, the variable that is still set.
  EXPECT_EQ(ServerConfig::Get("testgame"), "http://env.example/");
}

TEST_F(ServerConfigTest, NothingConfiguredOrUnusableGivesNothing) {
  EXPECT_EQ(ServerConfig::Get("testgame"), std::nullopt) << "no file, no variable, no override";

  struct Case {
    const char* file;
    const char* warning;
  };
  const Case cases[] = {
      {R"({"testgame": "ftp://file.example/"})", "服务器地址无效"},
      {R"({"testgame": 42})", "is not a string"},
      {R"(["http://file.example/"])", "expected an object"},
      {R"({"testgame": )", "服务器配置文件无效"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(c.file);
    cfg().SetFile(dir / "servers.json");
    // Starts after SetFile, so the warning has to come from the Get call.
    eng::LogCapture log;
    EXPECT_EQ(ServerConfig::Get("testgame"), std::nullopt);
    EXPECT_TRUE(log.ContainsSubstring(c.warning));
  }
  // The file still holds the broken text of the last case, so it cannot supply an address either.
  ServerConfig::Set("testgame", "not an address");
  EXPECT_EQ(ServerConfig::Get("testgame"), std::nullopt);
}

TEST_F(ServerConfigTest, ValuesBelongToTheirContext) {
  ServerConfig::Set("testgame", "http://flag.example/");
  eng::Context::Reset();
  // Fetched again after the reset, because the old service went with its context. The new one is
  // given a path with no file, so only a surviving override could produce a value.
  ServerConfig& fresh = ctx().Service<ServerConfig>();
  fresh.SetFile(dir / "none.json");
  EXPECT_EQ(ServerConfig::Get("testgame"), std::nullopt);
}

}  // namespace
