/*
 * Reads folders on disk through eng::WebClient by file addresses and checks that they behave like
 * a content server. SetUp fills a temporary folder, registers it with AddFileRoot and leaves one
 * file outside it for the refusal cases. Requests finish only as frames run, so the Get helper
 * steps frames until its task is done. Lockstep mode is covered separately: there a single frame
 * has to be enough.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/net/FileUrl.h"
#include "engine/net/WebClient.h"
#include "tests/support/EngineFixture.h"

// Folders on disk read through the web client as the content server serves
// them: the game's built-in content.
namespace {

namespace fs = std::filesystem;
using eng::WebResponse;

class FileUrlTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The space and the Chinese characters in the folder name make each address built from root
    // depend on correct escaping.
    root = dir.path() / "内置 content";
    Write("CDN/long_bailong", "bundle bytes");
    // The file has the name of its folder, which is what a request for the folder itself returns.
    Write("CDN/StreamingAssets/StreamingAssets", "manifest");
    Write("CDN/StreamingAssets/汉字.txt", "龙");
    Write("outside.txt", "secret");
    web().AddFileRoot(root);
  }
  void Write(const std::string& rel, const std::string& text) {
    // Only the exact name "outside.txt" is placed next to root; everything else goes below it.
    // u8path reads the name as UTF-8.
    const fs::path p = (rel == "outside.txt" ? dir.path() : root) / fs::u8path(rel);
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static eng::WebClient& web() { return ctx().Service<eng::WebClient>(); }
  // Only root is escaped. rel is appended as given, so it must start with a slash, and a test can
  // choose an escaped or a raw spelling.
  std::string Url(const std::string& rel) const { return eng::FileUrl(root) + rel; }
  static WebResponse Get(const std::string& url, const eng::WebRequestOptions& o = {}) {
    auto t = web().Get(url, o);
    // The limit is in real time, so a request that never ends fails the test after 20 seconds and
    // does not hang it.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!t.IsDone() && std::chrono::steady_clock::now() < give_up) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(t.IsDone());
    return t.Result();
  }

  test::TempDir dir;
  fs::path root;
};

TEST_F(FileUrlTest, AddressesRoundTripWithSpacesAndHanzi) {
  const std::string url = eng::FileUrl(root);
  EXPECT_EQ(url.rfind("file:///", 0), 0u);
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
  EXPECT_EQ(eng::ParseFileUrl(url).value_or(""), fs::absolute(root).generic_string());
  std::string why;
  // In order: a host part, a relative path, another scheme, a query, a fragment, a cut-off escape,
  // an escaped NUL byte and a raw space. Each must also give a reason.
  for (const char* bad : {"file://host/x", "file:relative", "http://x/y", "file:///a?b", "file:///a#b", "file:///a%2",
                          "file:///a%00b", "file:///a b"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(eng::ParseFileUrl(bad, &why));
    EXPECT_FALSE(why.empty());
  }
}

TEST_F(FileUrlTest, FilesAreServedAsTheContentServerWould) {
  WebResponse r = Get(Url("/CDN/long_bailong"));
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "bundle bytes");
  EXPECT_EQ(Get(Url("/CDN/StreamingAssets")).body, "manifest") << "a folder serves the file of its own name";
  EXPECT_EQ(Get(Url("/CDN/StreamingAssets/" + std::string("%E6%B1%89%E5%AD%97.txt"))).body, "龙");
  EXPECT_EQ(Get(Url("/CDN/StreamingAssets/汉字.txt")).body, "龙");
}

TEST_F(FileUrlTest, RefusalsFailCleanly) {
  // The link lies inside root and its target exists, so a 404 can only come from checking where
  // the link leads.
  fs::create_symlink(dir.path() / "outside.txt", root / "CDN" / "link");
  eng::WebRequestOptions small;
  // The requested file holds 12 bytes, three times this limit.
  small.maxReplyBytes = 4;
  struct Case {
    std::string name, url;
    eng::WebRequestOptions options;
    int status;
    std::string error;
  };
  // What is refused below root looks just like a missing file, status 404, and does not reveal
  // that something is there. An address outside the registered folder gets status 0 and "invalid
  // address".
  const std::vector<Case> cases = {
      {"missing", Url("/CDN/nothing"), {}, 404, "file not found"},
      {"up and out", Url("/CDN/../../outside.txt"), {}, 404, "file not found"},
      {"link out of the folder", Url("/CDN/link"), {}, 404, "file not found"},
      {"empty segment", Url("/CDN//long_bailong"), {}, 404, "file not found"},
      {"not a readable folder", eng::FileUrl(dir.path() / "outside.txt"), {}, 0, "invalid address"},
      {"too large", Url("/CDN/long_bailong"), small, 0, "reply larger than 4 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WebResponse r = Get(c.url, c.options);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
  }
  auto t = web().PostForm(Url("/CDN/long_bailong"), {{"a", "1"}});
  while (!t.IsDone()) Frames(1);
  EXPECT_FALSE(t.Result().ok) << "files are only read";
}

// A headless run that steps as fast as it can waits for its files each frame:
// a file sent in one frame is handed back in the next, however long the disk
// takes, so the same run sees it at the same frame.
TEST_F(FileUrlTest, InLockstepFilesArriveInTheFrameAfterTheyWereSent) {
  // 8u << 20 is 8388608 bytes, large enough that the read takes noticeable time compared with the
  // tiny file.
  Write("CDN/big", std::string(8u << 20, 'x'));
  web().set_lockstepFiles(true);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    std::vector<eng::WebRequestPtr> reqs;
    // Mixes large, small, missing and repeated files, so neither size, failure nor a second
    // request for the same file may delay a reply.
    for (const char* rel : {"/CDN/big", "/CDN/long_bailong", "/CDN/nothing", "/CDN/big"}) reqs.push_back(web().SendGet(Url(rel)));
    // Exactly one frame and no waiting loop: the client itself has to wait for the disk in this
    // mode.
    Frames(1);
    for (const auto& r : reqs) ASSERT_TRUE(r->isDone()) << r->url();
    EXPECT_EQ(reqs[0]->response().body.size(), 8u << 20);
    EXPECT_EQ(reqs[1]->response().body, "bundle bytes");
    EXPECT_EQ(reqs[2]->response().status, 404);
    EXPECT_EQ(web().inFlight(), 0u);
  }
}

}  // namespace
