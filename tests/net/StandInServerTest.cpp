#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/json/Json.h"
#include "engine/net/HttpLib.h"
#include "tests/net/support/NetTest.h"
#include "tools/game_server/GameServer.h"
#include "tools/rank_server/RankServer.h"

extern char** environ;

namespace {

using standin::GameServer;

// The stand-ins spoken to directly over loopback, as a hostile client could.
class StandInServerTest : public ::testing::Test {
 protected:
  // Returns an empty Result when no reply arrives, so test it before reading the status unless a
  // server is known to be up. The Authorization header is left out for an empty token, which is
  // how the "no token" case is made.
  static httplib::Result Post(int port, const std::string& path, const httplib::Params& form,
                              const std::string& token = "") {
    httplib::Client c("127.0.0.1", port);
    c.set_read_timeout(5, 0);
    httplib::Headers h;
    if (!token.empty()) h.emplace("Authorization", "Bearer " + token);
    return c.Post(path, h, form);
  }
  // A refused connection and any status but 200 both come back as an empty string, so callers can
  // poll with it while a server is still starting.
  static std::string Login(int port, const std::string& code = "c1") {
    auto r = Post(port, "/user/login", {{"game_id", "g"}, {"code", code}});
    if (!r || r->status != 200) return {};
    return (*eng::ParseJson(r->body))["data"]["access_token"].get<std::string>();
  }
};

TEST_F(StandInServerTest, GameServerChecksTokensInputsAndSizes) {
  std::atomic<int64_t> now{1700000000};
  GameServer::Options o;
  o.tokenLifetimeSeconds = 100;
  // The limits sit below the inputs used further down: a body of 100 KiB exceeds 64 KiB, and a
  // record of just over 2000 bytes exceeds 1024 while its body still fits. The two 413 cases
  // therefore hit different checks.
  o.maxBodyBytes = 64 * 1024;
  o.maxRecordBytes = 1024;
  // The server reads its time through this reference, so the test can move the clock without
  // sleeping. The variable is atomic because the reading may happen on a server thread.
  o.now = [&] { return now.load(); };
  GameServer s(o);
  int port = s.Start(0);
  ASSERT_GT(port, 0);
  EXPECT_EQ(Post(port, "/user/login", {{"game_id", "g"}})->status, 400) << "a code is required";
  auto login = Post(port, "/user/login", {{"game_id", "g"}, {"code", "c1"}});
  ASSERT_TRUE(login && login->status == 200);
  auto data = (*eng::ParseJson(login->body))["data"];
  std::string token = data["access_token"], refresh = data["refresh_token"];
  ASSERT_EQ(token.size(), 64u);

  struct Case {
    std::string name, path;
    httplib::Params form;
    std::string token;
    int status;
  };
  // Each row breaks one thing and keeps the rest valid, so the status points at the check that
  // answered. Limits 100 and 101 mark both sides of the upper bound.
  const std::vector<Case> cases{
      {"no token", "/game-data/get", {{"data_type", "user"}}, "", 401},
      {"wrong token", "/game-data/get", {{"data_type", "user"}}, "0123", 401},
      {"refresh token is no access token", "/leaderboard/top", {{"limit", "1"}}, refresh, 401},
      {"sql in the data type", "/game-data/get", {{"data_type", "user' OR '1'='1"}}, token, 400},
      {"record not an object", "/game-data/save", {{"data_type", "user"}, {"json_string", "[1]"}}, token, 400},
      {"record too large", "/game-data/save",
       {{"data_type", "user"}, {"json_string", "{\"U\":\"" + std::string(2000, 'a') + "\"}"}}, token, 413},
      {"body too large", "/game-data/save", {{"json_string", std::string(100 * 1024, 'a')}}, token, 413},
      {"score not a number", "/leaderboard/update", {{"score", "1; DROP TABLE scores"}}, token, 400},
      {"limit out of range", "/leaderboard/top", {{"limit", "101"}}, token, 400},
      {"good", "/leaderboard/top", {{"limit", "100"}}, token, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Post(port, c.path, c.form, c.token);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status) << r->body;
  }
  // The token expires with the server's clock.
  now += 101;
  // The clock is now 101 seconds past login against a lifetime of 100. The same token was accepted
  // in the "good" case just before, so the elapsed time is what turns the answer into 401.
  EXPECT_EQ(Post(port, "/leaderboard/top", {{"limit", "1"}}, token)->status, 401);
}

TEST_F(StandInServerTest, GameServerStoresTokensOnlyAsDigests) {
  test::TempDir dir;
  std::string token;
  {
    // The inner scope destroys this server before the database files are read and opened again.
    GameServer::Options o;
    o.dbPath = (dir / "game.db").string();
    GameServer s(o);
    int port = s.Start(0);
    token = Login(port, "secret-code");
    ASSERT_FALSE(token.empty());
    auto saved = Post(port, "/game-data/save", {{"data_type", "user"}, {"json_string", R"({"U":"u","T":"t"})"}}, token);
    ASSERT_EQ(saved->status, 200);
  }
  // SQLite can keep recent writes in the write-ahead log, so searching the main file alone could
  // miss a token stored in plain text.
  std::string bytes = test::ReadFile(dir / "game.db") + test::ReadFile(dir / "game.db-wal");
  EXPECT_EQ(bytes.find(token), std::string::npos);
  EXPECT_EQ(bytes.find("secret-code"), std::string::npos);
  // The data outlives a restart on the same file.
  GameServer::Options o;
  o.dbPath = (dir / "game.db").string();
  GameServer again(o);
  // The second server is never started; the record is read straight from its store, under the id
  // derived from the same game id and code.
  EXPECT_EQ(again.StoredRecord(GameServer::OpenIdFor("g", "secret-code"), "user"), R"({"U":"u","T":"t"})");
}

TEST_F(StandInServerTest, RankServerWhiteListIsParameterised) {
  standin::RankServer s;
  int port = s.Start(0);
  s.AddWhite("qarn", "dev");
  // Pasted into SQL text, the second id would make the condition true for every row and return 1.
  // Bound as a parameter it is just an unknown id and gives 0, as the empty one does.
  for (auto [id, root] : {std::pair{"dev", 1}, std::pair{"x' OR '1'='1", 0}, std::pair{"", 0}}) {
    auto r = Post(port, "/index.php/rank/index/white", {{"openId", id}, {"project", "qarn"}});
    ASSERT_TRUE(r);
    EXPECT_EQ((*eng::ParseJson(r->body))["root"], root) << id;
  }
}

// The one-command start: the executable serves until SIGTERM.
TEST_F(StandInServerTest, GameServerExecutableServesUntilTerminated) {
  test::TempDir dir;
  int port = 0;
  {
    // Port 0 lets the system choose a free port. The scope ends the probe before the child is told
    // to bind the same number.
    standin::HttpHost probe;
    port = probe.Start(0);
  }
  std::string exe = DRAGON_GAME_SERVER_EXE;
  std::string portText = std::to_string(port), db = (dir / "g.db").string();
  // The array holds bare pointers into exe, portText and db, so those strings must outlive the
  // spawn call. The closing nullptr marks the end of the arguments.
  const char* argv[] = {exe.c_str(), "--port", portText.c_str(), "--db", db.c_str(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, exe.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  std::string token;
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Spawning returns before the child listens, so early logins fail and are retried every 20 ms
  // for up to 10 seconds.
  while (token.empty() && std::chrono::steady_clock::now() < give_up) {
    token = Login(port);
    if (token.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // A non-fatal check, so that the child is still signalled and reaped when it never answered.
  EXPECT_FALSE(token.empty()) << "the executable answers a login";
  kill(pid, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // False if SIGTERM's default action killed the process, so this proves that the program handled
  // the signal and returned by itself.
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
