/*
 * Covers the older loader, which reads bundles from the streaming folder on disk, together with a
 * few helper coroutines of the art-bundle manager. The loader tests write bundle files into an
 * overlay of the data directory and then load by name. The manager tests publish files through the
 * content server and run each helper to its end. Both kinds check the public tables and fields the
 * calls leave behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "startup/art_bundles/AssetBundleManager.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "tests/support/OverlayDataDir.h"
#include "tests/engine/net/TestPng.h"
#include "tests/startup/support/ContentTest.h"

namespace {

namespace fs = std::filesystem;
using 启动::AssetBundleManager;

class OldLoaderTest : public test::ContentTest {
 protected:
  // The overlay is put in use before DataDir() is read, so the streaming path points into it. The
  // subfolder is made here because opening an output file does not create its parent directories.
  void SetUp() override {
    ContentTest::SetUp();
    data.Use();
    streaming = fs::path(eng::Resources::DataDir()) / "StreamingAssets";
    fs::create_directories(streaming / "Test包");
  }
  // Writes bytes to a path relative to the streaming folder, replacing an older file. The stream
  // is a temporary, so the file is closed before the next statement reads it.
  void Put(const std::string& rel, const std::vector<uint8_t>& bytes) {
    std::ofstream(streaming / rel, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
  }
  test::OverlayDataDir data;
  fs::path streaming;
};

TEST_F(OldLoaderTest, BundlesFromTheStreamingFolderByName) {
  Put("fx", test::ContentFolder::Bundle("fx", 1, {{"火", eng::AssetType::Text, "热"}}));
  auto* m = AssetBundleManager::Instance();
  auto t = m->LoadBundle("fx");
  Finish(t);
  ASSERT_TRUE(m->loadedBundles.count("fx"));
  auto bytes = m->LoadAsset("fx", "火");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "热");
  // An unknown asset in a loaded bundle and any asset of a bundle that is not loaded both give an
  // empty result. LoadAsset does not load the bundle by itself.
  EXPECT_FALSE(m->LoadAsset("fx", "冰"));
  EXPECT_FALSE(m->LoadAsset("other", "火")) << "not loaded";
  m->UnloadBundle("fx", true);
  EXPECT_FALSE(m->loadedBundles.count("fx"));
  // A file that is not there leaves no entry behind, so the table is empty again after the unload
  // above.
  auto missing = m->LoadBundle("absent");
  Finish(missing);
  EXPECT_TRUE(m->loadedBundles.empty());
}

// Walks through the three outcomes in turn: no file, a file without the wanted asset, and a file
// with it.
TEST_F(OldLoaderTest, ItsTestShowsTheFrameOrSaysWhy) {
  auto* m = AssetBundleManager::Instance();
  auto* img = eng::GameObject::Create("图")->AddComponent<eng::Image>();
  m->image.Set(img);
  eng::LogCapture cap;
  m->Test();
  EXPECT_TRUE(cap.Contains("Failed to load AssetBundle!"));
  Put("Test包/big", test::ContentFolder::Bundle("big", 1, {{"other", eng::AssetType::Text, "x"}}));
  m->Test();
  EXPECT_TRUE(cap.Contains("Failed to load asset: js_frame_1"));
  auto png = test::MakePng(3, 3);
  // Overwrites the file used by the previous call. The new picture shows up, so Test() reads the
  // bundle afresh and does not keep the earlier one.
  Put("Test包/big", test::ContentFolder::Bundle("big", 1, {{"js_frame_1", eng::AssetType::Sprite, std::string(png.begin(), png.end())}}));
  m->Test();
  ASSERT_NE(img->sprite(), nullptr);
  EXPECT_EQ(img->sprite()->size.x, 3.f);
}

TEST_F(OldLoaderTest, TheArtManagersHandChecksLoadTheirTemplates) {
  content.Art("test", 1, {{"testImg", eng::AssetType::Template, R"({"name": "testImg"})"}});
  content.Art("hanbingwq", 1,
              {{"testhanbing1", eng::AssetType::Template, R"({"name": "a"})"},
               {"testhanbing2", eng::AssetType::Template, R"({"name": "b"})"}});
  content.Manifest({{"test", {}}, {"hanbingwq", {}}});
  content.Versions({{"test", 1}, {"hanbingwq", 1}, {"StreamingAssets", 1}}, eng::Json::object());
  Serve();
  auto* m = 启动::AssetBundle管理器::Instance();
  ASSERT_TRUE(RunUntil([&] { return m->服务端版本下载完成; }, 10));
  auto a = m->Test寒冰剑();
  Finish(a);
  auto b = m->Test寒冰剑2();
  Finish(b);
  // Cache keys are the bundle name followed directly by the asset name: "test" and "testImg" give
  // "testtestImg".
  EXPECT_TRUE(m->缓存.count("testtestImg"));
  EXPECT_TRUE(m->缓存.count("hanbingwqtesthanbing2"));
}

TEST_F(OldLoaderTest, TheCharactersFileTopsUpTheFontOnce) {
  // The second 龙 and the line break are both dropped, so the five characters written here end up
  // as the three in 龙虎a.
  content.Write("CDN/StreamingAssets/汉字.txt", "龙龙虎a\n");
  Serve();
  auto* m = 启动::AssetBundle管理器::Instance();
  auto t = m->补充汉字服务();
  Finish(t);
  EXPECT_EQ(m->汉字文件, "龙虎a");
  // The same helper is run again on an empty file, and the characters gathered before must survive
  // it.
  content.Write("CDN/StreamingAssets/汉字.txt", "");
  auto again = m->补充汉字服务();
  Finish(again);
  EXPECT_EQ(m->汉字文件, "龙虎a") << "an empty reply changes nothing";
}

}  // namespace
