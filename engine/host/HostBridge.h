#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

// Names of the host's methods the game calls, and of the callbacks it sends.
namespace host {
inline constexpr const char* kCustomEvent = "SDKCustomEvent";        // (name, json)
inline constexpr const char* kCheckAdReady = "SDKCheckAdReady";      // ()
inline constexpr const char* kShowRewarded = "SDKShowRewarded";      // (json)
inline constexpr const char* kShowBanner = "SDKShowBanner";          // ("")
inline constexpr const char* kShowInterstitial = "SDKShowInterstitial";  // ("")
inline constexpr const char* kCloseBanner = "SDKCloseBanner";        // ()
inline constexpr const char* kExit = "exit";                         // ()

inline constexpr const char* kInitSuccess = "InitSuccess";
inline constexpr const char* kLoginSuccess = "LoginSuccess";
inline constexpr const char* kLogout = "Logout";
inline constexpr const char* kCheckAdReadyAnswer = "CheckAdReady";
inline constexpr const char* kShowAdSuccess = "ShowAdSuccess";
inline constexpr const char* kShowAdFail = "ShowAdFail";
inline constexpr const char* kPaySuccess = "PaySuccess";
inline constexpr const char* kPayFail = "PayFail";
inline constexpr const char* kULog = "ULog";  // free text, not JSON

bool IsKnownCall(std::string_view method);
bool IsKnownCallback(std::string_view method);
}  // namespace host

// The door to the host application (ads, analytics, login): the game calls
// the host's methods by name with text arguments; the host answers later by
// callbacks, each a method name and one JSON text.
//
// Callbacks are delivered on the main thread: whatever thread hands one in
// (DeliverCallback is thread-safe), it reaches the receiver when the bridge
// is pumped, at the start of the next frame, in arrival order. Callbacks that
// arrive before a receiver is set are kept (up to a limit) and handed over
// once one is.
//
// A callback whose text is not valid JSON is logged as a warning (secrets
// blanked, cut to a log-line size) and still handed to the receiver as it
// is: the receiver takes text, and the game's own parsing decides what a
// broken payload means (the ad flow, for one, treats it as "no ad"). ULog
// carries free text and is never checked.
class HostBridge {
 public:
  using Receiver = std::function<void(const std::string& method, const std::string& json)>;

  HostBridge();
  virtual ~HostBridge();
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  // Call("SDKCustomEvent", name, json), Call("exit"), ...
  template <class... Args>
  void Call(std::string_view method, const Args&... args) {
    CallArgs(std::string(method), std::vector<std::string>{std::string(args)...});
  }
  // Runs on the main thread; a call from another thread is queued to the
  // next pump rather than racing the host.
  void CallArgs(const std::string& method, const std::vector<std::string>& args);

  // The single receiver (the game's host facade); replaces the previous one.
  void SetReceiver(Receiver r);
  bool hasReceiver() const { return static_cast<bool>(receiver_); }

  // Thread-safe. Delivered on the main thread at the next pump.
  void DeliverCallback(std::string method, std::string json);

  // Observers see every delivered callback, after the receiver.
  int AddObserver(Receiver fn);
  void RemoveObserver(int id);

  // Main thread, once per frame: queued calls, the host's due work, then the
  // callbacks that arrived.
  void Pump();

  // Callbacks kept while there is no receiver; older ones are dropped.
  static constexpr size_t kMaxHeld = 64;

 protected:
  virtual void OnCall(const std::string& method, const std::vector<std::string>& args) = 0;
  // Main thread, at each pump before the callbacks are delivered.
  virtual void OnUpdate() {}

 private:
  struct Message {
    std::string method;
    std::string text;
  };
  void Dispatch(const Message& m);
  void ToReceiver(const Message& m);

  std::thread::id main_thread_;
  Receiver receiver_;
  std::vector<std::pair<int, Receiver>> observers_;
  int next_observer_ = 1;
  std::deque<Message> held_;
  std::vector<std::string> unknown_seen_;

  std::mutex mutex_;  // guards the two queues below
  std::deque<Message> inbox_;
  std::vector<std::pair<std::string, std::vector<std::string>>> outbox_;
};

}  // namespace eng
