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
#include "engine/net/WebClient.h"
#include "net/Server.h"
#include "tests/core/support/CoreTest.h"
#include "tests/net/support/StandInServers.h"
#include "tests/support/Gate.h"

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

// The stand-in servers beside a core world; the switchable log is on.
class NetTest : public CoreTest, protected StandInServers {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartServers());
    M0::Boot::Instance()->Set打印日志(true);
  }
  void TearDown() override { StopServers(); }

  // Logs in with the code; true when the login's success callback ran.
  bool Login(const std::string& code = "player-code") {
    bool ok = false;
    auto t = server()->请求唯一ID("", "", code, [&](openId解析 r) { ok = !r.openid.empty(); }, nullptr);
    Finish(t);
    return ok;
  }
};

}  // namespace test
