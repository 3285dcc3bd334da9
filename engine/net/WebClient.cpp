/*
 * Sends HTTP requests and reads local files on a small pool of worker threads and hands the
 * responses back on the main thread. A request is checked when it is sent, then queued; a worker
 * performs the blocking transfer and posts the response to the main thread, where finishing the
 * request wakes whoever awaits it. In lockstep mode file responses are held back instead, and the
 * frame hook delivers them in sending order. Workers share the queue with the client under one
 * mutex, while progress and cancellation travel through atomics in the request. Shutting down
 * stops the running transfers, joins the workers and finishes what is still open as canceled.
 */
#include "engine/net/WebClient.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fstream>
#include <thread>

#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/net/FileUrl.h"
#include "engine/net/HttpLib.h"

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// At least one millisecond: Micros(0) gives 1000 microseconds, so a zero or negative setting never
// becomes a zero timeout.
std::chrono::microseconds Micros(double seconds) {
  return std::chrono::microseconds(static_cast<int64_t>(std::max(seconds, 0.001) * 1e6));
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// RFC 7230 token characters for header names; values must not break the line.
bool ValidHeader(const std::string& name, const std::string& value) {
  if (name.empty()) return false;
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (!(std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(ch) != std::string_view::npos)) return false;
  }
  // A line break in a value would end the header line and let the rest pass as another header.
  for (char ch : value)
    if (ch == '\r' || ch == '\n' || ch == '\0') return false;
  return true;
}

// idle is the time since the last sign of life from the server. With a limit of 30 s, 29.995 s of
// silence still counts as a timeout, since the 0.01 s margin absorbs clock and scheduling
// differences.
std::string TransportError(httplib::Error err, double idle, double readTimeout) {
  switch (err) {
    case httplib::Error::Connection:
      return "connection failed";
    case httplib::Error::ConnectionTimeout:
      return "connection timed out";
    case httplib::Error::Read:
      // The library reports an idle socket like any broken read.
      if (idle + 0.01 >= readTimeout) return "read timed out";
      return "connection closed while reading";
    case httplib::Error::Write:
      return "connection closed while sending";
    case httplib::Error::Canceled:
      return "canceled";
    case httplib::Error::SSLConnection:
      return "TLS connection failed";
    case httplib::Error::SSLLoadingCerts:
      return "TLS certificates could not be loaded";
    case httplib::Error::SSLServerVerification:
      return "TLS server verification failed";
    default:
      return "request failed: " + httplib::to_string(err);
  }
}

std::string TooLarge(size_t cap) { return "reply larger than " + std::to_string(cap) + " bytes"; }

}  // namespace

// Runs on a worker and answers as a server would: 404 for a path that does not resolve, 200 with
// the content on success. Other failures leave the status unset and only give a reason.
WebResponse WebClient::TransferFile(WebRequest& r, const std::atomic<bool>& stopping) {
  WebResponse out;
  out.url = r.url();
  auto halted = [&] { return r.cancel_.load() || stopping.load(); };
  std::optional<std::filesystem::path> file = ResolveServedFile(r.file_root_, r.file_path_);
  if (!file) {
    out.status = 404;
    out.error = "file not found";
    return out;
  }
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(*file, ec);
  if (ec) {
    out.error = "file cannot be read";
    return out;
  }
  // Refuses a large file before reading it. The loop checks again, because the file can grow after
  // its size was taken.
  if (size > r.max_bytes_) {
    out.error = TooLarge(r.max_bytes_);
    return out;
  }
  r.expected_.store(static_cast<int64_t>(size));
  std::ifstream in(*file, std::ios::binary);
  char chunk[64 * 1024];
  while (in && !halted()) {
    in.read(chunk, sizeof chunk);
    // The last read is usually short and puts the stream in a failed state, yet its bytes count:
    // 150000 bytes arrive as 65536, 65536 and 18928. They must be appended before the loop tests
    // the stream.
    const size_t n = static_cast<size_t>(in.gcount());
    if (out.body.size() + n > r.max_bytes_) {
      out.body.clear();
      out.error = TooLarge(r.max_bytes_);
      return out;
    }
    out.body.append(chunk, n);
    r.received_.fetch_add(n);
  }
  // A halt can end the loop halfway, and a partial body must not pass for the whole file.
  if (halted()) {
    out.body.clear();
    out.error = "canceled";
    return out;
  }
  if (in.bad()) {
    out.body.clear();
    out.error = "file cannot be read";
    return out;
  }
  out.status = 200;
  out.ok = true;
  return out;
}

