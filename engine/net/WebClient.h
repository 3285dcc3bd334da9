#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/async/Task.h"
#include "engine/net/ImageDecode.h"
#include "engine/net/Url.h"

namespace httplib {
class ClientImpl;
}

namespace eng {

class Context;

// Per-request settings; unset values take the client's.
struct WebRequestOptions {
  WebHeaders headers;
  std::optional<double> connectTimeout;  // seconds
  std::optional<double> readTimeout;     // seconds without a byte arriving
  std::optional<size_t> maxReplyBytes;
};

// The outcome of a request. ok only for a 2xx reply that arrived whole.
struct WebResponse {
  bool ok = false;
  int status = 0;     // 0 when no reply came
  std::string error;  // empty when ok; the transport error, or "HTTP 404"
  std::string body;   // raw reply bytes, text or binary alike
  WebHeaders headers;
  std::string url;

  std::string_view text() const { return body; }
  std::span<const uint8_t> bytes() const {
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
  }
  // First reply header of that name, any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

// A downloaded image, decoded but not yet a texture: the caller hands the
// surface to the renderer.
struct TextureDownload {
  bool ok = false;
  std::string error;
  WebResponse response;
  SurfacePtr surface;
};

enum class WebMethod { Get, Post };

// One request in flight, like a UnityWebRequest after SendWebRequest: the
// progress can be read every frame, and co_await WaitFor(operation()) or
// WebClient::Await waits for the end. The transfer runs on a worker thread;
// the response is handed over on the main thread.
class WebRequest {
 public:
  const std::string& url() const { return url_; }
  // 0..1 from the bytes received against Content-Length (0 while unknown);
  // 1 once done. Readable from any thread.
  float downloadProgress() const;
  uint64_t downloadedBytes() const { return received_.load(); }
  // Content-Length of the reply, -1 until known or when not sent.
  int64_t expectedBytes() const { return expected_.load(); }

  // Main thread only from here on.
  bool isDone() const { return done_; }
  const WebResponse& response() const { return response_; }
  const AsyncOperationPtr& operation() const { return op_; }
  // Ends the transfer; the request fails with "canceled". Never retried.
  void Abort();

 private:
  friend class WebClient;
  void Finish(WebResponse r);
  void StopTransport();

  // Fixed before the request is queued, read by the worker.
  WebMethod method_ = WebMethod::Get;
  std::string url_;
  UrlParts parts_;
  WebHeaders headers_;
  std::string body_;
  std::string content_type_;
  double connect_timeout_ = 0;
  double read_timeout_ = 0;
  size_t max_bytes_ = 0;
  // A file: address: the folder it lies in and the path under it.
  bool file_ = false;
  std::filesystem::path file_root_;
  std::string file_path_;

  // Shared with the worker.
  std::atomic<bool> cancel_{false};
  std::atomic<bool> transferred_{false};
  std::atomic<uint64_t> received_{0};
  std::atomic<int64_t> expected_{-1};
  std::mutex transport_mutex_;
  httplib::ClientImpl* transport_ = nullptr;

  // Main thread.
  bool done_ = false;
  WebResponse response_;
  AsyncOperationPtr op_ = std::make_shared<AsyncOperation>();
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

// Web requests over HTTP and HTTPS (per-context service). Every request has
// a connection timeout, a read timeout and a reply-size cap, so a dead or
// hostile server cannot hang a worker or fill memory. Failures come back as
// a WebResponse with ok = false and are logged as the error and the address
// (with secret-looking query values hidden); headers and form values are
// never logged. The engine never retries.
//
// "file:///..." addresses (eng::FileUrl) are read from disk on the same
// workers, as the content server would serve them (eng::ResolveServedFile):
// only under a folder added with AddFileRoot, with the reply-size cap and
// the progress of a download; a missing file fails with "file not found"
// (status 404).
//
// Transfers run on a few worker threads. Destroying the client (at context
// teardown) cancels what is in flight, waits for the workers and fails the
// pending requests with "canceled"; no worker outlives it.
class WebClient {
 public:
  static constexpr double kDefaultTimeout = 30.0;
  static constexpr size_t kDefaultMaxReplyBytes = 32u << 20;
  static constexpr int kWorkers = 4;

  WebClient();
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  double connectTimeout() const { return connect_timeout_; }
  void set_connectTimeout(double seconds);
  double readTimeout() const { return read_timeout_; }
  void set_readTimeout(double seconds);
  size_t maxReplyBytes() const { return max_reply_bytes_; }
  void set_maxReplyBytes(size_t bytes);

  // Lets file: addresses read under this folder (canonical; added once).
  void AddFileRoot(const std::filesystem::path& dir);

  // Start a request now. A malformed address or header fails at once (the
  // handle is already done).
  WebRequestPtr SendGet(const std::string& url, const WebRequestOptions& options = {});
  WebRequestPtr SendPostForm(const std::string& url, const FormFields& form, const WebHeaders& headers = {},
                             const WebRequestOptions& options = {});
  WebRequestPtr Send(WebMethod method, const std::string& url, std::string body, std::string contentType,
                     const WebRequestOptions& options = {});

  // Waits for the request and takes its response (the handle keeps ok,
  // status and error, not the body).
  static Task<WebResponse> Await(WebRequestPtr request);

  Task<WebResponse> Get(const std::string& url, const WebRequestOptions& options = {});
  // The same request as Get; the body is read as bytes.
  Task<WebResponse> GetBytes(const std::string& url, const WebRequestOptions& options = {});
  // application/x-www-form-urlencoded POST, fields in the given order.
  Task<WebResponse> PostForm(const std::string& url, const FormFields& form, const WebHeaders& headers = {},
                             const WebRequestOptions& options = {});
  // Downloads a PNG or JPEG and decodes it (on the main thread, after the
  // download).
  Task<TextureDownload> GetTexture(const std::string& url, const WebRequestOptions& options = {});

  // Requests started and not yet handed back.
  size_t inFlight() const;

  // When on, each frame waits for the file: transfers in flight and hands
  // them back at its input phase, so a file request is answered in the frame
  // after the one that sent it however fast the disk is: a headless run that
  // steps as fast as it can plays the same frames with the same seed.
  // Network requests keep running beside the frames.
  bool lockstepFiles() const;
  void set_lockstepFiles(bool on);

 private:
  struct Pool;
  // Worker side: runs one transfer to its end.
  static WebResponse Transfer(WebRequest& r, const std::atomic<bool>& stopping);
  static WebResponse TransferFile(WebRequest& r, const std::atomic<bool>& stopping);
  bool PrepareFile(WebRequest& r, std::string& why) const;
  static Task<TextureDownload> DecodeTexture(WebRequestPtr request);
  void Enqueue(const WebRequestPtr& r);
  void Track(const WebRequestPtr& r);
  void OnFrame();
  void HandBackFileTransfers();

  double connect_timeout_ = kDefaultTimeout;
  double read_timeout_ = kDefaultTimeout;
  size_t max_reply_bytes_ = kDefaultMaxReplyBytes;
  std::unique_ptr<Pool> pool_;
  std::vector<std::weak_ptr<WebRequest>> tracked_;
  std::vector<std::filesystem::path> file_roots_;
  int hook_ = 0;
};

}  // namespace eng
