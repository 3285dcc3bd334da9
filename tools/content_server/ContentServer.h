#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/net/HttpLib.h"

namespace content {

// The content server: serves a folder read-only over HTTP, GET only, as the
// game reads it:
//   /CDN/StreamingAssets/Vesion.json   the version file
//   /CDN/StreamingAssets/汉字.txt       the characters file
//   /CDN/<bundle>                      art bundles (the manifest bundle
//                                      "StreamingAssets" too)
//   /AB/<name>_v<version>              data bundles
// A path names a file under the folder; a path naming a folder serves the
// file of the folder's own name inside it (so "/CDN/StreamingAssets" is the
// manifest bundle next to the version file). Paths with "..", ".",
// empty or backslash segments, or leading outside the folder (also through
// a symbolic link), are refused. Every request is logged as one line
// "<method> <path> <status> <bytes>". Binds to loopback unless told
// otherwise.
class ContentServer {
 public:
  struct Options {
    std::filesystem::path root;
    std::string bind = "127.0.0.1";
    // Wait this long before each answer (a slow network, to see the
    // loading covers and the game's timeouts).
    int delayMs = 0;
    // Files larger than this are not served.
    uintmax_t maxFileBytes = 256u << 20;
    // Where the request log goes; none for silence.
    std::function<void(const std::string&)> log;
  };

  explicit ContentServer(Options options);
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Binds bind:port (0: a free port) and serves on a thread; the bound
  // port, or -1 when it cannot bind (or the folder does not exist).
  int Start(int port);
  void Stop();
  int port() const { return port_; }
  // "http://<bind>:<port>"
  std::string BaseUrl() const;

  void SetDelay(int ms) { delay_ms_.store(ms); }
  // A slower answer for one path only (one file on a slow link).
  void SetDelay(const std::string& path, int ms);
  // GET requests answered for this path so far (any status).
  int Requests(const std::string& path) const;
  int TotalRequests() const;

  // The file a request path names under root; none when it is refused or
  // there is no such file.
  static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root, std::string_view path);

 private:
  void Handle(const httplib::Request& req, httplib::Response& res);
  void Record(const std::string& method, const std::string& path, int status, size_t bytes);

  Options options_;
  std::filesystem::path root_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = -1;
  std::atomic<int> delay_ms_{0};
  std::mutex stop_mutex_;
  std::condition_variable stop_cv_;
  bool stopping_ = false;
  mutable std::mutex log_mutex_;
  std::map<std::string, int> requests_;
  std::map<std::string, int> path_delays_;
  int total_ = 0;
};

}  // namespace content
