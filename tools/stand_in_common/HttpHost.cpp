#include "tools/stand_in_common/HttpHost.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

namespace {

std::string Hex(const unsigned char* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

void Fail(httplib::Response& res, int status, const std::string& message) {
  SendJson(res, status, nlohmann::json{{"code", status}, {"message", message}}.dump());
}

// cpp-httplib's own pool has a fixed number of threads, and a connection
// keeps its thread while the client sends nothing: a handful of idle
// clients would keep everybody else waiting. Here a connection gets a
// thread of its own (threads that finish wait for the next connection),
// and only beyond the cap do connections wait in turn.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(size_t maxThreads) : max_(std::max<size_t>(maxThreads, 1)) {}
  ~ConnectionThreads() override { shutdown(); }

  void enqueue(std::function<void()> fn) override {
    std::lock_guard lock(m_);
    jobs_.push_back(std::move(fn));
    if (jobs_.size() > idle_ && threads_.size() < max_) {
      threads_.emplace_back([this] { Work(); });
    } else {
      cv_.notify_one();
    }
  }

  // Serves what is queued, then ends every thread.
  void shutdown() override {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(m_);
      stopping_ = true;
      threads.swap(threads_);
    }
    cv_.notify_all();
    for (auto& t : threads) t.join();
  }

 private:
  void Work() {
    std::unique_lock lock(m_);
    for (;;) {
      ++idle_;
      cv_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      --idle_;
      if (jobs_.empty()) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  const size_t max_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

const char* Reason(int status) {
  switch (status) {
    case 400: return "bad request";
    case 404: return "not found";
    case 405: return "method not allowed";
    case 413: return "request too large";
    case 414: return "request line too long";
    default: return "request failed";
  }
}

}  // namespace

HttpHost::HttpHost() : HttpHost(Limits{}) {}

HttpHost::HttpHost(Limits limits) : limits_(limits), server_(std::make_unique<httplib::Server>()) { Configure(); }

HttpHost::~HttpHost() { Stop(); }

void HttpHost::Configure() {
  server_->set_payload_max_length(limits_.maxBodyBytes);
  server_->set_read_timeout(limits_.socketTimeoutSeconds, 0);
  server_->set_write_timeout(limits_.socketTimeoutSeconds, 0);
  server_->set_keep_alive_max_count(20);
  server_->set_keep_alive_timeout(limits_.socketTimeoutSeconds);
  size_t threads = limits_.maxConnections;
  server_->new_task_queue = [threads] { return new ConnectionThreads(threads); };
  server_->set_socket_options([this](socket_t sock) {
    httplib::default_socket_options(sock);
    listenFd_ = sock;
  });
  server_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    Fail(res, 500, "internal error");
  });
  // Refusals the library makes itself (an unknown path, a declared length
  // over the limit) carry a JSON message like every other reply.
  size_t limit = limits_.maxBodyBytes;
  server_->set_error_handler(
      httplib::Server::HandlerWithResponse([limit](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        if (res.status == 413) {
          Fail(res, 413, "request body over " + std::to_string(limit) + " bytes");
        } else {
          Fail(res, res.status, Reason(res.status));
        }
        return httplib::Server::HandlerResponse::Handled;
      }));
}

void HttpHost::PostForm(const std::string& pattern, Handler handler) {
  size_t limit = limits_.maxBodyBytes;
  server_->Post(pattern, [limit, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                                 const httplib::ContentReader& read) {
    httplib::Request full = req;
    size_t total = 0;
    bool tooLarge = false;
    // Counts what arrives after any decompression, so neither a chunked body
    // (which carries no length to check up front) nor a compressed one can
    // pass the limit.
    auto keep = [&](std::string& into, const char* data, size_t n) {
      if (n > limit - total) {
        tooLarge = true;
        return false;
      }
      total += n;
      into.append(data, n);
      return true;
    };
    bool ok = false;
    if (req.is_multipart_form_data()) {
      std::string* value = nullptr;
      ok = read(
          [&](const httplib::MultipartFormData& part) {
            value = &full.params.emplace(part.name, std::string())->second;
            return true;
          },
          [&](const char* data, size_t n) { return value && keep(*value, data, n); });
    } else {
      ok = read([&](const char* data, size_t n) { return keep(full.body, data, n); });
      if (ok && req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
        httplib::detail::parse_query_text(full.body, full.params);
    }
    if (!ok) {
      // What is left of the body is not read: the connection cannot serve
      // another request.
      res.set_header("Connection", "close");
      if (tooLarge || res.status == 413) return Fail(res, 413, "request body over " + std::to_string(limit) + " bytes");
      return Fail(res, 400, "incomplete or malformed body");
    }
    handler(full, res);
  });
}

size_t HttpHost::FormBytesFor(size_t valueBytes) { return 3 * valueBytes + 4096; }

int HttpHost::Bind(int port) {
  listenFd_ = -1;
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  }
  // The library listens with a queue of 5: in a burst of connections each
  // one past it waits a second for its client to try again. A second
  // listen() sets a longer queue.
  if (port_ >= 0 && listenFd_ >= 0) ::listen(listenFd_, kListenQueue);
  return port_;
}

int HttpHost::Start(int port) {
  if (thread_.joinable()) return port_;
  if (Bind(port) < 0) return -1;
  auto ended = std::make_shared<std::atomic<bool>>(false);
  thread_ = std::thread([this, ended] {
    server_->listen_after_bind();
    ended->store(true);
  });
  // stop() does nothing until the accept loop runs.
  while (!server_->is_running() && !ended->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (ended->load() && !server_->is_running()) {
    thread_.join();
    port_ = -1;
  }
  return port_;
}

bool HttpHost::Listen(int port) {
  if (Bind(port) < 0) return false;
  return server_->listen_after_bind();
}

void HttpHost::Stop() {
  if (!thread_.joinable()) return;
  server_->stop();
  thread_.join();
}

std::string HttpHost::Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::string RandomHex(size_t bytes) {
  std::string buf(bytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(buf.data()), static_cast<int>(bytes)) != 1)
    throw std::runtime_error("no random bytes");
  return Hex(reinterpret_cast<const unsigned char*>(buf.data()), bytes);
}

std::string Sha256Hex(const std::string& text) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(text.data(), text.size(), out, &len, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("digest failed");
  return Hex(out, len);
}

std::string BearerToken(const httplib::Request& req) {
  std::string h = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  if (h.size() <= prefix.size() || h.compare(0, prefix.size(), prefix) != 0) return {};
  return h.substr(prefix.size());
}

std::string Field(const httplib::Request& req, const std::string& name) {
  return req.has_param(name) ? req.get_param_value(name) : std::string();
}

void SendJson(httplib::Response& res, int status, const std::string& json) {
  res.status = status;
  // A whole line, so a reply read with curl does not run into the prompt.
  res.set_content(json + "\n", "application/json; charset=utf-8");
}

}  // namespace standin
