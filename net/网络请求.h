#pragma once

#include <cstddef>
#include <string>

#include "engine/async/Task.h"
#include "engine/net/WebClient.h"

// The one road of the game's server requests to the engine's web client.
// Every request ends: the transport's connect and read timeouts bound each
// wait, and a whole-request deadline in real time ends a peer that trickles
// bytes; either way the answer is a failure, never a hang. A missing base
// address (nothing configured) fails at once, so the game plays offline.
class 网络请求 {
 public:
  struct 设置 {
    // Connect, read and whole-request limit in seconds; 0 or less: the web
    // client's timeouts (the deadline is then their sum).
    double 超时秒 = 0;
    // Largest reply accepted; 0: the web client's cap.
    size_t 回复上限 = 0;
  };

  static eng::Task<eng::WebResponse> Post(std::string url, eng::FormFields form, eng::WebHeaders headers, 设置 s);
  static eng::Task<eng::WebResponse> Get(std::string url, 设置 s);

  // The failure lines of a request, at error level through the switchable
  // log: the engine's error text, the address, then the form as JSON with
  // secret-looking values hidden.
  static void 记录失败(const eng::WebResponse& r, const std::string& url, const eng::FormFields& form);
  // A reply for a log line: secret values hidden (its status "code" is
  // shown), cut to a readable size.
  static std::string 日志文本(const std::string& reply);

 private:
  static eng::Task<eng::WebResponse> 发送(eng::WebMethod method, std::string url, eng::FormFields form,
                                          eng::WebHeaders headers, 设置 s);
};
