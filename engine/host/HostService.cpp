/*
 * Pumps the active host bridge in the input phase of the frame and lets coroutines wait for its
 * callbacks. A bridge gets the stored receiver and an observer when it is attached. That observer
 * writes the first matching callback into each live waiter, and the waiting coroutine resumes once
 * it is answered or its deadline passes.
 */
#include "engine/host/HostService.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/host/DesktopHost.h"

namespace eng {

HostService::HostService() : ctx_(&Context::Current()) {
  hook_ = ctx_->AddFrameHook(FramePhase::Input, [this] {
    if (!bridge_) return;
    // While this is set, SetBridge parks the old bridge in retired_ rather than destroying it
    // under its own running Pump.
    pumping_ = true;
    bridge_->Pump();
    pumping_ = false;
    retired_.clear();
  });
}

HostService::~HostService() { ctx_->RemoveFrameHook(hook_); }

HostBridge& HostService::bridge() {
  if (!bridge_) {
    bridge_ = std::make_unique<DesktopHost>();
    Attach(*bridge_);
  }
  return *bridge_;
}

void HostService::SetBridge(std::unique_ptr<HostBridge> b) {
  // A receiver may swap bridges from inside the pump of the old one.
  if (bridge_ && pumping_) retired_.push_back(std::move(bridge_));
  bridge_ = std::move(b);
  if (bridge_) Attach(*bridge_);
}

void HostService::Attach(HostBridge& b) {
  if (receiver_) b.SetReceiver(receiver_);
  b.AddObserver([this](const std::string& m, const std::string& j) { Observe(m, j); });
}

void HostService::SetReceiver(HostBridge::Receiver r) {
  receiver_ = std::move(r);
  bridge().SetReceiver(receiver_);
}

void HostService::Observe(const std::string& method, const std::string& json) {
  // Waiters are held weakly: when the wait that owns one ends, its entry expires and is swept out
  // here.
  std::erase_if(waiters_, [](const auto& w) { return w.expired(); });
  for (auto& weak : waiters_) {
    auto w = weak.lock();
    // An answered waiter keeps its first answer, even if more matches arrive in the same pump.
    if (!w || w->answered) continue;
    if (!w->methods.empty() && std::find(w->methods.begin(), w->methods.end(), method) == w->methods.end()) continue;
    w->answered = true;
    w->answer = {method, json, false};
  }
}

Task<HostAnswer> HostService::AwaitCallback(std::vector<std::string> methods, double timeoutSecondsUnscaled) {
  auto w = std::make_shared<Waiter>();
  w->methods = std::move(methods);
  waiters_.push_back(w);
  bridge();  // something must be there to answer
  // NaN or a negative time gives up at once; infinity waits for good.
  double timeout = timeoutSecondsUnscaled > 0 ? timeoutSecondsUnscaled : 0.0;
  double deadline = ctx_->time().unscaledTime() + timeout;
  // Named first: g++ 12 mishandles capturing lambdas inside co_await.
  auto done = [w, deadline] {
    // The tolerance keeps rounding from costing a frame: with a deadline of 10, a clock at
    // 9.99999995 already counts.
    return w->answered || Context::Current().time().unscaledTime() + 1e-7 >= deadline;
  };
  auto wait = WaitUntil(done);
  co_await wait;
  if (w->answered) co_return w->answer;
  HostAnswer timedOut;
  timedOut.timedOut = true;
  co_return timedOut;
}

}  // namespace eng
