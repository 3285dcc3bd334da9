#include "tools/stand_in_common/HttpHost.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>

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

}  // namespace

HttpHost::HttpHost() : HttpHost(Limits{}) {}

HttpHost::HttpHost(Limits limits) : limits_(limits), server_(std::make_unique<httplib::Server>()) { Configure(); }

HttpHost::~HttpHost() { Stop(); }

void HttpHost::Configure() {
  server_->set_payload_max_length(limits_.maxBodyBytes);
  server_->set_read_timeout(limits_.socketTimeoutSeconds, 0);
  server_->set_write_timeout(limits_.socketTimeoutSeconds, 0);
  server_->set_keep_alive_max_count(20);
  server_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    SendJson(res, 500, R"({"code":500,"message":"internal error"})");
  });
}

int HttpHost::Start(int port) {
  if (thread_.joinable()) return port_;
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (port_ < 0) return -1;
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
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  }
  if (port_ < 0) return false;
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
  res.set_content(json, "application/json; charset=utf-8");
}

}  // namespace standin