// Performs one blocking exchange on a worker thread with a client of its own. Two callbacks watch
// the reply as it arrives and can break it off; the reason for the end is sorted out after send
// returns.
WebResponse WebClient::Transfer(WebRequest& r, const std::atomic<bool>& stopping) {
  if (r.file_) return TransferFile(r, stopping);
  const UrlParts& parts = r.parts_;
  const size_t cap = r.max_bytes_;
  std::atomic<bool>& cancel = r.cancel_;
  // Either the request's own abort or the shutdown of the whole client ends the transfer.
  auto halted = [&] { return cancel.load() || stopping.load(); };
  WebResponse out;
  out.url = r.url();
  std::unique_ptr<httplib::ClientImpl> cli;
  if (parts.scheme == "https") {
    auto ssl = std::make_unique<httplib::SSLClient>(parts.host, parts.port);
    ssl->enable_server_certificate_verification(true);
    cli = std::move(ssl);
  } else {
    cli = std::make_unique<httplib::ClientImpl>(parts.host, parts.port);
  }
  cli->set_connection_timeout(Micros(r.connect_timeout_));
  cli->set_read_timeout(Micros(r.read_timeout_));
  cli->set_write_timeout(Micros(r.read_timeout_));
  cli->set_keep_alive(false);
  // A redirect is not followed; it ends as a failed response such as "HTTP 302" with its headers
  // kept.
  cli->set_follow_location(false);
  cli->set_url_encode(false);  // the target is already encoded

  httplib::Request req;
  req.method = r.method_ == WebMethod::Post ? "POST" : "GET";
  req.path = parts.target;
  for (const auto& [k, v] : r.headers_) req.headers.emplace(k, v);
  if (r.method_ == WebMethod::Post) {
    req.body = r.body_;
    // A Content-Type among the caller's headers wins over the one given with the body.
    if (!req.has_header("Content-Type")) req.headers.emplace("Content-Type", r.content_type_);
  }
  bool too_large = false;
  // When the last byte came, to tell an idle timeout from a broken socket.
  Clock::time_point last = Clock::now();
  // Called once the headers are in and before the body; returning false makes send give up. Status
  // and headers are copied here so that a transfer that breaks later still reports them.
  req.response_handler = [&](const httplib::Response& res) {
    last = Clock::now();
    if (halted()) return false;
    out.status = res.status;
    for (const auto& [k, v] : res.headers) out.headers.emplace_back(k, v);
    if (res.has_header("Content-Length")) {
      std::string len = res.get_header_value("Content-Length");
      char* end = nullptr;
      unsigned long long n = std::strtoull(len.c_str(), &end, 10);
      // Only a value that is a number to its end is used; otherwise the total stays unknown and
      // the receiver's own check enforces the cap.
      if (end && *end == '\0' && !len.empty()) {
        // With a cap of 1000 and a declared 5000 the transfer stops here, before any of the body
        // is stored.
        if (n > cap) {
          too_large = true;
          return false;
        }
        r.expected_.store(static_cast<int64_t>(n));
      }
    }
    return true;
  };
  req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
    if (halted()) return false;
    // Needed besides the header check, since a reply need not declare its length.
    if (out.body.size() + n > cap) {
      too_large = true;
      return false;
    }
    out.body.append(data, n);
    r.received_.fetch_add(n);
    last = Clock::now();
    return true;
  };

  // Publishes the client so that another thread can stop it. The lock keeps StopTransport from
  // using the pointer while it is being cleared.
  auto setTransport = [&r](httplib::ClientImpl* t) {
    std::lock_guard<std::mutex> lock(r.transport_mutex_);
    r.transport_ = t;
  };
  setTransport(cli.get());
  // Must come after publishing. An abort sets its flag before it looks for the transport, so
  // either the flag is seen here or the abort finds the client; the other order would leave a gap
  // between the two.
  if (halted()) {
    setTransport(nullptr);
    out.error = "canceled";
    return out;
  }
  httplib::Response res;
  httplib::Error err = httplib::Error::Success;
  last = Clock::now();
  bool sent = cli->send(req, res, err);
  double idle = std::chrono::duration<double>(Clock::now() - last).count();
  // Withdrawn before cli is destroyed at the end of this function, or a late abort would call into
  // a dead client.
  setTransport(nullptr);

  // The order matters: a reply over the cap and a halt also make send fail, so they are tested
  // first, or they would be reported as a transport error.
  if (too_large) {
    out.error = TooLarge(cap);
    out.body.clear();
  } else if (halted()) {
    out.error = "canceled";
  } else if (!sent) {
    out.error = TransportError(err, idle, r.read_timeout_);
  } else {
    out.status = res.status;
    if (res.status >= 200 && res.status < 300) {
      out.ok = true;
    } else {
      out.error = "HTTP " + std::to_string(res.status);
    }
  }
  return out;
}

