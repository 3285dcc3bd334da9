/*
 * Runs client calls that are bound to go wrong and checks what the captured engine log holds
 * afterwards. Each row of a table gives an action, the entries it must leave and, for some, a
 * progress line that must be absent. The rows run one after another on the same fixture, so state
 * set by one row is still there for the next. A second test hands a broken download to the parser
 * and looks at the level and text of the entry that results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/boot/Boot.h"
#include "core/log/BDebug.h"
#include "engine/log/Log.h"
#include "net/ServerGetUser.h"
#include "net/双端同步.h"
#include "net/服务器Help.h"
#include "player/User.h"
#include "tests/net/support/NetTest.h"

// With the switchable log off, as it is in the game unless the scene turns
// it on, the client's errors and warnings still reach the engine log (its
// progress lines do not).
namespace {

class AlwaysLoggedErrorsTest : public test::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // Set after the base set-up, so nothing done there can turn it back on, then read back through
    // BDebug to prove that the setter on Boot reaches the switch.
    M0::Boot::Instance()->Set打印日志(false);
    ASSERT_FALSE(M0::BDebug::b打印日志());
  }

 public:
  // A usable token, so the calls go past their token checks.
  static void GiveToken() {
    // No login issued this token: it only satisfies the client's own check, with an expiry far
    // enough ahead for the whole test.
    server()->Token = "tok";
    server()->过期时间 = DateTime::Now().AddHours(1);
  }
};

struct Case {
  const char* what;
  std::function<void(AlwaysLoggedErrorsTest&)> act;
  // Entries expected in the engine log, in order (among others).
  std::vector<std::pair<eng::LogLevel, std::string>> logged;
  // A progress line of the same path that the switch keeps out.
  const char* gated;
};

TEST_F(AlwaysLoggedErrorsTest, ErrorsAndWarningsReachTheEngineLogWithTheSwitchOff) {
  using L = eng::LogLevel;
  const std::vector<Case> cases{
      {"download without a token",
       [](AlwaysLoggedErrorsTest& t) {
         auto d = t.server()->Request(nullptr);
         t.Finish(d);
       },
       {{L::Error, "没有获得正确的token"}},
       "请求玩家数据+False==>"},
      {"upload before the launch reached the main screen",
       [](AlwaysLoggedErrorsTest& t) {
         M0::Boot::Instance()->进入主界面 = false;
         t.server()->服务端保存("", "", "{}", "{}");
         Frames(2);
       },
       {{L::Error, "没有完成服务端访问+没有进入主界面+True==>False"}, {L::Error, "没有完成服务端访问+没有进入主界面"}},
       nullptr},
      {"upload with nothing changed",
       [](AlwaysLoggedErrorsTest& t) {
         t.server()->Change = false;
         t.server()->服务端保存("", "", "{}", "{}");
         Frames(2);
       },
       {{L::Warning, "Nochnage 不更新"}},
       nullptr},
      {"upload of a record older than the downloaded one",
       [](AlwaysLoggedErrorsTest& t) {
         // The guard looks at Op2 first: 1 is below 2, so the upload is refused although Op, 4, is
         // above 0.
         User::Instance().Op2 = 1;
         User::Instance().Op = 4;
         t.server()->Change = true;
         t.server()->ServerOp2 = 2;
         t.server()->ServerOp = 0;
         t.server()->服务端保存("", "", "{}", "{}");
         Frames(2);
       },
       {{L::Error, "客户端数据不够新，不储存1+4<2+0"}},
       nullptr},
      {"a request that fails",
       [](AlwaysLoggedErrorsTest& t) {
         t.GiveToken();
         t.server()->url模式s = {{"默认", "http://127.0.0.1:9/"}};
         auto d = t.server()->Request(nullptr);
         t.Finish(d);
       },
       {{L::Error, "http://127.0.0.1:9/game-data/get"}, {L::Error, R"({"data_type":"user"})"}},
       "请求玩家数据+True==>"},
      {"a web-utility post without its open id",
       [](AlwaysLoggedErrorsTest&) {
         服务器Help::Instance()->服务端开启 = true;
         服务器Help::Instance()->Post接口_无回调("echo", {{"n", "x"}}, true, false);
       },
       {{L::Error, "我需要手动传OPenID"}},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The main-screen row clears this flag, and later uploads would stop there instead of at the
    // error they expect.
    M0::Boot::Instance()->进入主界面 = true;
    eng::LogCapture log;
    c.act(*this);
    const auto entries = log.Entries();
    // Matches level and whole text as a subsequence: with A and B wanted and x, A, y, B logged,
    // from goes 0, 2, 4. A miss leaves from where it was, so the remaining entries are still
    // looked for.
    size_t from = 0;
    for (const auto& want : c.logged) {
      size_t i = from;
      while (i < entries.size() && entries[i] != want) ++i;
      EXPECT_LT(i, entries.size()) << "missing or out of order: " << want.second << "\n"
                                   << testing::PrintToString(log.Lines());
      from = i < entries.size() ? i + 1 : from;
    }
    if (c.gated) {
      EXPECT_FALSE(log.ContainsSubstring(c.gated)) << "the switch keeps progress lines out";
    }
  }
}

TEST_F(AlwaysLoggedErrorsTest, AnUnreadableDownloadIsAnErrorWithTheRecordRedacted) {
  ServerGetUser garbage;
  // Op2 is a text where a number belongs, and the secret sits in the same record, so the logged
  // copy has something to hide.
  garbage.data.json_data["U"] = R"({"Op2": "two", "access_token": "s3cret"})";
  eng::LogCapture log;
  EXPECT_FALSE(双端同步::处理下载(garbage));
  // Without this flag the loop would pass when no such entry was logged at all.
  bool parseError = false;
  for (const auto& [level, text] : log.Entries()) {
    if (text.rfind("解析错误==，\n", 0) != 0) continue;
    parseError = true;
    EXPECT_EQ(level, eng::LogLevel::Error);
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << "redacted as before: " << text;
  }
  EXPECT_TRUE(parseError) << testing::PrintToString(log.Lines());
}

}  // namespace
