#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "tests/net/support/NetTest.h"

namespace {

class ServerLogRedactionTest : public test::NetTest {};

// Replies carry their status as "code"; it is what a reader of the log needs
// to see. The login code and the tokens are what must stay out.
TEST_F(ServerLogRedactionTest, LogShowsTheReplyStatusButNeverTheTokenOrTheLoginCode) {
  eng::LogCapture log;
  ASSERT_TRUE(Login("SECRET-CODE-1"));
  const std::string token = server()->Token;
  auto d = server()->Request(nullptr);
  Finish(d);
  game_.Stop();
  auto failing = server()->请求唯一ID("", "", "SECRET-CODE-2", nullptr, nullptr);
  Finish(failing);

  bool status = false, loginForm = false;
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    EXPECT_EQ(line.find("SECRET-CODE"), std::string::npos) << line;
    if (line.find("\"code\":0,\"message\":\"ok\"") != std::string::npos) status = true;
    if (line.find("\"code\":\"***\"") != std::string::npos) loginForm = true;
  }
  EXPECT_TRUE(status) << "a reply's status is shown";
  EXPECT_TRUE(loginForm) << "the failed login's form is shown with its code hidden";
  EXPECT_TRUE(log.ContainsSubstring("\"access_token\":\"***\""));
}

}  // namespace
