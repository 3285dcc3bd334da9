#include <gtest/gtest.h>

#include "core/boot/Boot.h"
#include "core/log/BDebug.h"
#include "engine/log/Log.h"
#include "net/Server.h"
#include "tests/player/user_help/UserHelpFixture.h"

namespace {

class UploadOnceTest : public test::UserHelpTest {};

// The upload goes to the server client, whose own checks decide: before the
// launch has finished its server round and reached the main screen, nothing
// is sent and the record stays as it was.
TEST_F(UploadOnceTest, TheOneShotUploadIsHandedToTheServerClientsChecks) {
  M0::Boot::Instance();
  Frames(2);  // the boot object's start has saved
  M0::BDebug::监听开关日志(true);
  user().名字 = "修士000042";
  const int saves = Saves();
  eng::LogCapture log;
  Server::Instance()->保存一次服务端();
  Frames(2);
  EXPECT_TRUE(log.ContainsSubstring("没有完成服务端访问+没有进入主界面"));
  EXPECT_FALSE(Server::Instance()->服务端保存Ing);
  EXPECT_EQ(Saves(), saves) << "uploading does not save";

  M0::Boot::Instance()->完成双端检查 = true;
  M0::Boot::Instance()->进入主界面 = true;
  Server::Instance()->Change = false;
  log.Clear();
  Server::Instance()->保存一次服务端();
  Frames(2);
  EXPECT_TRUE(log.ContainsSubstring("Nochnage 不更新")) << "past the launch checks, to the change check";
}

}  // namespace
