/*
 * Runs the content server against a small folder, first inside the test process and then as a
 * separate executable. Requests go through a plain HTTP client, and the answers, the request log
 * and the files on disk are checked. A second folder outside the served root is reachable only
 * through symbolic links, so its text must not appear in any answer.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/net/HttpLib.h"
#include "tests/startup/support/ContentTest.h"
#include "tools/content_server/ContentServer.h"

// POSIX leaves this declaration to the program; the spawned server receives the test's environment
// through it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

class ContentServerTest : public test::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    content.Write("CDN/StreamingAssets/Vesion.json", "[{},{}]");
    content.Write("CDN/StreamingAssets/StreamingAssets", "manifest bytes");
    content.Write("CDN/StreamingAssets/汉字.txt", "龙");
    content.Write("CDN/heroes", "heroes bytes");
    content.Write("AB/taskdata_v3", "data bytes");
    secret.Write("secret.txt", "do not serve");
    // One link to a folder and one to a file, both leading out of the root, since a check on the
    // path's text alone would let them through.
    fs::create_directory_symlink(secret.root(), content.root() / "CDN" / "link");
    fs::create_symlink(secret.root() / "secret.txt", content.root() / "CDN" / "file_link");
    Serve();
    // The port is known only once Serve() has started the server.
    client = std::make_unique<httplib::Client>("127.0.0.1", server().port());
  }
  // Status of a GET of the raw path (no normalising on the way).
  std::pair<int, std::string> Get(const std::string& path) {
    auto res = client->Get(path.c_str());
    // Status 0 stands for no HTTP answer at all, so it cannot be mistaken for a refusal.
    return res ? std::pair<int, std::string>{res->status, res->body} : std::pair<int, std::string>{0, ""};
  }

  test::ContentFolder secret;
  std::unique_ptr<httplib::Client> client;
};

TEST_F(ContentServerTest, ServesTheGamesAddressesReadOnly) {
  struct Case {
    const char* path;
    int status;
    const char* body;
  };
  // /CDN/StreamingAssets is a folder on disk, yet it answers with the file of the same name inside
  // it. The dot paths appear both plain and percent-encoded, because decoding must not bring them
  // back to life.
  const Case cases[] = {
      {"/CDN/StreamingAssets/Vesion.json", 200, "[{},{}]"},
      {"/CDN/StreamingAssets", 200, "manifest bytes"},
      {"/CDN/StreamingAssets/%E6%B1%89%E5%AD%97.txt", 200, "龙"},
      {"/CDN/heroes", 200, "heroes bytes"},
      {"/AB/taskdata_v3", 200, "data bytes"},
      {"/CDN/absent", 404, nullptr},
      {"/CDN/../../etc/passwd", 404, nullptr},
      {"/CDN/%2e%2e/%2e%2e/etc/passwd", 404, nullptr},
      {"/CDN/./heroes", 404, nullptr},
      {"/CDN//heroes", 404, nullptr},
      {"/CDN/heroes%5Cx", 404, nullptr},
      {"/CDN/link/secret.txt", 404, nullptr},
      {"/CDN/file_link", 404, nullptr},
      {"/", 404, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto [status, body] = Get(c.path);
    EXPECT_EQ(status, c.status);
    if (c.body) {
      EXPECT_EQ(body, c.body);
    }
    // Checked for refused paths as well: an error body must not carry the content either.
    EXPECT_EQ(body.find("do not serve"), std::string::npos);
  }
  for (const char* method : {"POST", "PUT", "DELETE", "PATCH"}) {
    SCOPED_TRACE(method);
    httplib::Request req;
    req.method = method;
    req.path = "/CDN/heroes";
    req.body = "overwritten";
    auto res = client->send(req);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 405);
  }
  // The 405 alone would not show that the file was left alone.
  EXPECT_EQ(test::ReadFile(content.root() / "CDN" / "heroes"), "heroes bytes");
}

TEST_F(ContentServerTest, LogsEveryRequestAndListensOnLoopback) {
  EXPECT_TRUE(server().BaseUrl().starts_with("http://127.0.0.1:"));
  Get("/CDN/heroes");
  Get("/CDN/absent");
  httplib::Request req;
  req.method = "POST";
  req.path = "/CDN/heroes";
  client->send(req);
  auto lines = Served();
  ASSERT_EQ(lines.size(), 3u);
  // The last number is the body size: "heroes bytes" has 12 characters.
  EXPECT_EQ(lines[0], "GET /CDN/heroes 200 12");
  EXPECT_EQ(lines[1], "GET /CDN/absent 404 0");
  EXPECT_EQ(lines[2], "POST /CDN/heroes 405 0");
  // The path was requested twice, but the refused POST is not counted.
  EXPECT_EQ(server().Requests("/CDN/heroes"), 1);
}

TEST_F(ContentServerTest, AFolderThatIsNotThereCannotBeServed) {
  content::ContentServer::Options o;
  o.root = content.root() / "nothing";
  content::ContentServer none(o);
  // Start reports the failure as -1 in place of a port.
  EXPECT_EQ(none.Start(0), -1);
}

TEST_F(ContentServerTest, TheExecutableServesUntilTerminated) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  std::string exe = DRAGON_CONTENT_SERVER_EXE, root = content.root().string();
  // Port 0 lets the system choose a free port, which is then read from the server's first output
  // line.
  const char* argv[] = {exe.c_str(), "--root", root.c_str(), "--port", "0", nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &fa, nullptr, const_cast<char**>(argv), environ), 0);
  posix_spawn_file_actions_destroy(&fa);
  // The parent must drop its copy of the write end, or the last read loop would never see the end
  // of the output.
  close(out[1]);
  // "content_server: serving <root> at http://127.0.0.1:<port>"
  std::string text;
  char buf[256];
  // A read may return part of a line, so text is collected up to the newline. The loop also ends
  // if the server exits early.
  while (text.find('\n') == std::string::npos) {
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  auto at = text.find("http://127.0.0.1:");
  ASSERT_NE(at, std::string::npos) << text;
  int port = std::stoi(text.substr(at + 17));
  httplib::Client c("127.0.0.1", port);
  auto res = c.Get("/CDN/heroes");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body, "heroes bytes");
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // A normal exit with code 0 means that the server handled SIGTERM and was not killed by it.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // It logged the request on its output.
  while (true) {
    // The pipe keeps what was written before the exit, so this drains the rest until read returns
    // 0.
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  EXPECT_NE(text.find("GET /CDN/heroes 200 12"), std::string::npos) << text;
}

}  // namespace
