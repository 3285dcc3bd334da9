#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpLib.h"

namespace standin {

// The HTTP side shared by the stand-in servers: a cpp-httplib server bound
// to 127.0.0.1 only, with bounded request bodies and socket timeouts, run
// on a thread of its own until Stop.
class HttpHost {
 public:
  struct Limits {
    size_t maxBodyBytes = 1u << 20;
    int socketTimeoutSeconds = 10;
  };

  HttpHost();
  explicit HttpHost(Limits limits);
  ~HttpHost();
  HttpHost(const HttpHost&) = delete;
  HttpHost& operator=(const HttpHost&) = delete;

  // Register the routes here before Start.
  httplib::Server& http() { return *server_; }

  // Binds 127.0.0.1:port (0: a free port) and serves on a thread. The
  // bound port, or -1 when it cannot bind.
  int Start(int port);
  // Blocks serving on the calling thread (the executables).
  bool Listen(int port);
  void Stop();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string Origin() const;

 private:
  void Configure();

  Limits limits_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
};

// Unpredictable bytes as lower-case hex (OpenSSL's generator).
std::string RandomHex(size_t bytes);
// SHA-256 of the text as lower-case hex: tokens are stored only so.
std::string Sha256Hex(const std::string& text);
// The token of an "Authorization: Bearer <token>" header; empty when the
// header is missing or of another kind.
std::string BearerToken(const httplib::Request& req);
// A request's form field; empty when absent.
std::string Field(const httplib::Request& req, const std::string& name);
void SendJson(httplib::Response& res, int status, const std::string& json);

}  // namespace standin
