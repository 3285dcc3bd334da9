/*
 * Checks the small calls the client makes to the rank server: the white-list query, error and log
 * reports, the report after an upload, and point reports. Reports gather in the client's allError
 * text and go out in the background, so the tests run frames until the server has recorded them.
 * Switches named serverLog plus a number decide which reports leave, and each test sets those it
 * needs before calling.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "tests/net/support/NetTest.h"
#include "tests/net/support/ReportSwitches.h"

namespace {

class ReportServerTest : public test::NetTest {
 protected:
  // Assigning replaces the previous registration, and the member keeps the new one in place until
  // the next call or the end of the fixture.
  void SetSwitches(eng::Json j) { switches_ = test::报告开关(std::move(j)); }
  // A report can be on the server before the client has handled the reply, so tests wait for this
  // as well as for the record.
  bool ReportsSettled() { return server()->allError.empty(); }
  eng::Seam<服务端日志开关接口>::Registration switches_;
};

TEST_F(ReportServerTest, WhiteListAnswersForTheListedPlayerOnly) {
  rank_.AddWhite("qarn", "dev-player");
  for (auto [id, listed] : {std::pair{"dev-player", true}, std::pair{"someone-else", false}}) {
    SCOPED_TRACE(id);
    User::Instance().唯一ID = id;
    auto t = server()->CheckWhite();
    EXPECT_EQ(Finish(t), listed);
  }
}

// Only a whole-number root of exactly 1 passes: 1.5 is not cut down to 1, and an extra text member
// spoils an otherwise good reply.
TEST_F(ReportServerTest, WhiteListReadsOnlyRootOne) {
  test::FakeHttp fake;
  std::string reply;
  fake.http().Post("/index.php/rank/index/white", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(reply, "application/json");
  });
  fake.Start();
  server()->固定服务端入口 = fake.Url("/index.php/rank/index/");
  const std::vector<std::pair<std::string, bool>> cases{
      {R"({"root":1})", true},      {R"({"root":0})", false},          {R"({"root":2})", false},
      {"{}", false},                {R"({"root":1,"x":"a"})", false}, {"not json", false},
      {R"([{"root":1}])", false},   {R"({"root":1.5})", false},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    // The handler reads this variable by reference on the server's side. Changing it here is sound
    // because Finish has already waited for the previous call.
    reply = text;
    auto t = server()->CheckWhite();
    EXPECT_EQ(Finish(t), expected);
  }
}

TEST_F(ReportServerTest, ErrorReportsGoOutOnlyWhileTheirSwitchIsOn) {
  User::Instance().唯一ID = "p1";
  SetSwitches({{"serverLog4", 0}, {"serverLog2", 0}});
  // The second argument picks the switch: 4 goes with serverLog4.
  server()->CallErrorVesion("调时间了，因为宝箱出现了负数", 4);
  server()->CallSaveInfo("save");
  EXPECT_EQ(server()->allError, "") << "a closed switch keeps nothing";
  Frames(5);
  EXPECT_TRUE(rank_.Reports().empty());

  SetSwitches({{"serverLog4", 1}});
  server()->CallErrorVesion("调时间了，因为宝箱出现了负数", 4);
  ASSERT_TRUE(RunUntil([&] { return ReportsSettled() && rank_.Reports().size() == 1; }));
  auto r = rank_.Reports();
  // Each message is added to the pending text behind a comma, so even a single one arrives with a
  // comma in front.
  EXPECT_EQ(r[0].p, ",调时间了，因为宝箱出现了负数");
  EXPECT_EQ(r[0].id, "p1");
  EXPECT_EQ(r[0].vesion, "1.0.1");

  // The log report has no switch.
  SetSwitches(eng::Json::object());
  server()->CallLog("log line", 0);
  ASSERT_TRUE(RunUntil([&] { return rank_.Reports().size() == 2; }));
  EXPECT_EQ(rank_.Reports()[1].p, ",log line");
}

// The first request leaves with ",A". B is added before that request is done, so the second
// carries ",A,B". They may arrive in either order, hence the sort.
TEST_F(ReportServerTest, OverlappingReportsCarryWhatIsPending) {
  SetSwitches({{"serverLog1", 1}});
  server()->CallErrorVesion("A", 1);
  server()->CallErrorVesion("B", 1);
  ASSERT_TRUE(RunUntil([&] { return rank_.Reports().size() == 2 && ReportsSettled(); }));
  std::vector<std::string> texts;
  for (const auto& r : rank_.Reports()) texts.push_back(r.p);
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{",A", ",A,B"}));
}

TEST_F(ReportServerTest, SuccessfulUploadSendsTheSaveReportBehindSwitchTwo) {
  SetSwitches({{"serverLog2", 1}});
  ASSERT_TRUE(Login());
  // Set after the login, so that whatever it writes to the player cannot change the expected text.
  User::Instance().唯一ID = "p9";
  User::Instance().名字 = "龙";
  server()->服务端保存("", "", "{\"u\":1}", "{\"t\":2}");
  ASSERT_TRUE(RunUntil([&] { return !server()->服务端保存Ing && rank_.Reports().size() == 1; }));
  EXPECT_EQ(rank_.Reports()[0].p, ",op=p9,name=龙\n{\"u\":1}\n{\"t\":2}");
}

TEST_F(ReportServerTest, PointReportsReachTheDoubledSlashPath) {
  server()->打点("first_open");
  ASSERT_TRUE(RunUntil([&] { return rank_.Points("qarn").size() == 1; }));
  EXPECT_EQ(rank_.Points("qarn")[0], "first_open");
}

}  // namespace
