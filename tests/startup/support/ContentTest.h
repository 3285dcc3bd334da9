#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <tuple>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/bundle/BundleStore.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/ServerConfig.h"
#include "tests/core/support/CoreTest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunUntil.h"
#include "tools/content_server/ContentServer.h"

namespace test {

// A content server's folder written by the test: art bundles under CDN/,
// data bundles under AB/, the version file and the manifest bundle.
class ContentFolder {
 public:
  const std::filesystem::path& root() const { return dir_.path(); }

  void Write(const std::string& rel, const std::string& bytes) {
    auto p = dir_.path() / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  void WriteBytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
    Write(rel, std::string(bytes.begin(), bytes.end()));
  }
  void Remove(const std::string& rel) { std::filesystem::remove(dir_.path() / rel); }

  // Bundle bytes; assets are (name, type, content).
  static std::vector<uint8_t> Bundle(const std::string& name, int version,
                                     const std::vector<std::tuple<std::string, eng::AssetType, std::string>>& assets,
                                     const std::vector<std::string>& deps = {}) {
    eng::BundleWriter w(name, version);
    std::string err;
    for (const auto& d : deps) EXPECT_TRUE(w.AddDependency(d, err)) << err;
    for (const auto& [n, t, c] : assets) EXPECT_TRUE(w.AddAsset(n, t, c, err)) << err;
    auto b = w.Build(err);
    EXPECT_TRUE(b) << err;
    return b ? *b : std::vector<uint8_t>{};
  }
  void Art(const std::string& name, int version,
           const std::vector<std::tuple<std::string, eng::AssetType, std::string>>& assets,
           const std::vector<std::string>& deps = {}) {
    WriteBytes("CDN/" + name, Bundle(name, version, assets, deps));
  }
  // The manifest bundle "StreamingAssets" with these dependency lists.
  void Manifest(const std::map<std::string, std::vector<std::string>>& deps) {
    eng::Json bundles = eng::Json::object();
    for (const auto& [b, d] : deps) bundles[b] = d;
    WriteBytes("CDN/StreamingAssets/StreamingAssets",
               Bundle("StreamingAssets", 1,
                      {{"AssetBundleManifest", eng::AssetType::Table, eng::DumpJson({{"bundles", bundles}})}}));
  }
  void Data(const std::string& name, int version, const std::vector<std::pair<std::string, std::string>>& tables) {
    std::vector<std::tuple<std::string, eng::AssetType, std::string>> assets;
    for (const auto& [n, doc] : tables) assets.emplace_back(n, eng::AssetType::Table, doc);
    WriteBytes("AB/" + name + "_v" + std::to_string(version), Bundle(name, version, assets));
  }
  void Versions(const eng::Json& art, const eng::Json& data) {
    Write("CDN/StreamingAssets/Vesion.json", eng::DumpJson(eng::Json::array({art, data})));
  }

 private:
  TempDir dir_;
};

// A world with stored settings, a user directory for downloaded bundles and
// a content server on a free loopback port serving `content`, configured as
// the game's "content" address. No built-in content unless a test names
// one (eng::Resources::SetContentDir), so what is fetched is the server's.
class ContentTest : public CoreTest, public FrameWaits {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    eng::Resources::SetContentDir(std::nullopt);
    std::filesystem::create_directories(dir_ / "user");
    ctx().Service<eng::BundleStore>().SetUserDir(dir_ / "user");
  }
  void TearDown() override {
    eng::Context::Shutdown();
    if (server_) server_->Stop();
  }

  // Starts the content server (once) and points the game at it.
  void Serve() {
    if (!server_) {
      content::ContentServer::Options o;
      o.root = content.root();
      o.log = [this](const std::string& line) {
        std::lock_guard<std::mutex> lock(served_mutex_);
        served_.push_back(line);
      };
      server_ = std::make_unique<content::ContentServer>(o);
      ASSERT_GT(server_->Start(0), 0);
    }
    eng::ServerConfig::Set("content", server_->BaseUrl());
  }
  content::ContentServer& server() { return *server_; }
  // Request log lines ("GET /CDN/x 200 123") in the order answered.
  std::vector<std::string> Served() {
    std::lock_guard<std::mutex> lock(served_mutex_);
    return served_;
  }
  // Paths answered, in order.
  std::vector<std::string> ServedPaths() {
    std::vector<std::string> out;
    for (const auto& l : Served()) {
      auto a = l.find(' '), b = l.find(' ', a + 1);
      out.push_back(l.substr(a + 1, b - a - 1));
    }
    return out;
  }
  int Requests(const std::string& path) { return server_ ? server_->Requests(path) : 0; }

  eng::BundleStore& bundles() { return ctx().Service<eng::BundleStore>(); }

  ContentFolder content;
  std::unique_ptr<content::ContentServer> server_;
  std::mutex served_mutex_;
  std::vector<std::string> served_;
};

}  // namespace test