// --- WebResponse / WebRequest ----------------------------------------------

std::optional<std::string> WebResponse::Header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (EqualsNoCase(k, name)) return v;
  return std::nullopt;
}

float WebRequest::downloadProgress() const {
  // Set when the request finishes, failed or not, so progress ends at 1 in every case.
  if (transferred_.load()) return 1.f;
  int64_t total = expected_.load();
  // With no known total the progress stays 0 until the end; with 300 of 1200 bytes received it is
  // 0.25.
  if (total <= 0) return 0.f;
  double p = static_cast<double>(received_.load()) / static_cast<double>(total);
  return static_cast<float>(std::min(p, 1.0));
}

void WebRequest::StopTransport() {
  // Held during stop() as well, so the worker cannot withdraw and destroy the client in the middle
  // of the call.
  std::lock_guard<std::mutex> lock(transport_mutex_);
  if (transport_) transport_->stop();
}

// Only asks for the end. The request is not done on return; it finishes later with the response
// its worker hands back. The flag has to be set before the transport is stopped, as Transfer
// relies on that order.
void WebRequest::Abort() {
  if (done_) return;
  cancel_.store(true);
  StopTransport();
}

void WebRequest::Finish(WebResponse r) {
  // The first response wins. A response posted before shutdown may still arrive after the
  // destructor has finished the request as canceled, and is then ignored.
  if (done_) return;
  response_ = std::move(r);
  done_ = true;
  transferred_.store(true);
  if (!response_.ok) Log::Warning("网络请求失败: " + response_.error + " " + RedactUrl(url_));
  // Last, because code woken by the completion reads the response and the done flag.
  op_->Complete();
}

// --- worker pool -------------------------------------------------------------

struct WebClient::Pool {
  Context* ctx = nullptr;
  // Guards queue, active, held and lockstep_files, and the starting of threads.
  std::mutex m;
  std::condition_variable wake;
  // Signaled each time a request leaves active; the destructor and the lockstep hand-back wait on
  // it.
  std::condition_variable idle;
  std::deque<WebRequestPtr> queue;
  std::vector<WebRequestPtr> active;
  std::vector<std::thread> threads;
  // Atomic because running transfers read it without the mutex. It is still set under the mutex,
  // so a worker about to wait cannot miss it.
  std::atomic<bool> stopping{false};
  // In lockstep the file transfers' responses wait here for the frame that
  // hands them back, instead of the main thread's queue.
  bool lockstep_files = false;
  std::vector<std::pair<WebRequestPtr, WebResponse>> held;

