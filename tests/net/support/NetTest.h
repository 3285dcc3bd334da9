#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/boot/Boot.h"
#include "core/log/BDebug.h"
#include "engine/async/Task.h"
#include "engine/net/HttpLib.h"
#include "engine/net/ServerConfig.h"
#include "engine/net/WebClient.h"
#include "net/Server.h"
#include "tests/core/support/CoreTest.h"
#include "tests/core/support/测试构建配置.h"
#include "tests/support/Gate.h"
#include "tools/game_server/GameServer.h"
#include "tools/rank_server/RankServer.h"

namespace test {


// A misbehaving peer on 127.0.0.1: the test registers what it answers.
class FakeHttp {
 public:
  FakeHttp() = default;
  ~FakeHttp() {
    hang.Open();
    Stop();
  }
  httplib::Server& http() { return server_; }
  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  Gate hang;

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// The stand-in game server and ranking server on ephemeral loopback ports,
// configured as the game's "game" and "report" addresses; the boot object
// exists with the upload's preconditions met; the switchable log is on and
// requests give up after a short time.
class NetTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ASSERT_GT(game_.Start(0), 0);
    ASSERT_GT(rank_.Start(0), 0);
    eng::ServerConfig::Set("game", game_.BaseUrl());
    eng::ServerConfig::Set("report", rank_.BaseUrl());
    M0::Boot* boot = M0::Boot::Instance();
    boot->Set打印日志(true);
    buildConfig_ = 构建配置("dragon-test");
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

  // Runs frames until the condition holds; the real-time cap only keeps a
  // broken build from hanging the suite.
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
  template <class T>
  static T Finish(eng::Task<T>& t) {
    EXPECT_TRUE(RunUntil([&] { return t.IsDone(); })) << "never finished";
    return t.Result();
  }
  static void Finish(eng::Task<>& t) { EXPECT_TRUE(RunUntil([&] { return t.IsDone(); })) << "never finished"; }

  // Logs in with the code; true when the login's success callback ran.
  bool Login(const std::string& code = "player-code") {
    bool ok = false;
    auto t = server()->请求唯一ID("", "", code, [&](openId解析 r) { ok = !r.openid.empty(); }, nullptr);
    Finish(t);
    return ok;
  }
  std::string OpenId(const std::string& code = "player-code") {
    return standin::GameServer::OpenIdFor("dragon-test", code);
  }

  eng::Seam<构建配置接口>::Registration buildConfig_;
  standin::GameServer game_;
  standin::RankServer rank_;
};

}  // namespace test
