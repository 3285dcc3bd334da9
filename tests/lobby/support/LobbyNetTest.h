#pragma once

#include <string>

#include "net/Server.h"
#include "player/ServerTask.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "tests/lobby/support/LobbyTest.h"
#include "tests/net/support/StandInServers.h"

namespace test {

// The lobby with the stand-in game and ranking servers on loopback ports,
// logged in as a player of its own: the record pull and the white list run
// against them as in the game.
class LobbyNetTest : public LobbyTest, protected StandInServers {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartServers());
  }
  void TearDown() override { StopServers(); }

  // Logs in; the record takes the open id the server gave.
  bool Login(const std::string& code = "player-code") {
    bool ok = false;
    auto t = server()->请求唯一ID("", "", code, [&](openId解析 r) { ok = !r.openid.empty(); }, nullptr);
    RunUntil([&] { return t.IsDone(); });
    if (ok) User::Instance().唯一ID = OpenId(code);
    return ok;
  }
  // Stores U and T on the server for the logged-in player, as an upload does.
  void Store(const std::string& U, const std::string& T) {
    server()->Change = true;
    server()->ServerOp = server()->ServerOp2 = -1;
    server()->服务端保存("", "", U, T);
    RunUntil([] { return !server()->服务端保存Ing; });
  }
};

}  // namespace test
