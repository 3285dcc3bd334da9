#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/host/HostBridge.h"

namespace eng {

class Context;

// What AwaitCallback yields: the first matching callback, or the timeout.
struct HostAnswer {
  std::string method;
  std::string json;
  bool timedOut = false;
};

// Holds the active host bridge of the context (the desktop stand-in unless
// another is set) and pumps it at the start of every frame.
class HostService {
 public:
  HostService();
  ~HostService();
  HostService(const HostService&) = delete;
  HostService& operator=(const HostService&) = delete;

  // The active bridge; a DesktopHost is made on first use.
  HostBridge& bridge();
  // Replaces the bridge; the receiver moves over to the new one.
  void SetBridge(std::unique_ptr<HostBridge> b);

  template <class... Args>
  void Call(std::string_view method, const Args&... args) {
    bridge().Call(method, args...);
  }
  void SetReceiver(HostBridge::Receiver r);

  // Waits for the first callback named in `methods` (any callback when
  // empty), or until `timeoutSecondsUnscaled` of real time has passed, so a
  // host that never answers cannot hang the game. Callbacks still reach the
  // receiver as well. Start waiting before making the call that is answered:
  // callbacks delivered earlier are not seen.
  Task<HostAnswer> AwaitCallback(std::vector<std::string> methods, double timeoutSecondsUnscaled);

 private:
  struct Waiter {
    std::vector<std::string> methods;
    bool answered = false;
    HostAnswer answer;
  };
  void Attach(HostBridge& b);
  void Observe(const std::string& method, const std::string& json);

  Context* ctx_;
  int hook_ = 0;
  std::unique_ptr<HostBridge> bridge_;
  HostBridge::Receiver receiver_;
  std::vector<std::weak_ptr<Waiter>> waiters_;
  bool pumping_ = false;
  std::vector<std::unique_ptr<HostBridge>> retired_;  // replaced while pumping
};

}  // namespace eng