  void Run() {
    while (true) {
      WebRequestPtr r;
      {
        std::unique_lock<std::mutex> lock(m);
        wake.wait(lock, [this] { return stopping.load() || !queue.empty(); });
        if (stopping.load()) return;
        r = std::move(queue.front());
        queue.pop_front();
        // Moved from queue to active under one lock, so a waiting thread never finds the request
        // in neither list.
        active.push_back(r);
      }
      WebResponse resp = WebClient::Transfer(*r, stopping);
      // Held to the end of the round: the response is stored or posted and the request leaves
      // active as one step. Whoever sees no active file transfer can rely on its response being in
      // held already.
      std::lock_guard<std::mutex> lock(m);
      // The context outlives its services, and this client waits for every
      // worker before it goes: posting here is always safe.
      if (!stopping.load() && lockstep_files && r->file_) {
        held.emplace_back(r, std::move(resp));
      } else if (!stopping.load()) {
        ctx->PostToMainThread([r, resp = std::move(resp)]() mutable { r->Finish(std::move(resp)); });
      }
      active.erase(std::find(active.begin(), active.end(), r));
      idle.notify_all();
    }
  }
};

WebClient::WebClient() : pool_(std::make_unique<Pool>()) {
  pool_->ctx = &Context::Current();
  // A peer closing a TLS socket mid-write would otherwise end the process.
  struct sigaction old {};
  // The signal setting is process-wide, so it is changed only while it is still the default; a
  // handler the program installed stays in place.
  if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) std::signal(SIGPIPE, SIG_IGN);
  hook_ = pool_->ctx->AddFrameHook(FramePhase::Input, [this] { OnFrame(); });
}

WebClient::~WebClient() {
  // The hook captures this, so it goes before anything else is torn down.
  pool_->ctx->RemoveFrameHook(hook_);
  {
    std::unique_lock<std::mutex> lock(pool_->m);
    pool_->stopping.store(true);
    pool_->queue.clear();
    pool_->wake.notify_all();
    // A stop can land before a transfer has opened its socket; repeat it
    // until every worker has left its transfer.
    while (!pool_->active.empty()) {
      for (auto& r : pool_->active) {
        r->cancel_.store(true);
        r->StopTransport();
      }
      // The wait releases the mutex, which workers need to remove their request from active; the 5
      // ms limit makes the loop repeat the stop.
      pool_->idle.wait_for(lock, std::chrono::milliseconds(5));
    }
  }
  // Joined without the mutex, since a worker has to take it once more to see the stop and leave.
  for (auto& t : pool_->threads) t.join();
  // Covers requests dropped from the queue and those whose response was discarded or still held,
  // so nobody awaits them forever. Requests already done ignore the call.
  for (auto& w : tracked_)
    if (auto r = w.lock()) {
      WebResponse resp;
      resp.url = r->url_;
      resp.error = "canceled";
      r->Finish(std::move(resp));
    }
}

void WebClient::AddFileRoot(const std::filesystem::path& dir) {
  std::error_code ec;
  // Symbolic links are resolved and the folder must exist; a missing one is passed over silently
  // and stays unreadable until it is added again.
  std::filesystem::path root = std::filesystem::canonical(dir, ec);
  if (ec) return;
  if (std::find(file_roots_.begin(), file_roots_.end(), root) == file_roots_.end()) file_roots_.push_back(root);
}

// Chooses the first root that contains the path and splits the path there. With root "/data/CDN",
// "/data/CDN/x" becomes "/x", while "/data/CDNold/x" fails because a "/" must follow the prefix.
// Dot segments and links are left to ResolveServedFile, which runs at transfer time.
bool WebClient::PrepareFile(WebRequest& r, std::string& why) const {
  std::optional<std::string> path = ParseFileUrl(r.url_, &why);
  if (!path) return false;
  for (const auto& root : file_roots_) {
    const std::string prefix = root.generic_string();
    if (path->size() > prefix.size() && path->compare(0, prefix.size(), prefix) == 0 &&
        (*path)[prefix.size()] == '/') {
      r.file_ = true;
      r.file_root_ = root;
      r.file_path_ = path->substr(prefix.size());
      return true;
    }
  }
  why = "file outside the readable folders";
  return false;
}

