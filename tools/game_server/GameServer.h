#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "tools/stand_in_common/HttpHost.h"
#include "tools/stand_in_common/Sqlite.h"

namespace standin {

// Stand-in of the game server: login by a host-platform code, the stored
// record per player and data type, and a leaderboard. Form-encoded POSTs,
// JSON replies {"code", "message", "data"}; every path but "user/login"
// needs "Authorization: Bearer <access token>" and answers HTTP 401
// without a valid one. Data lives in SQLite; tokens are kept only as their
// SHA-256.
class GameServer {
 public:
  struct Options {
    std::string dbPath = ":memory:";
    int64_t tokenLifetimeSeconds = 7200;
    // Largest request body; raised where needed so that any record up to
    // maxRecordBytes fits however the client encodes it.
    size_t maxBodyBytes = 1u << 20;
    // Largest stored record ("json_string"), in bytes; a longer one gets
    // HTTP 413 and the stored copy stays as it was.
    size_t maxRecordBytes = 512u << 10;
    // Unix seconds; settable so tests can move the server's clock.
    std::function<int64_t()> now;
  };

  GameServer();
  explicit GameServer(Options options);
  ~GameServer();

  // Serves on 127.0.0.1:port on a thread (0: a free port); the port, or -1.
  int Start(int port = 0);
  // Serves on the calling thread until stopped (the executable).
  bool Run(int port);
  void Stop();
  int port() const { return host_.port(); }
  // Base address the game is configured with: "http://127.0.0.1:<port>/".
  std::string BaseUrl() const;

  // For tests and the operator: what the server holds.
  std::string StoredRecord(const std::string& openId, const std::string& dataType);
  int64_t Score(const std::string& openId);
  int requestsServed() const { return served_; }
  // For tests that look at the game while a request is in flight: a held
  // server counts each request and keeps it waiting until released (Stop
  // releases too).
  void Hold();
  void Release();
  // The open id the login gives for a code (derived as a host platform would).
  static std::string OpenIdFor(const std::string& gameId, const std::string& code);

 private:
  void Routes();
  int64_t Now() const;
  // The player of a valid access token; empty when none.
  std::string Authorise(const httplib::Request& req);

  Options options_;
  Db db_;
  HttpHost host_;
  std::atomic<int> served_{0};
  std::mutex holdMutex_;
  std::condition_variable holdChanged_;
  bool held_ = false;
};

}  // namespace standin
