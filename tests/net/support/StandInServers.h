#pragma once

#include <gtest/gtest.h>

#include "core/boot/Boot.h"
#include "engine/core/Context.h"
#include "engine/net/ServerConfig.h"
#include "net/Server.h"
#include "tests/core/support/测试构建配置.h"
#include "tests/support/RunUntil.h"
#include "tools/game_server/GameServer.h"
#include "tools/rank_server/RankServer.h"

namespace test {

// The stand-in game server and ranking server on ephemeral loopback ports,
// configured as the game's "game" and "report" addresses, with the boot
// object's upload preconditions met and requests that give up after a short
// time. A fixture mixes it in beside its world and calls these from its own
// SetUp and TearDown.
class StandInServers : public FrameWaits {
 protected:
  void StartServers() {
    ASSERT_GT(game_.Start(0), 0);
    ASSERT_GT(rank_.Start(0), 0);
    eng::ServerConfig::Set("game", game_.BaseUrl());
    eng::ServerConfig::Set("report", rank_.BaseUrl());
    buildConfig_ = 构建配置("dragon-test");
    M0::Boot* boot = M0::Boot::Instance();
    boot->完成双端检查 = true;
    boot->进入主界面 = true;
    Server::Instance()->请求超时 = 2.0;
    Server::Instance()->Token等待 = 0.5;
  }
  // The world goes first: its requests must not outlive the servers.
  void StopServers() {
    eng::Context::Shutdown();
    game_.Stop();
    rank_.Stop();
  }

  static Server* server() { return Server::Instance(); }
  static std::string OpenId(const std::string& code = "player-code") {
    return standin::GameServer::OpenIdFor("dragon-test", code);
  }

  eng::Seam<构建配置接口>::Registration buildConfig_;
  standin::GameServer game_;
  standin::RankServer rank_;
};

}  // namespace test