void WebClient::set_connectTimeout(double seconds) { connect_timeout_ = std::max(seconds, 0.001); }
void WebClient::set_readTimeout(double seconds) { read_timeout_ = std::max(seconds, 0.001); }
void WebClient::set_maxReplyBytes(size_t bytes) { max_reply_bytes_ = bytes; }

// Counts queued requests too, and those whose response has come but has not been handed back yet.
size_t WebClient::inFlight() const {
  size_t n = 0;
  for (auto& w : tracked_)
    if (auto r = w.lock(); r && !r->isDone()) ++n;
  return n;
}

void WebClient::Track(const WebRequestPtr& r) { tracked_.push_back(r); }

void WebClient::set_lockstepFiles(bool on) {
  std::lock_guard<std::mutex> lock(pool_->m);
  pool_->lockstep_files = on;
}

bool WebClient::lockstepFiles() const {
  std::lock_guard<std::mutex> lock(pool_->m);
  return pool_->lockstep_files;
}

// In lockstep this blocks the main thread until no file request is queued or running, so a file
// sent before a frame is delivered in that frame however fast the disk is.
void WebClient::HandBackFileTransfers() {
  std::vector<std::pair<WebRequestPtr, WebResponse>> ready;
  {
    std::unique_lock<std::mutex> lock(pool_->m);
    const auto file = [](const WebRequestPtr& r) { return r->file_; };
    // Off again, what it still held goes back without waiting.
    if (pool_->lockstep_files)
      pool_->idle.wait(lock, [&] {
        return std::none_of(pool_->queue.begin(), pool_->queue.end(), file) &&
               std::none_of(pool_->active.begin(), pool_->active.end(), file);
      });
    // Taken out under the lock but finished outside it: code woken by Finish may send another
    // request, and Enqueue takes the same mutex.
    ready.swap(pool_->held);
  }
  if (ready.empty()) return;
  // In the order they were sent, whichever worker finished first.
  std::vector<WebRequestPtr> order;
  // Strong pointers are collected first, because a request sent during Finish would add to
  // tracked_ while it is being walked.
  for (auto& w : tracked_)
    if (auto r = w.lock()) order.push_back(r);
  for (const WebRequestPtr& r : order)
    for (auto& [held, resp] : ready)
      if (held == r) held->Finish(std::move(resp));
}

void WebClient::OnFrame() {
  HandBackFileTransfers();
  for (auto& w : tracked_) {
    auto r = w.lock();
    if (!r || r->isDone()) continue;
    r->op_->set_progress(r->downloadProgress());
    // An abort that came before the socket opened is repeated.
    if (r->cancel_.load()) r->StopTransport();
  }
  // Pruned last, so requests handed back in this frame are dropped at once. The list holds weak
  // pointers and does not keep a request alive.
  tracked_.erase(std::remove_if(tracked_.begin(), tracked_.end(),
                                [](const std::weak_ptr<WebRequest>& w) {
                                  auto r = w.lock();
                                  return !r || r->isDone();
                                }),
                 tracked_.end());
}

void WebClient::Enqueue(const WebRequestPtr& r) {
  Track(r);
  std::lock_guard<std::mutex> lock(pool_->m);
  pool_->queue.push_back(r);
  // A thread is added only when there is more work than threads. With one thread busy and one
  // request queued, 2 > 1 starts a second; with that thread idle, 1 > 1 is false and it takes the
  // request.
  size_t busy = pool_->active.size() + pool_->queue.size();
  if (pool_->threads.size() < static_cast<size_t>(kWorkers) && busy > pool_->threads.size())
    pool_->threads.emplace_back([p = pool_.get()] { p->Run(); });
  pool_->wake.notify_one();
}

