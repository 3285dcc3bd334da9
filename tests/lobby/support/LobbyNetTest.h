#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "core/boot/Boot.h"
#include "engine/net/ServerConfig.h"
#include "net/Server.h"
#include "player/ServerTask.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "tests/core/support/测试构建配置.h"
#include "tests/lobby/support/LobbyTest.h"
#include "tools/game_server/GameServer.h"
#include "tools/rank_server/RankServer.h"

namespace test {

// The lobby with the stand-in game and ranking servers on loopback ports,
// logged in as a player of its own: the record pull and the white list run
// against them as in the game.
class LobbyNetTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ASSERT_GT(game_.Start(0), 0);
    ASSERT_GT(rank_.Start(0), 0);
    eng::ServerConfig::Set("game", game_.BaseUrl());
    eng::ServerConfig::Set("report", rank_.BaseUrl());
    buildConfig_ = 构建配置("dragon-test");
    M0::Boot* boot = M0::Boot::Instance();
    boot->完成双端检查 = true;
    boot->进入主界面 = true;
    server()->请求超时 = 2.0;
    server()->Token等待 = 0.5;
  }
  void TearDown() override {
    eng::Context::Shutdown();
    game_.Stop();
    rank_.Stop();
  }

  static Server* server() { return Server::Instance(); }
  template <class Pred>
  static bool RunUntil(Pred pred, double seconds = 20) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Logs in; the record takes the open id the server gave.
  bool Login(const std::string& code = "player-code") {
    bool ok = false;
    auto t = server()->请求唯一ID("", "", code, [&](openId解析 r) { ok = !r.openid.empty(); }, nullptr);
    RunUntil([&] { return t.IsDone(); });
    if (ok) User::Instance().唯一ID = OpenId(code);
    return ok;
  }
  static std::string OpenId(const std::string& code = "player-code") {
    return standin::GameServer::OpenIdFor("dragon-test", code);
  }
  // Stores U and T on the server for the logged-in player, as an upload does.
  void Store(const std::string& U, const std::string& T) {
    server()->Change = true;
    server()->ServerOp = server()->ServerOp2 = -1;
    server()->服务端保存("", "", U, T);
    RunUntil([] { return !server()->服务端保存Ing; });
  }

  eng::Seam<构建配置接口>::Registration buildConfig_;
  standin::GameServer game_;
  standin::RankServer rank_;
};

}  // namespace test
