/*
 * Checks how a build entry is picked by index, how its paths become content server addresses,
 * which names may go into those addresses, and how the configuration is read from JSON. Lookups
 * and parsing work on local objects, while address resolution depends on the process-wide server
 * settings, so the order of the Set calls in that test matters.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/net/ServerConfig.h"
#include "startup/build_config/GameConfig.h"
#include "startup/build_config/内容地址.h"
#include "tests/startup/support/ContentTest.h"

namespace {

using 启动::GameConfig;
using 启动::MiniGameConfig;

class GameConfigTest : public test::ContentTest {};

TEST_F(GameConfigTest, TheBuildEntryIsChosenByIndex) {
  GameConfig c;
  // With two entries the valid indexes are 0 and 1, so 2 is the first one past the end.
  c.AllMiniGame = {{"k0", "a0", "ad0", "p0", "u0", "/AB", ""}, {"k1", "a1", "ad1", "p1", "u1", "", ""}};
  struct Case {
    int index;
    const char* key;
  };
  const Case cases[] = {{0, "k0"}, {1, "k1"}, {2, nullptr}, {-1, nullptr}, {99, nullptr}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    c.Index = k.index;
    // A new capture per case, so the line count starts from zero.
    eng::LogCapture cap;
    if (k.key) {
      EXPECT_EQ(c.GetKey(), k.key);
      EXPECT_EQ(c.GetAdId(), std::string("ad") + std::to_string(k.index));
      EXPECT_EQ(c.UmengId(), std::string("u") + std::to_string(k.index));
      ASSERT_NE(c.GetConfig(), nullptr);
      EXPECT_TRUE(cap.Lines().empty());
    } else {
      EXPECT_EQ(c.GetKey(), "");
      EXPECT_EQ(c.GetAdId(), "");
      EXPECT_EQ(c.UmengId(), "");
      EXPECT_EQ(c.GetConfig(), nullptr);
      // One line for each of the four lookups above; a bad index gives empty values and a log line
      // rather than a crash.
      EXPECT_EQ(cap.Lines().size(), 4u);
      EXPECT_TRUE(cap.Contains("没有配置齐全"));
    }
  }
}

TEST_F(GameConfigTest, TheShippedConfigurationHasAnEntryAndNoAddressOfItsOwn) {
  const GameConfig& c = GameConfig::Current();
  ASSERT_NE(c.GetConfig(), nullptr);
  EXPECT_FALSE(c.GetKey().empty());
  // Addresses are paths on the configured content server, never hosts.
  EXPECT_TRUE(c.GetConfig()->ABPath.starts_with("/"));
  EXPECT_EQ(c.GetConfig()->ABPath.find("://"), std::string::npos);
  EXPECT_EQ(c.GetConfig()->Url.find("://"), std::string::npos);
}

TEST_F(GameConfigTest, AddressesComeFromTheContentServerOrTheirOwnOverride) {
  using 启动::内容地址;
  EXPECT_EQ(内容地址::解析("/AB", 内容地址::kDataServer), std::nullopt) << "no content server configured";
  // A full address needs no configured server, and its trailing slash is dropped.
  EXPECT_EQ(内容地址::解析("https://cdn.example/x/", 内容地址::kDataServer), "https://cdn.example/x");
  eng::ServerConfig::Set("content", "http://127.0.0.1:9/");
  EXPECT_EQ(内容地址::基址(), "http://127.0.0.1:9");
  EXPECT_EQ(内容地址::解析("/AB", 内容地址::kDataServer), "http://127.0.0.1:9/AB");
  // Without a leading slash the text is not joined to the server address.
  EXPECT_EQ(内容地址::解析("AB", 内容地址::kDataServer), std::nullopt) << "neither a path nor an address";
  eng::ServerConfig::Set("content_data", "http://127.0.0.1:10/bundles");
  // The override replaces the whole address: "/AB" is not appended to it.
  EXPECT_EQ(内容地址::解析("/AB", 内容地址::kDataServer), "http://127.0.0.1:10/bundles");
}

TEST_F(GameConfigTest, NamesAreEncodedAndOnlySafeBundleNamesAreUsable) {
  using 启动::内容地址;
  EXPECT_EQ(内容地址::编码("a_b-1.x~"), "a_b-1.x~");
  // Dots stay as they are, so encoding alone does not remove a "..". The bundle name check below
  // refuses such names.
  EXPECT_EQ(内容地址::编码("../x?y#z"), "..%2Fx%3Fy%23z");
  EXPECT_EQ(内容地址::编码("汉"), "%E6%B1%89");
  // StreamingAssets passes in spite of its capitals, while "Hero" below is refused.
  for (const char* good : {"bg_chapter1", "a.b-c_9", "StreamingAssets"}) EXPECT_TRUE(内容地址::可用包名(good)) << good;
  for (const char* bad : {"", ".", "..", "a..b", "../x", "a/b", "a\\b", "Hero", "汉字", "a b", "a%2f", "a?b"})
    EXPECT_FALSE(内容地址::可用包名(bad)) << bad;
  EXPECT_FALSE(内容地址::可用包名(std::string(129, 'a')));
}

TEST_F(GameConfigTest, ConfigurationReadsFromItsJson) {
  std::string why;
  auto c = GameConfig::FromJson(eng::ParseJson(R"({"Index": 1, "AllMiniGame": [{"Key": "a"}, {"Key": "b", "ABPath": "/x"}]})")
                                    .value(),
                                why);
  ASSERT_TRUE(c) << why;
  EXPECT_EQ(c->GetKey(), "b");
  EXPECT_EQ(c->GetConfig()->ABPath, "/x");
  // A field of the wrong type and a root that is not an object both give an empty result instead
  // of defaults.
  EXPECT_FALSE(GameConfig::FromJson(eng::ParseJson(R"({"Index": "one"})").value(), why));
  EXPECT_FALSE(GameConfig::FromJson(eng::ParseJson(R"([1])").value(), why));
}

}  // namespace