// Returns a request in every case: one that fails the checks comes back already finished with its
// reason, so callers await it like any other and need no null test.
WebRequestPtr WebClient::Send(WebMethod method, const std::string& url, std::string body, std::string contentType,
                              const WebRequestOptions& options) {
  auto r = std::make_shared<WebRequest>();
  r->method_ = method;
  r->url_ = url;
  r->body_ = std::move(body);
  r->content_type_ = std::move(contentType);
  r->headers_ = options.headers;
  // Timeouts and cap are copied into the request, so changing the client's defaults later does not
  // affect it.
  r->connect_timeout_ = std::max(options.connectTimeout.value_or(connect_timeout_), 0.001);
  r->read_timeout_ = std::max(options.readTimeout.value_or(read_timeout_), 0.001);
  r->max_bytes_ = options.maxReplyBytes.value_or(max_reply_bytes_);

  std::string why;
  if (url.starts_with("file:")) {
    if (method != WebMethod::Get || !PrepareFile(*r, why)) {
      WebResponse fail;
      fail.url = url;
      fail.error = method != WebMethod::Get ? "invalid address: files are only read" : "invalid address: " + why;
      r->Finish(std::move(fail));
      return r;
    }
    Enqueue(r);
    return r;
  }
  auto parts = ParseUrl(url, &why);
  if (!parts) {
    WebResponse fail;
    fail.url = url;
    fail.error = "invalid address: " + why;
    r->Finish(std::move(fail));
    return r;
  }
  for (const auto& [k, v] : r->headers_)
    if (!ValidHeader(k, v)) {
      WebResponse fail;
      fail.url = url;
      fail.error = "invalid request header";
      r->Finish(std::move(fail));
      return r;
    }
  r->parts_ = std::move(*parts);
  Enqueue(r);
  return r;
}

WebRequestPtr WebClient::SendGet(const std::string& url, const WebRequestOptions& options) {
  return Send(WebMethod::Get, url, {}, {}, options);
}

WebRequestPtr WebClient::SendPostForm(const std::string& url, const FormFields& form, const WebHeaders& headers,
                                      const WebRequestOptions& options) {
  WebRequestOptions o = options;
  // The headers argument goes in front of those from options; both are sent, even under the same
  // name.
  o.headers.insert(o.headers.begin(), headers.begin(), headers.end());
  return Send(WebMethod::Post, url, EncodeForm(form), "application/x-www-form-urlencoded", o);
}

// Takes the pointer by value so that the coroutine keeps the request alive while it waits.
Task<WebResponse> WebClient::Await(WebRequestPtr request) {
  if (!request) {
    WebResponse none;
    none.error = "no request";
    co_return none;
  }
  co_await WaitFor(request->operation());
  // The body is moved, not copied, as it can be large. Only the outcome is put back, so a second
  // Await on the same request gets status and error but no body or headers.
  WebResponse out = std::move(request->response_);
  request->response_ = WebResponse{};
  request->response_.ok = out.ok;
  request->response_.status = out.status;
  request->response_.error = out.error;
  request->response_.url = out.url;
  co_return out;
}

Task<WebResponse> WebClient::Get(const std::string& url, const WebRequestOptions& options) {
  return Await(SendGet(url, options));
}

Task<WebResponse> WebClient::GetBytes(const std::string& url, const WebRequestOptions& options) {
  return Await(SendGet(url, options));
}

Task<WebResponse> WebClient::PostForm(const std::string& url, const FormFields& form, const WebHeaders& headers,
                                      const WebRequestOptions& options) {
  return Await(SendPostForm(url, form, headers, options));
}

// Not a coroutine itself: the request is sent during the call, so url and options need not outlive
// it.
Task<TextureDownload> WebClient::GetTexture(const std::string& url, const WebRequestOptions& options) {
  return DecodeTexture(SendGet(url, options));
}

Task<TextureDownload> WebClient::DecodeTexture(WebRequestPtr request) {
  TextureDownload out;
  out.response = co_await Await(std::move(request));
  if (!out.response.ok) {
    out.error = out.response.error;
    co_return out;
  }
  std::string why;
  out.surface = DecodeImage(out.response.bytes(), &why);
  // The download itself succeeded here, so response.ok stays true while ok is false; callers have
  // to look at the outer flag.
  if (!out.surface) {
    out.error = why;
    Log::Warning("图片解码失败: " + why + " " + RedactUrl(out.response.url));
    co_return out;
  }
  out.ok = true;
  co_return out;
}

}  // namespace eng
