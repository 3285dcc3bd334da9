#include "engine/host/HostBridge.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/host/Redact.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace eng {

namespace host {

bool IsKnownCall(std::string_view m) {
  for (const char* k : {kCustomEvent, kCheckAdReady, kShowRewarded, kShowBanner, kShowInterstitial, kCloseBanner, kExit})
    if (m == k) return true;
  return false;
}

bool IsKnownCallback(std::string_view m) {
  for (const char* k : {kInitSuccess, kLoginSuccess, kLogout, kCheckAdReadyAnswer, kShowAdSuccess, kShowAdFail,
                        kPaySuccess, kPayFail, kULog})
    if (m == k) return true;
  return false;
}

}  // namespace host

HostBridge::HostBridge() : main_thread_(std::this_thread::get_id()) {}

HostBridge::~HostBridge() = default;

void HostBridge::CallArgs(const std::string& method, const std::vector<std::string>& args) {
  if (std::this_thread::get_id() != main_thread_) {
    std::lock_guard<std::mutex> lock(mutex_);
    outbox_.emplace_back(method, args);
    return;
  }
  OnCall(method, args);
}

void HostBridge::SetReceiver(Receiver r) { receiver_ = std::move(r); }

void HostBridge::DeliverCallback(std::string method, std::string json) {
  std::lock_guard<std::mutex> lock(mutex_);
  inbox_.push_back({std::move(method), std::move(json)});
}

int HostBridge::AddObserver(Receiver fn) {
  int id = next_observer_++;
  observers_.emplace_back(id, std::move(fn));
  return id;
}

void HostBridge::RemoveObserver(int id) {
  for (auto& o : observers_)
    if (o.first == id) o.second = nullptr;
}

void HostBridge::Pump() {
  decltype(outbox_) calls;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    calls.swap(outbox_);
  }
  for (auto& [method, args] : calls) OnCall(method, args);

  OnUpdate();

  // Callbacks handed in while these run wait for the next pump, so a
  // receiver that answers itself cannot loop within one frame.
  // A deque allocates even while empty: one is made only for callbacks
  // there are (most frames have none).
  std::optional<std::deque<Message>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!inbox_.empty()) batch.emplace().swap(inbox_);
  }
  if (receiver_ && !held_.empty()) {
    std::deque<Message> held;
    held.swap(held_);
    for (auto& m : held) ToReceiver(m);
  }
  if (batch)
    for (auto& m : *batch) Dispatch(m);
  std::erase_if(observers_, [](const auto& o) { return !o.second; });
}

void HostBridge::Dispatch(const Message& m) {
  if (!host::IsKnownCallback(m.method) &&
      std::find(unknown_seen_.begin(), unknown_seen_.end(), m.method) == unknown_seen_.end()) {
    unknown_seen_.push_back(m.method);
    Log::Warning("宿主发来未知回调: " + TruncateForLog(m.method, 80));
  }
  if (m.method != host::kULog) {
    std::string why;
    if (!ParseJson(m.text, &why))
      Log::Warning("宿主回调 " + TruncateForLog(m.method, 80) + " 的数据不是有效 JSON (" + TruncateForLog(DescribeParseError(why), 160) +
                   "): " + TruncateForLog(RedactJsonText(m.text)));
  }
  if (receiver_) {
    ToReceiver(m);
  } else {
    if (held_.size() >= kMaxHeld) {
      Log::Warning("没有接收者，丢弃宿主回调: " + held_.front().method);
      held_.pop_front();
    }
    held_.push_back(m);
  }
  // Observers added or removed meanwhile take effect at the next callback.
  for (size_t i = 0; i < observers_.size(); ++i) {
    Receiver fn = observers_[i].second;
    if (!fn) continue;
    try {
      fn(m.method, m.text);
    } catch (const std::exception& e) {
      Log::Error("处理宿主回调 " + m.method + " 出错: " + e.what());
    }
  }
}

void HostBridge::ToReceiver(const Message& m) {
  // A throwing handler must not take the other callbacks or the frame with it.
  Receiver fn = receiver_;
  try {
    fn(m.method, m.text);
  } catch (const std::exception& e) {
    Log::Error("处理宿主回调 " + m.method + " 出错: " + e.what());
  }
}

}  // namespace eng
