/*
 * Answers GET requests from one folder on a background thread and keeps count of them. The
 * constructor installs the handlers, Start binds the port and launches the thread, and Stop ends
 * it. A GET waits out its delay, is resolved to a file, is read whole into memory and is then
 * recorded. The counters and per-path delays are guarded by log_mutex_, the stopping flag by
 * stop_mutex_.
 */
#include "tools/content_server/ContentServer.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/net/FileUrl.h"

namespace content {

namespace fs = std::filesystem;

namespace {

std::string ContentType(const fs::path& p) {
  const std::string ext = p.extension().string();
  if (ext == ".json") return "application/json; charset=utf-8";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace

ContentServer::ContentServer(Options options) : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
  delay_ms_.store(options_.delayMs);
  server_->set_read_timeout(10, 0);
  server_->set_write_timeout(10, 0);
  server_->set_payload_max_length(64 * 1024);
  // Read-only: every other method is refused before routing.
  server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // Unhandled lets the request go on to routing, while Handled below ends it there. HEAD is
    // refused too, and refused methods are logged but not counted.
    if (req.method == "GET") return httplib::Server::HandlerResponse::Unhandled;
    res.status = 405;
    res.set_header("Allow", "GET");
    res.set_content("method not allowed\n", "text/plain");
    Record(req.method, req.path, 405, 0);
    return httplib::Server::HandlerResponse::Handled;
  });
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
  server_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    res.status = 500;
    res.set_content("internal error\n", "text/plain");
  });
}

ContentServer::~ContentServer() { Stop(); }

std::optional<fs::path> ContentServer::Resolve(const fs::path& root, std::string_view path) {
  return eng::ResolveServedFile(root, path);
}

void ContentServer::SetDelay(const std::string& path, int ms) {
  std::lock_guard<std::mutex> lock(log_mutex_);
  // Replaces the general delay for this exact path; 0 makes it answer at once even when the others
  // are slow.
  path_delays_[path] = ms;
}

void ContentServer::Handle(const httplib::Request& req, httplib::Response& res) {
  int ms = delay_ms_.load();
  {
    std::lock_guard<std::mutex> lock(log_mutex_);
    if (auto it = path_delays_.find(req.path); it != path_delays_.end()) ms = it->second;
  }
  if (ms > 0) {
    // Waits on a condition instead of sleeping, so that Stop can cut a long delay short. The
    // request is still answered afterwards.
    std::unique_lock<std::mutex> lock(stop_mutex_);
    stop_cv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
  }
  auto file = Resolve(root_, req.path);
  std::error_code ec;
  if (!file) {
    res.status = 404;
    res.set_content("not found\n", "text/plain");
    Record("GET", req.path, 404, 0);
    return;
  }
  auto size = fs::file_size(*file, ec);
  if (ec || size > options_.maxFileBytes) {
    res.status = 404;
    res.set_content("not found\n", "text/plain");
    Record("GET", req.path, 404, 0);
    return;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string body = ss.str();
  // Taken before the body is moved into the response, as its size cannot be relied on after that.
  const size_t n = body.size();
  res.status = 200;
  res.set_content(std::move(body), ContentType(*file));
  Record("GET", req.path, 200, n);
}

void ContentServer::Record(const std::string& method, const std::string& path, int status, size_t bytes) {
  std::string line = method + " " + path + " " + std::to_string(status) + " " + std::to_string(bytes);
  std::function<void(const std::string&)> log;
  {
    std::lock_guard<std::mutex> lock(log_mutex_);
    if (method == "GET") {
      ++requests_[path];
      ++total_;
    }
    // Copied under the lock and called outside it, so a log callback may itself call Requests or
    // SetDelay without deadlocking.
    log = options_.log;
  }
  if (log) log(line);
}

int ContentServer::Requests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(log_mutex_);
  auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

int ContentServer::TotalRequests() const {
  std::lock_guard<std::mutex> lock(log_mutex_);
  return total_;
}

int ContentServer::Start(int port) {
  // Already serving: the current port is returned and the requested one is ignored.
  if (thread_.joinable()) return port_;
  std::error_code ec;
  if (!fs::is_directory(options_.root, ec)) return -1;
  // Absolute, so a later change of working directory does not move the served folder.
  root_ = fs::absolute(options_.root, ec);
  {
    std::lock_guard<std::mutex> lock(stop_mutex_);
    // Stop leaves the flag set; without this reset, delays after a restart would end at once.
    stopping_ = false;
  }
  if (port == 0) {
    port_ = server_->bind_to_any_port(options_.bind);
  } else {
    port_ = server_->bind_to_port(options_.bind, port) ? port : -1;
  }
  if (port_ < 0) return -1;
  // Tells the wait below that listening has already returned, which would otherwise leave it
  // looping for a server that never runs.
  auto ended = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::thread([this, ended] {
    server_->listen_after_bind();
    ended->store(true);
  });
  while (!server_->is_running() && !ended->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (ended->load() && !server_->is_running()) {
    // Joining makes thread_ not joinable, so Stop does nothing and Start can be tried again.
    thread_.join();
    port_ = -1;
  }
  return port_;
}

void ContentServer::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(stop_mutex_);
    // Set and announced before the join, which would otherwise sit out the delays of requests
    // still waiting.
    stopping_ = true;
  }
  stop_cv_.notify_all();
  server_->stop();
  thread_.join();
}

std::string ContentServer::BaseUrl() const {
  const std::string host = options_.bind.find(':') != std::string::npos ? "[" + options_.bind + "]" : options_.bind;
  return "http://" + host + ":" + std::to_string(port_);
}

}  // namespace content
