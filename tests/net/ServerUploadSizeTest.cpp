/*
 * Sends records and reports whose sizes sit right around the servers' limits and compares what was
 * stored with what was sent. The limits are read from the servers' default options, so the cases
 * move with them. Records over the limit are refused whole, while reports over theirs are cut.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "tests/net/support/NetTest.h"

namespace {

// The game's client against the stand-in servers at their default limits,
// with records and reports of the sizes long play gives them.
class ServerUploadSizeTest : public test::NetTest {
 protected:
  // The "U" text that makes the uploaded record exactly `bytes` long, of
  // characters a form encodes as three bytes each.
  static std::string UserTextFor(size_t bytes) {
    // The frame is the record with an empty U, and T must be the same "{}" the test uploads. A
    // brace needs no JSON escape, so each adds exactly one byte. The size asked for must not be
    // below the frame, or the unsigned subtraction wraps.
    size_t frame = eng::DumpJson(eng::Json{{"U", ""}, {"T", "{}"}}).size();
    return std::string(bytes - frame, '{');
  }
  static bool HasError(const eng::LogCapture& log, const std::string& part) {
    for (const auto& [level, text] : log.Entries())
      if (level == eng::LogLevel::Error && text.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(ServerUploadSizeTest, RecordsUpToTheLimitAreStoredAndLongerOnesRefusedWhileTheLocalOneStays) {
  ASSERT_TRUE(Login());
  User::Instance().名字 = "龙骑士";
  User::Instance().及时保存数据(false);
  // Taken before the uploads, as the copy that each of them must leave unchanged.
  const std::string local = store().GetString("UserHc");
  ASSERT_NE(local.find("龙骑士"), std::string::npos);

  const size_t limit = standin::GameServer::Options{}.maxRecordBytes;
  struct Case {
    const char* what;
    size_t bytes;
    bool stored;
  };
  const Case cases[] = {
      {"just under", limit - 1, true},
      {"at the limit", limit, true},
      {"just over", limit + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::LogCapture log;
    const std::string before = game_.StoredRecord(OpenId(), "user");
    const std::string user = UserTextFor(c.bytes);
    // A stored upload clears Change, and without it the next case would stop before the network.
    server()->Change = true;
    server()->服务端保存("", "", user, "{}");
    ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
    // Confirms that the client counted the same length the helper aimed for, so the off-by-one
    // cases really are off by one.
    EXPECT_TRUE(log.Contains("字符大小=" + std::to_string(c.bytes)));
    const std::string after = game_.StoredRecord(OpenId(), "user");
    if (c.stored) {
      auto j = eng::ParseJson(after);
      ASSERT_TRUE(j);
      EXPECT_EQ((*j)["U"], user);
      EXPECT_FALSE(HasError(log, "HTTP"));
    } else {
      // Here the earlier copy is the one from the case exactly at the limit.
      EXPECT_EQ(after, before) << "the server's copy stays as it was";
      EXPECT_TRUE(HasError(log, "HTTP 413")) << "the refusal is reported as a failure";
    }
    EXPECT_EQ(store().GetString("UserHc"), local) << "the local record is never touched by an upload";
    EXPECT_EQ(User::Instance().名字, "龙骑士");
  }
}

TEST_F(ServerUploadSizeTest, ErrorReportsPastEightKiBArriveUpToTheReportLimit) {
  const size_t limit = standin::RankServer::Options{}.maxReportBytes;
  struct Case {
    const char* what;
    size_t bytes;
    size_t stored;
  };
  // The client's leading comma counts: 102400 braces are stored as 102401 bytes. In the second
  // case limit + 11 bytes are sent and the first limit bytes are kept.
  const Case cases[] = {
      {"well past 8 KiB", 100 * 1024, 100 * 1024 + 1},
      {"past the report limit: cut, not refused", limit + 10, limit},
  };
  size_t reports = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server()->CallLog(std::string(c.bytes, '{'), 0);
    ++reports;
    // Waiting for allError to empty keeps this report's text out of the next one.
    ASSERT_TRUE(RunUntil([&] { return rank_.Reports().size() == reports && server()->allError.empty(); }));
    const std::string p = rank_.Reports().back().p;
    EXPECT_EQ(p.size(), c.stored);
    EXPECT_EQ(p, ("," + std::string(c.bytes, '{')).substr(0, c.stored));
  }
}

}  // namespace
