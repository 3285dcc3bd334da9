/*
 * Drives the client through whole conversations with the local game server: login, download,
 * upload, leaderboard and task data. A login stores a token, its expiry and the server's time, and
 * the later calls draw on them. Calls raise a busy flag as they start and drop it when they end,
 * so the tests check the flag on both sides of Finish or RunUntil. Uploads and task downloads hand
 * back no task here, which leaves the flag as the way to wait for them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "net/ServerGetUser.h"
#include "player/User.h"
#include "tests/net/support/NetTest.h"

namespace {

class ServerClientTest : public test::NetTest {};

TEST_F(ServerClientTest, LoginYieldsATokenTheOtherCallsReuse) {
  std::string openid;
  bool failed = false;
  auto t = server()->请求唯一ID("app", "sid", "player-code", [&](openId解析 r) { openid = r.openid; },
                                [&] { failed = true; });
  // The flag is already up before any frame has run, and that is what turns the second login away.
  EXPECT_TRUE(server()->获得token中);
  auto second = server()->请求唯一ID("", "", "player-code", nullptr, nullptr);
  EXPECT_TRUE(second.IsDone()) << "a second login while one is in flight is refused at once";
  EXPECT_EQ(second.Result(), "");
  std::string reply = Finish(t);
  EXPECT_FALSE(failed);
  EXPECT_FALSE(server()->获得token中);
  EXPECT_EQ(openid, OpenId());
  EXPECT_NE(reply.find("access_token"), std::string::npos);
  ASSERT_FALSE(server()->Token.empty());
  EXPECT_EQ(server()->checkToken(), server()->Token);
  // The server's clock anchors the game clock and the client's.
  EXPECT_GT(M0::Boot::Instance()->精准时间, 1600000000);
  EXPECT_EQ(server()->时间戳, M0::Boot::Instance()->精准时间);
  double hours = (server()->过期时间 - DateTime::Now()).TotalHours();
  // 7200 seconds are 2 hours. The tolerance of 0.01 hours leaves 36 seconds for a slow run.
  EXPECT_NEAR(hours, 2.0, 0.01) << "expires_in 7200 from the local time of the reply";

  // The same token serves every later call: no new login.
  std::string token = server()->Token;
  auto got = server()->GetToken();
  EXPECT_EQ(Finish(got), token);
  for (int i = 0; i < 2; ++i) {
    auto d = server()->Request(nullptr);
    EXPECT_NE(Finish(d).find("\"code\":0"), std::string::npos) << "the server accepted the token";
  }
  EXPECT_EQ(server()->Token, token);
}

// The two cases lie one second to either side of the margin. With 6 seconds left, the checks have
// about one second of real time before the token would count as expired.
TEST_F(ServerClientTest, TokenIsUsableUntilFiveSecondsBeforeExpiry) {
  ASSERT_TRUE(Login());
  std::string token = server()->Token;
  struct Case {
    double left;
    bool kept;
  };
  for (Case c : {Case{6, true}, Case{4, false}}) {
    SCOPED_TRACE(c.left);
    // Put back for each case, because GetToken empties the stored token when it finds it unusable.
    server()->Token = token;
    server()->过期时间 = DateTime::Now().AddSeconds(c.left);
    EXPECT_EQ(server()->checkToken(), c.kept ? token : "");
    auto t = server()->GetToken();
    EXPECT_FALSE(t.IsDone()) << "at least one frame";
    EXPECT_EQ(Finish(t), c.kept ? token : "");
    EXPECT_EQ(server()->Token, c.kept ? token : "") << "an unusable token is dropped";
  }
  // 1640995200 is the first midnight of 2022 in UTC, so the expected text carries no zone offset.
  EXPECT_EQ(Server::TimestampToDateTime(1640995200).ToString(), "2022/1/1 0:00:00");
}

TEST_F(ServerClientTest, SecretsNeverReachTheLogOrTheStoredSettings) {
  // Capturing starts before the login, since the login handles both the code and the token.
  eng::LogCapture log;
  ASSERT_TRUE(Login("SECRET-CODE-1"));
  std::string token = server()->Token;
  auto d = server()->Request(nullptr);
  Finish(d);
  auto top = server()->获得排行榜();
  Finish(top);
  server()->服务端保存("", "", "{}", "{}");
  // The upload must be over before the server stops, or it would turn into a second failing call.
  ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
  // A failing login logs its form: the code stays out.
  game_.Stop();
  auto failing = server()->请求唯一ID("", "", "SECRET-CODE-2", nullptr, nullptr);
  Finish(failing);
  // An empty log would let every check in the loop below pass without proving anything.
  ASSERT_FALSE(log.Lines().empty());
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    EXPECT_EQ(line.find("SECRET-CODE"), std::string::npos) << line;
    // A masked value starts with a star and passes; a value such as "abc" matches the pattern and
    // fails the test.
    EXPECT_FALSE(std::regex_search(line, std::regex("refresh_token\":\"[^*]"))) << line;
    EXPECT_EQ(line.find("Bearer"), std::string::npos) << line;
  }
  User::Instance().及时保存数据(false);
  EXPECT_EQ(test::ReadFile(dir_ / "settings.db").find(token), std::string::npos);
}

TEST_F(ServerClientTest, UploadStoresUAndTAndTheDownloadGivesThemBack) {
  ASSERT_TRUE(Login());
  // Both are JSON texts carried as strings inside the record, so they must come back character for
  // character, the non-ASCII name included.
  const std::string U = R"({"S":1,"name":"龙骑士","op":3})";
  const std::string T = R"({"I":true,"op":[1,2]})";
  server()->服务端保存("", "", U, T);
  EXPECT_TRUE(server()->服务端保存Ing);
  ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
  EXPECT_FALSE(server()->Change) << "cleared after an upload that sent its request";
  auto stored = eng::ParseJson(game_.StoredRecord(OpenId(), "user"));
  ASSERT_TRUE(stored);
  EXPECT_EQ(eng::DumpJson(*stored), eng::DumpJson(eng::Json{{"U", U}, {"T", T}})) << "U then T, each a text";

  ServerGetUser got;
  bool called = false;
  auto d = server()->Request([&](ServerGetUser g) {
    got = std::move(g);
    called = true;
  });
  EXPECT_TRUE(server()->获取数据中);
  Finish(d);
  EXPECT_FALSE(server()->获取数据中);
  ASSERT_TRUE(called);
  EXPECT_EQ(got.data.json_data["U"], U);
  EXPECT_EQ(got.data.json_data["T"], T);

  // Without a change to send, the next upload stops before the network.
  int served = game_.requestsServed();
  // The cleared Change stops this call before it raises its busy flag. The frames that follow give
  // a stray request time to show up in the server's count.
  server()->服务端保存("", "", U, T);
  EXPECT_FALSE(server()->服务端保存Ing);
  Frames(3);
  EXPECT_EQ(game_.requestsServed(), served);
}

// The guard compares Op2 first and Op only on a tie. Against the local 3+5, the pair 3+5 is equal
// and goes out, 3+6 is newer and blocks, and 4+0 blocks although its 0 is below 5.
TEST_F(ServerClientTest, StaleDataGuardRefusesRecordsOlderThanTheDownloadedOne) {
  ASSERT_TRUE(Login());
  struct Case {
    int serverOp2, serverOp;
    bool sent;
    const char* message;
  };
  const std::vector<Case> cases{
      {-1, -1, true, ""},
      {3, 5, true, ""},
      {3, 6, false, "客户端数据不够新，不储存3+5<3+6"},
      {4, 0, false, "客户端数据不够新，不储存3+5<4+0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.serverOp2 << "+" << c.serverOp);
    eng::LogCapture log;
    User::Instance().Op2 = 3;
    User::Instance().Op = 5;
    server()->ServerOp2 = c.serverOp2;
    server()->ServerOp = c.serverOp;
    server()->Change = true;
    // The text differs from row to row (-101, 305, 306, 400), so an accepted upload is bound to
    // change the stored record and a refused one can be told from it.
    std::string U = "{\"case\":" + std::to_string(c.serverOp2 * 100 + c.serverOp) + "}";
    std::string before = game_.StoredRecord(OpenId(), "user");
    server()->服务端保存("", "", U, "{}");
    ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
    std::string after = game_.StoredRecord(OpenId(), "user");
    EXPECT_EQ(after != before, c.sent);
    EXPECT_EQ(server()->Change, !c.sent) << "a refused upload leaves Change as it was";
    if (!c.sent) {
      EXPECT_TRUE(log.Contains(c.message));
    }
    // A refusal never blocks a later upload.
    EXPECT_FALSE(server()->服务端保存Ing);
  }
}

// With no token the upload does not fail at once: it holds its busy flag and waits for one. Change
// must survive, or the unsent data would be taken as handled.
TEST_F(ServerClientTest, UploadWithoutTokenGivesUpAfterTheWaitAndKeepsChange) {
  eng::LogCapture log;
  int served = game_.requestsServed();
  server()->服务端保存("", "", "{}", "{}");
  EXPECT_TRUE(server()->服务端保存Ing);
  // The wait counts game time: paused, it does not run down.
  ctx().time().set_timeScale(0);
  Frames(120);
  EXPECT_TRUE(server()->服务端保存Ing);
  ctx().time().set_timeScale(1);
  ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
  EXPECT_TRUE(log.Contains("重新获取token失败"));
  EXPECT_TRUE(server()->Change);
  EXPECT_EQ(game_.requestsServed(), served);

  // The other preconditions: the main screen and the server check.
  M0::Boot::Instance()->进入主界面 = false;
  server()->服务端保存("", "", "{}", "{}");
  EXPECT_TRUE(log.Contains("没有完成服务端访问+没有进入主界面+True==>False"));
  EXPECT_FALSE(server()->服务端保存Ing);
}

TEST_F(ServerClientTest, DownloadWithoutTokenSendsNothingAndFreesTheBusyFlag) {
  eng::LogCapture log;
  auto d = server()->Request(nullptr);
  EXPECT_TRUE(d.IsDone());
  EXPECT_EQ(d.Result(), "");
  EXPECT_TRUE(log.Contains("没有获得正确的token"));
  EXPECT_FALSE(server()->获取数据中);
  // Both calls share one busy flag, so a flag left up by the download would make this one return
  // at once. Unlike the download, it does go out without a token.
  auto top = server()->获得排行榜();
  EXPECT_FALSE(top.IsDone()) << "not refused as busy";
  EXPECT_EQ(Finish(top), "") << "sent without a token, refused by the server";
  EXPECT_FALSE(server()->获取数据中);
}

// The score sent is the player's Level进度1. Update and top list share a busy flag, so the top list
// asked for during the update comes back finished and empty.
TEST_F(ServerClientTest, LeaderboardUpdateAndTop) {
  ASSERT_TRUE(Login());
  User::Instance().Level进度1 = 7;
  auto up = server()->更新排行榜();
  EXPECT_TRUE(server()->获取数据中);
  auto refused = server()->获得排行榜();
  EXPECT_TRUE(refused.IsDone()) << "one leaderboard call at a time";
  EXPECT_EQ(refused.Result(), "");
  std::string reply = Finish(up);
  EXPECT_NE(reply.find("\"score\":7"), std::string::npos) << reply;
  EXPECT_EQ(game_.Score(OpenId()), 7);
  auto top = server()->获得排行榜();
  auto list = eng::ParseJson(Finish(top));
  ASSERT_TRUE(list);
  // The server starts without scores, so the one just sent is the whole list.
  ASSERT_EQ((*list)["data"]["list"].size(), 1u);
  EXPECT_EQ((*list)["data"]["list"][0]["user_open_id"], OpenId());
  EXPECT_EQ((*list)["data"]["list"][0]["score"], 7);
  EXPECT_FALSE(server()->获取数据中);
}

TEST_F(ServerClientTest, TaskDownloadParsesTheReplyAndClearsItsFlag) {
  ASSERT_TRUE(Login());
  struct Reply {
    // Starts at -1 so that the 0 expected below can only come from the parsed reply.
    int code = -1;
    std::string message;
  };
  bool called = false;
  Reply got;
  server()->同步任务数据<ServerGetUser>([&](ServerGetUser r) {
    called = true;
    got.code = r.code;
  });
  EXPECT_TRUE(server()->同步任务数据中);
  server()->同步任务数据<ServerGetUser>([&](ServerGetUser) { ADD_FAILURE() << "second download refused"; });
  ASSERT_TRUE(RunUntil([] { return !server()->同步任务数据中; }));
  EXPECT_TRUE(called);
  EXPECT_EQ(got.code, 0);
}

// The missing token is logged and the request is sent regardless. The refusal must still clear the
// flag, and the callback must stay silent.
TEST_F(ServerClientTest, TaskDownloadWithoutTokenSendsAfterTheWaitAndFailsCleanly) {
  eng::LogCapture log;
  bool called = false;
  server()->同步任务数据<ServerGetUser>([&](ServerGetUser) { called = true; });
  ASSERT_TRUE(RunUntil([] { return !server()->同步任务数据中; }));
  EXPECT_TRUE(log.Contains("没有获得正确的token"));
  EXPECT_TRUE(log.Contains("HTTP 401")) << "sent all the same, refused by the server";
  EXPECT_FALSE(called);
}

TEST_F(ServerClientTest, ServerClockCountsUnscaledSecondsFromTheLogin) {
  ASSERT_TRUE(Login());
  int64_t start = server()->时间戳;
  ctx().time().set_timeScale(0);
  // 150 frames of a sixtieth of a second make 2.5 seconds: 时间戳 takes the 2 whole seconds and 时间戳补充
  // keeps the remaining 0.5.
  Frames(150);
  EXPECT_EQ(server()->时间戳, start + 2) << "2.5 s of unscaled time while paused";
  EXPECT_NEAR(server()->时间戳补充, 0.5, 1e-3);
  EXPECT_EQ(server()->ServerTime(), Server::TimestampToDateTime(start + 2));
}

TEST_F(ServerClientTest, FirstServerTimeIsKeptInThePlayerRecord) {
  ASSERT_EQ(User::Instance().C, 0);
  ASSERT_TRUE(Login());
  EXPECT_EQ(User::Instance().C, server()->时间戳);
  EXPECT_EQ(M0::Boot::Instance()->精准时间, server()->时间戳) << "and the game clock is anchored on it";
  // The marker 5 cannot be a current server time, so an overwrite by the second login would show.
  User::Instance().C = 5;
  ASSERT_TRUE(Login());
  EXPECT_EQ(User::Instance().C, 5) << "set only while it holds none";
}

}  // namespace
