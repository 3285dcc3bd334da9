/*
 * Puts the client against a server that hangs, sends text that is not JSON or sends too much, and
 * then against no configured address at all. In each case the call has to end, drop its busy flag
 * and keep the success callback silent, while the failure callback of a login runs. Later calls
 * need a token that no failed login can supply, so the tests write one into the client by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/log/Log.h"
#include "engine/net/ServerConfig.h"
#include "player/User.h"
#include "tests/net/support/NetTest.h"
#include "tests/net/support/ReportSwitches.h"

namespace {

// A game server that never answers, or answers garbage or too much.
class ServerFailureTest : public test::NetTest {
 protected:
  // The handlers read mode_ when a request arrives, not when they are registered, so a test may
  // choose its mode after this set-up, as long as it does so before its first call.
  void SetUp() override {
    NetTest::SetUp();
    for (const char* path : {"/user/login", "/game-data/get", "/game-data/save", "/leaderboard/top"}) {
      fake_.http().Post(path, [this](const httplib::Request&, httplib::Response& res) {
        if (mode_ == Mode::Hang) fake_.hang.Wait();
        if (mode_ == Mode::Big) {
          res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        } else {
          res.set_content("<html>not json</html>", "text/html");
        }
      });
    }
    fake_.Start();
    // The whole address table is replaced, so no call can reach the base fixture's game server.
    server()->url模式s = {{"fake", fake_.Url("/")}};
  }

  enum class Mode { Hang, Garbage, Big };
  Mode mode_ = Mode::Garbage;
  // Declared after mode_ and so destroyed before it: the handlers use mode_ and must not outlive
  // it.
  test::FakeHttp fake_;
};

TEST_F(ServerFailureTest, AServerThatNeverAnswersFailsAfterTheTimeoutAndPlayGoesOn) {
  mode_ = Mode::Hang;
  // Short enough to keep the test quick. The 3-second bound below is ten times as long, to allow
  // for a slow machine.
  server()->请求超时 = 0.3;
  bool failed = false, succeeded = false;
  auto start = std::chrono::steady_clock::now();
  int framesBefore = static_cast<int>(ctx().time().frameCount());
  auto login = server()->请求唯一ID("", "", "c", [&](openId解析) { succeeded = true; }, [&] { failed = true; });
  EXPECT_EQ(Finish(login), "");
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(failed);
  EXPECT_FALSE(succeeded);
  EXPECT_FALSE(server()->获得token中) << "busy flag cleared";
  EXPECT_LT(took, 3.0);
  // A wait that blocked the frame loop would leave this counter almost still.
  EXPECT_GT(static_cast<int>(ctx().time().frameCount()) - framesBefore, 5) << "frames kept running meanwhile";

  server()->Token = "t";
  server()->过期时间 = DateTime::Now().AddHours(1);
  auto d = server()->Request(nullptr);
  EXPECT_EQ(Finish(d), "");
  EXPECT_FALSE(server()->获取数据中);
  server()->服务端保存("", "", "{}", "{}");
  ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
  EXPECT_FALSE(server()->Change) << "the request was sent, so the change counts as handled";
}

// A reply that arrives but does not parse is still returned as text, whereas a timeout returns an
// empty string. Only the callbacks tell the caller of a login that it failed.
TEST_F(ServerFailureTest, GarbageRepliesFailWithoutCallingBack) {
  mode_ = Mode::Garbage;
  eng::LogCapture log;
  bool failed = false, succeeded = false;
  auto login = server()->请求唯一ID("", "", "c", [&](openId解析) { succeeded = true; }, [&] { failed = true; });
  EXPECT_EQ(Finish(login), "<html>not json</html>") << "the login returns the reply text";
  EXPECT_TRUE(failed);
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(server()->Token.empty());
  EXPECT_FALSE(server()->获得token中);
  bool found = false;
  for (const auto& l : log.Lines()) found = found || l.rfind("解析错误==", 0) == 0;
  EXPECT_TRUE(found);

  server()->Token = "t";
  server()->过期时间 = DateTime::Now().AddHours(1);
  bool called = false;
  auto d = server()->Request([&](ServerGetUser) { called = true; });
  EXPECT_EQ(Finish(d), "<html>not json</html>");
  EXPECT_FALSE(called);
  EXPECT_FALSE(server()->获取数据中);
}

TEST_F(ServerFailureTest, OversizedRepliesAreRefused) {
  mode_ = Mode::Big;
  // The reply has 65536 bytes, sixteen times this limit. Nothing of it is handed back, not even a
  // cut piece.
  server()->回复上限 = 4096;
  bool failed = false;
  auto login = server()->请求唯一ID("", "", "c", nullptr, [&] { failed = true; });
  EXPECT_EQ(Finish(login), "");
  EXPECT_TRUE(failed);
  server()->Token = "t";
  server()->过期时间 = DateTime::Now().AddHours(1);
  auto top = server()->获得排行榜();
  EXPECT_EQ(Finish(top), "");
  EXPECT_FALSE(server()->获取数据中);
}

// A lifetime of -50 seconds is raised to 0, and a huge one is lowered to 30 days, 720 hours. The
// huge value still fits a signed 64-bit integer, so it is the range that is tested and not the
// number parser.
TEST_F(ServerFailureTest, TokenLifetimesOutOfRangeAreHeldToIt) {
  test::FakeHttp odd;
  // Spliced into the reply without quotes, so the client sees a JSON number.
  std::string life;
  odd.http().Post("/user/login", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"code":0,"data":{"user_open_id":"o","access_token":"tok","current_server_timestamp":1700000000,)"
                    R"("expires_in":)" + life + "}}",
                    "application/json");
  });
  odd.Start();
  server()->url模式s = {{"odd", odd.Url("/")}};
  for (auto [text, hours] : {std::pair{"-50", 0.0}, std::pair{"9000000000000000000", 30 * 24.0}}) {
    SCOPED_TRACE(text);
    life = text;
    bool ok = false;
    auto t = server()->请求唯一ID("", "", "c", [&](openId解析) { ok = true; }, nullptr);
    Finish(t);
    EXPECT_TRUE(ok);
    EXPECT_NEAR((server()->过期时间 - DateTime::Now()).TotalHours(), hours, 0.01);
    // With a lifetime of 0 the login itself still succeeds, but its token is past the usable
    // margin from the start.
    EXPECT_EQ(server()->checkToken(), hours > 0 ? "tok" : "") << "a token already expired is not used";
  }
}

// Nothing configured: every call fails at once and cleanly.
class OfflineTest : public test::CoreTest {};

// Each call must already be finished when it returns, with no frame run in between; hence IsDone
// instead of Finish.
TEST_F(OfflineTest, WithoutAddressesEveryCallFailsCleanly) {
  Server* s = Server::Instance();
  EXPECT_EQ(s->url(), "");
  EXPECT_EQ(s->固定服务端入口, "");
  bool failed = false;
  auto login = s->请求唯一ID("", "", "c", nullptr, [&] { failed = true; });
  EXPECT_TRUE(login.IsDone());
  EXPECT_TRUE(failed);
  EXPECT_FALSE(s->获得token中);
  // Gets the download past its token check, so that the missing address is what stops it.
  s->Token = "t";
  s->过期时间 = DateTime::Now().AddHours(1);
  auto d = s->Request(nullptr);
  EXPECT_TRUE(d.IsDone());
  EXPECT_FALSE(s->获取数据中);
  auto white = s->CheckWhite();
  EXPECT_TRUE(white.IsDone());
  EXPECT_FALSE(white.Result());
  // The switch has to be on: with it off the pending text would be empty anyway and the check
  // below would show nothing.
  auto switches = test::报告开关({{"serverLog3", 1}});
  s->CallErrorVesion("x", 3);
  EXPECT_EQ(s->allError, "") << "the failed report is dropped";
  Frames(2);
}

}  // namespace
