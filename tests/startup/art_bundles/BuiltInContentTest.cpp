/*
 * Runs the art-bundle manager against up to three copies of one bundle and checks which copy a
 * load returns. The copies are told apart by picture width: 3 pixels for the built-in one, 5 for
 * the server's and 7 for one saved on the device. The built-in folder and any server address have
 * to be set before the manager is first asked for, because creating it starts the version
 * download. A load then goes through the manager, and the tests read the sprite, the bundle store,
 * the version record and the captured log to see what happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/net/WebClient.h"
#include "engine/render/Sprites.h"
#include "startup/art_bundles/Asset保存信息.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/build_config/内容地址.h"
#include "tests/engine/net/TestPng.h"
#include "tests/startup/support/ContentTest.h"

// The built-in content (the shipped data packed in the content server's
// layout) is the content address when no server is configured, and the
// art-bundle manager's fall-back when a configured server cannot give a
// bundle the device has no copy of.
namespace {

using 启动::AssetBundle管理器;
using eng::AssetType;

// A PNG w pixels wide as a string, the form the bundle entries take. It is built from a range, so
// zero bytes inside the image are kept.
std::string Png(int w) {
  auto b = test::MakePng(w, 2);
  return std::string(b.begin(), b.end());
}

// The logged lines of a level.
std::vector<std::string> At(const eng::LogCapture& cap, eng::LogLevel level) {
  std::vector<std::string> out;
  for (const auto& [l, text] : cap.Entries())
    if (l == level) out.push_back(text);
  return out;
}

// Counts lines, not occurrences: a line that holds the text twice still adds 1.
size_t Naming(const std::vector<std::string>& lines, const std::string& what) {
  size_t n = 0;
  for (const auto& l : lines) n += l.find(what) != std::string::npos ? 1 : 0;
  return n;
}

class BuiltInContentTest : public test::ContentTest {
 protected:
  // The folder is filled and set here, before a test body can create the manager. A test that
  // wants other content has to change it before its first Instance() call.
  void SetUp() override {
    ContentTest::SetUp();
    // The built-in copy: version 1, its picture 3 pixels wide.
    builtIn.Art("long_bailong", 1, {{"白龙0", AssetType::Sprite, Png(3)}});
    builtIn.Manifest({{"long_bailong", {}}});
    builtIn.Versions({{"long_bailong", 1}, {"StreamingAssets", 1}}, eng::Json::object());
    eng::Resources::SetContentDir(builtIn.root());
  }
  // Creates the manager and runs frames until the version table is in. The check is an EXPECT
  // because gtest's ASSERT macros cannot be used in a function that returns a value, so on a
  // timeout the caller still gets the pointer.
  AssetBundle管理器* Manager() {
    AssetBundle管理器* m = AssetBundle管理器::Instance();
    EXPECT_TRUE(RunUntil([&] { return m->服务端版本下载完成; }, 10));
    return m;
  }
  // Runs the load task to its end and gives the sprite, or null when no copy could be had. It asks
  // for the instance on each call, so it holds no pointer across a Restart().
  const eng::Sprite* Load(const std::string& bundle, const std::string& asset) {
    auto t = AssetBundle管理器::Instance()->AssetBundle加载<eng::Sprite>(bundle, asset);
    return Finish(t);
  }

  // Separate from the fixture's content folder, which is what Serve() offers, so the two can hold
  // different versions of the same bundle.
  test::ContentFolder builtIn;
};

TEST_F(BuiltInContentTest, WithNoServerTheBuiltInContentIsReadLikeADownload) {
  // Capturing starts before the manager exists, since the line about the missing server is logged
  // while it is being created.
  eng::LogCapture cap;
  AssetBundle管理器* m = Manager();
  EXPECT_EQ(m->服务端版本.at("long_bailong"), 1) << "the built-in version file";
  const eng::Sprite* s = Load("long_bailong", "白龙0");
  ASSERT_NE(s, nullptr);
  // The key is "AB/", the bundle name and the asset name, with no separator between the last two.
  EXPECT_EQ(s->key, "AB/long_bailong白龙0");
  EXPECT_EQ(s->size.x, 3.f);
  // Saved and recorded as a download is.
  EXPECT_TRUE(bundles().Exists(eng::BundleKind::Art, "long_bailong"));
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("long_bailong"), 1);
  EXPECT_EQ(At(cap, eng::LogLevel::Error), std::vector<std::string>{});
  EXPECT_EQ(Naming(At(cap, eng::LogLevel::Info), "没有配置内容服务器"), 1u) << "one info line at creation";
  EXPECT_EQ(Naming(At(cap, eng::LogLevel::Warning), "没有配置内容服务器"), 0u);

  // A bundle neither the built-in content nor a server has: one error line
  // naming it, however often it is asked for.
  cap.Clear();
  EXPECT_EQ(Load("hero_missing", "英雄"), nullptr);
  EXPECT_EQ(Load("hero_missing", "英雄"), nullptr);
  // Different letter case and a different asset, yet no second error: the error is counted per
  // bundle, with case ignored. Of the three requests the first gives the error and the other two
  // give the warnings counted below.
  EXPECT_EQ(Load("Hero_Missing", "别的"), nullptr);
  const auto errors = At(cap, eng::LogLevel::Error);
  EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_EQ(Naming(errors, "hero_missing"), 1u);
  EXPECT_GE(Naming(At(cap, eng::LogLevel::Warning), "hero_missing"), 2u) << "later requests are warnings";
}

TEST_F(BuiltInContentTest, WithNeitherServerNorBuiltInContentTheStartSaysSoOnce) {
  // Takes back the folder set in SetUp, and has to come before the manager is created.
  eng::Resources::SetContentDir(std::nullopt);
  eng::LogCapture cap;
  // Manager() would time out here, because without any content address the download flag never
  // rises. A few frames are run instead.
  AssetBundle管理器* m = AssetBundle管理器::Instance();
  Frames(3);
  EXPECT_FALSE(m->服务端版本下载完成);
  EXPECT_EQ(Load("long_bailong", "白龙0"), nullptr);
  EXPECT_EQ(Load("long_bailong", "白龙0"), nullptr);
  EXPECT_EQ(Naming(At(cap, eng::LogLevel::Warning), "没有配置内容服务器，也没有内置内容"), 1u);
  EXPECT_EQ(Naming(At(cap, eng::LogLevel::Error), "long_bailong"), 1u);
}

TEST_F(BuiltInContentTest, AServerWithANewerBundleIsDownloadedSavedAndUsed) {
  // Same bundle and asset names as the built-in copy but version 2 and width 5, so a width of 3
  // below would mean the wrong source was used.
  content.Art("long_bailong", 2, {{"白龙0", AssetType::Sprite, Png(5)}});
  content.Manifest({{"long_bailong", {}}});
  content.Versions({{"long_bailong", 2}, {"StreamingAssets", 1}}, eng::Json::object());
  Serve();
  AssetBundle管理器* m = Manager();
  EXPECT_EQ(m->服务端版本.at("long_bailong"), 2);
  const eng::Sprite* s = Load("long_bailong", "白龙0");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size.x, 5.f) << "the server's picture";
  EXPECT_EQ(Requests("/CDN/long_bailong"), 1);
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("long_bailong"), 2);
  // The version is checked twice, in the record above and inside the saved bundle itself, since
  // the two are stored apart.
  auto saved = bundles().Load(eng::BundleKind::Art, "long_bailong");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->version(), 2);
}

TEST_F(BuiltInContentTest, AConfiguredServerDownGivesTheSavedCopyElseTheBuiltInOne) {
  // Nothing is expected to listen on this port, so requests fail while a server still counts as
  // configured.
  eng::ServerConfig::Set("content", "http://127.0.0.1:1");
  AssetBundle管理器* m = AssetBundle管理器::Instance();
  m->请求超时 = 1.f;
  // Waits for the failed version request to leave the client. The flag cannot be waited for, as it
  // stays down, and the log capture below should hold just what the load writes.
  EXPECT_TRUE(RunUntil([&] { return ctx().Service<eng::WebClient>().inFlight() == 0; }, 10));
  EXPECT_FALSE(m->服务端版本下载完成);

  // Nothing on the device: the built-in copy, used but not saved (it is not
  // the server's version).
  eng::LogCapture cap;
  const eng::Sprite* s = Load("long_bailong", "白龙0");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size.x, 3.f);
  EXPECT_FALSE(bundles().Exists(eng::BundleKind::Art, "long_bailong"));
  // -1 means that no version is recorded for the bundle.
  EXPECT_EQ(Asset保存信息::Instance().Get版本号("long_bailong"), -1);
  EXPECT_EQ(At(cap, eng::LogLevel::Error), std::vector<std::string>{}) << "the game has its art";
  EXPECT_TRUE(cap.ContainsSubstring("使用内置内容: long_bailong"));

  // A saved copy from an earlier download wins over the built-in one.
  Restart();
  bundles().SetUserDir(dir_ / "user");
  // Put straight into the store, with no version recorded by this test. The load must still find
  // the file and prefer it, giving width 7 instead of 3.
  ASSERT_TRUE(bundles().Save(eng::BundleKind::Art, "long_bailong",
                             test::ContentFolder::Bundle("long_bailong", 4, {{"白龙0", AssetType::Sprite, Png(7)}})));
  eng::ServerConfig::Set("content", "http://127.0.0.1:1");
  AssetBundle管理器::Instance()->请求超时 = 1.f;
  const eng::Sprite* saved = Load("long_bailong", "白龙0");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->size.x, 7.f);
}

TEST_F(BuiltInContentTest, TheDataBundlesAddressFollowsTheBuiltInContent) {
  const auto base = 启动::内容地址::基址();
  ASSERT_TRUE(base);
  // rfind with position 0 matches at the start of the string only, so this is a prefix test.
  EXPECT_EQ(base->rfind("file:///", 0), 0u) << *base;
  EXPECT_EQ(启动::内容地址::解析("/AB", 启动::内容地址::kDataServer).value_or(""), *base + "/AB");
  // The trailing slash is dropped from the configured address, so that paths such as "/AB" can be
  // appended without doubling it.
  eng::ServerConfig::Set("content", "http://127.0.0.1:9/");
  EXPECT_EQ(启动::内容地址::基址().value_or(""), "http://127.0.0.1:9") << "a configured server wins";
}

}  // namespace
