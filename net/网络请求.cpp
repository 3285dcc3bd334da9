/*
 * Sends a form POST or a GET through the engine's web client and gives back one response, whether
 * the request succeeds, fails or runs out of time. Post and Get only pick the method and hand over
 * to 发送, which works out the limits, starts the request and suspends until it is done or its
 * deadline passes. The logging helpers hide secret values before the text is cut and written.
 */
#include "net/网络请求.h"

#include <chrono>

#include "core/log/BDebug.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/host/Redact.h"
#include "engine/json/Json.h"

using M0::BDebug;

eng::Task<eng::WebResponse> 网络请求::Post(std::string url, eng::FormFields form, eng::WebHeaders headers, 设置 s) {
  return 发送(eng::WebMethod::Post, std::move(url), std::move(form), std::move(headers), s);
}

eng::Task<eng::WebResponse> 网络请求::Get(std::string url, 设置 s) {
  return 发送(eng::WebMethod::Get, std::move(url), {}, {}, s);
}

// A coroutine, so url, form and headers are taken by value: they must outlive the suspension, when
// the caller's own variables may be gone.
eng::Task<eng::WebResponse> 网络请求::发送(eng::WebMethod method, std::string url, eng::FormFields form,
                                           eng::WebHeaders headers, 设置 s) {
  if (url.empty()) {
    eng::WebResponse none;
    none.error = "no server address configured";
    co_return none;
  }
  auto& web = eng::Context::Current().Service<eng::WebClient>();
  eng::WebRequestOptions o;
  // With 超时秒 = 5, connecting, reading and the whole request each get 5 seconds; with 0 the
  // deadline is the client's two timeouts added.
  double limit = web.connectTimeout() + web.readTimeout();
  if (s.超时秒 > 0) {
    o.connectTimeout = s.超时秒;
    o.readTimeout = s.超时秒;
    limit = s.超时秒;
  }
  if (s.回复上限 > 0) o.maxReplyBytes = s.回复上限;
  eng::WebRequestPtr req;
  if (method == eng::WebMethod::Post) {
    req = web.SendPostForm(url, form, headers, o);
  } else {
    o.headers = std::move(headers);
    req = web.SendGet(url, o);
  }
  // Real time, not frame time: the peer runs on the wall clock.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                          std::chrono::duration<double>(limit));
  auto 结束或到时 = [req, deadline] { return req->isDone() || std::chrono::steady_clock::now() >= deadline; };
  auto wait = eng::WaitUntil(结束或到时);
  co_await wait;
  // Read before Abort, which may itself finish the request and hide that time ran out.
  bool timedOut = !req->isDone();
  if (timedOut) req->Abort();
  eng::WebResponse r = co_await eng::WebClient::Await(req);
  // A reply that completed just as the deadline passed keeps its result; only a failure is
  // reported as a timeout.
  if (timedOut && !r.ok) r.error = "request timed out";
  co_return r;
}

void 网络请求::记录失败(const eng::WebResponse& r, const std::string& url, const eng::FormFields& form) {
  BDebug::Error(r.error);
  BDebug::Error(eng::RedactUrl(url));
  BDebug::Error(eng::TruncateForLog(eng::DumpJson(eng::RedactedFormJson(form)), 2000));
}

std::string 网络请求::日志文本(const std::string& reply) {
  return eng::TruncateForLog(eng::RedactReplyText(reply), 2000);
}
