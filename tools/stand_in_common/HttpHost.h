#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/HttpLib.h"

namespace standin {

// The HTTP side shared by the stand-in servers: a cpp-httplib server bound
// to 127.0.0.1 only, with bounded request bodies and socket timeouts, run
// on a thread of its own until Stop.
//
// Each connection is served on a thread of its own, up to maxConnections at
// once (more wait for a free thread), so a few clients that send half a
// request and wait hold only their own threads while everybody else is
// answered. A connection silent for socketTimeoutSeconds is dropped.
class HttpHost {
 public:
  struct Limits {
    size_t maxBodyBytes = 1u << 20;
    int socketTimeoutSeconds = 5;
    size_t maxConnections = 256;
  };
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  HttpHost();
  explicit HttpHost(Limits limits);
  ~HttpHost();
  HttpHost(const HttpHost&) = delete;
  HttpHost& operator=(const HttpHost&) = delete;

  // Register the routes here before Start.
  httplib::Server& http() { return *server_; }
  // A POST route whose body is read here rather than by cpp-httplib, whose
  // own reader refuses URL-encoded bodies over 8 KiB (a constant compiled
  // into the system library, whatever payload limit is set). Any body up to
  // maxBodyBytes is taken, plain, chunked or compressed; its fields, URL-
  // encoded or multipart, join the query's in the request's params. A
  // longer body gets HTTP 413 with a JSON message naming the limit.
  void PostForm(const std::string& pattern, Handler handler);

  // Binds 127.0.0.1:port (0: a free port) and serves on a thread. The
  // bound port, or -1 when it cannot bind.
  int Start(int port);
  // Blocks serving on the calling thread (the executables).
  bool Listen(int port);
  void Stop();
  int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string Origin() const;

  // Room a form body needs for a field value of this many bytes, however it
  // is encoded (three bytes per byte at worst), with the other fields.
  static size_t FormBytesFor(size_t valueBytes);

 private:
  static constexpr int kListenQueue = 256;

  void Configure();
  // The bound port, or -1.
  int Bind(int port);

  Limits limits_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  // The listening socket, seen while binding.
  int listenFd_ = -1;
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
// The JSON text as the reply, ended by a newline.
void SendJson(httplib::Response& res, int status, const std::string& json);

}  // namespace standin
