#include <gtest/gtest.h>

#include <string>

#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"
#include "net/双端同步.h"
#include "player/ServerTask.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "tests/net/support/NetTest.h"

namespace {

// Records travel through the stand-in game server: one is uploaded as
// another device would, then downloaded and handed to the sync decision.
class 双端同步Test : public test::NetTest {
 protected:
  // Uploads a player record of that version and name as the server's copy.
  void ServerCopy(int op2, int op, const std::string& name, bool initialised = true) {
    User other;
    other.I = initialised;
    other.Op2 = op2;
    other.Op = op;
    other.名字 = name;
    std::string U = eng::ToJsonText(ServerUser::GetServerUser(other));
    std::string T = eng::ToJsonText(ServerTask::GetServerTask(Task数据::Instance()));
    server()->Change = true;
    server()->ServerOp2 = server()->ServerOp = -1;
    server()->服务端保存("", "", U, T);
    ASSERT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
    ASSERT_NE(game_.StoredRecord(OpenId(), "user").find(name), std::string::npos);
  }
  void Local(int op2, int op, const std::string& name) {
    User& u = User::Instance();
    u.I = true;
    u.Op2 = op2;
    u.Op = op;
    u.名字 = name;
  }
  // Downloads the stored record and hands it to the sync decision.
  bool DownloadAndSync() {
    bool installed = false;
    auto d = server()->Request([&](ServerGetUser got) { installed = 双端同步::处理下载(got); });
    Finish(d);
    return installed;
  }
  bool Upload(const std::string& marker) {
    server()->Change = true;
    server()->服务端保存("", "", "{\"marker\":\"" + marker + "\"}", "{}");
    EXPECT_TRUE(RunUntil([] { return !server()->服务端保存Ing; }));
    return game_.StoredRecord(OpenId(), "user").find(marker) != std::string::npos;
  }
};

TEST_F(双端同步Test, ADownloadedRecordReplacesTheLocalOneOnlyWhenNewer) {
  ASSERT_TRUE(Login());
  ServerCopy(5, 3, "服务端");
  struct Case {
    int op2, op;
    bool replaced;
  };
  for (Case c : {Case{4, 9, true}, Case{5, 2, true}, Case{5, 3, false}, Case{6, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.op2 << "+" << c.op);
    Local(c.op2, c.op, "本机");
    EXPECT_EQ(DownloadAndSync(), c.replaced);
    EXPECT_EQ(User::Instance().名字.value_or(""), c.replaced ? "服务端" : "本机");
    EXPECT_EQ(server()->ServerOp2, 5) << "the downloaded version is kept either way";
    EXPECT_EQ(server()->ServerOp, 3);
  }
  // An empty device takes any real record.
  Local(0, 0, "新");
  EXPECT_TRUE(DownloadAndSync());
}

TEST_F(双端同步Test, StaleDataGuardHoldsBothWaysAgainstTheServer) {
  ASSERT_TRUE(Login());
  // An uninitialised server copy is never taken, so the device keeps an
  // older record than the one it has seen on the server.
  ServerCopy(5, 3, "坏的", false);
  Local(4, 9, "本机");
  EXPECT_FALSE(DownloadAndSync());
  EXPECT_EQ(User::Instance().名字.value_or(""), "本机");
  EXPECT_FALSE(Upload("older")) << "an older record never overwrites the server's";
  EXPECT_TRUE(server()->Change);
  User::Instance().Op2 = 5;
  User::Instance().Op = 3;
  EXPECT_TRUE(Upload("same")) << "the same version passes";
  User::Instance().Op = 4;
  EXPECT_TRUE(Upload("newer"));
}

TEST_F(双端同步Test, DownloadWithoutAPlayerRecordOrWithGarbageChangesNothing) {
  ServerGetUser none;
  EXPECT_FALSE(双端同步::处理下载(none));
  ServerGetUser garbage;
  garbage.data.json_data["U"] = "not a record";
  Local(1, 1, "本机");
  eng::LogCapture log;
  EXPECT_FALSE(双端同步::处理下载(garbage));
  EXPECT_TRUE(log.Contains("安全第一，这个不是ServerUser"));
  EXPECT_EQ(User::Instance().名字.value_or(""), "本机");
}

}  // namespace
