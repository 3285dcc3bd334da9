#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/HostBridge.h"
#include "engine/json/Json.h"

namespace eng {

// How the stand-in host answers rewarded ads.
enum class AdAnswer {
  Success,  // ShowAdSuccess
  Fail,     // ShowAdFail
  None,     // never answers (neither readiness nor the ad)
};

struct DesktopHostOptions {
  AdAnswer ads = AdAnswer::Success;
  double adDelay = 0.5;  // unscaled seconds before each ad answer
  bool adReady = true;   // CheckAdReady reports a rewarded ad
  bool login = true;     // LoginSuccess follows InitSuccess at start
  bool quitOnExit = true;  // "exit" ends the application's loop
  int launchScene = 0;     // the host's launch scene, reported at start (0: none)
};

// The host on a desktop: no ads, no analytics back end, but the same calls
// and callbacks as the phone host, so the game runs its whole flow.
//
// Every call is recorded as one compact JSON line
//   {"t": <unix ms>, "method": "SDKCustomEvent", "args": ["login", "{...}"]}
// in <user dir>/host_calls.jsonl (kept in memory only without a user dir),
// with the values of secret keys blanked in every JSON argument.
//
// At start (at the first frame) it sends InitSuccess, then LoginSuccess with
// a made-up token when `login` is on. SDKCheckAdReady is answered with
// CheckAdReady and SDKShowRewarded with ShowAdSuccess or ShowAdFail, each
// after `adDelay` seconds of unscaled time. Banners and interstitials are
// only recorded.
//
// Scripting, each later source overriding the earlier: the defaults; the
// stored setting "host"; the file <user dir>/host.json; the run's script
// file (SetScriptFile: the game's --host-script or $DRAGON_HOST_SCRIPT);
// SetAdBehaviour. The setting and the files hold the same JSON object:
//   {"ads": "success" | "fail" | "none", "adDelay": 0.5, "adReady": true, "login": true,
//    "launchScene": 1104}
// A launch scene above 0 goes with InitSuccess as "launchScene" (text).
class DesktopHost : public HostBridge {
 public:
  // Uses the run's user directory (UserDir::Get).
  DesktopHost();
  explicit DesktopHost(std::filesystem::path userDir);
  ~DesktopHost() override;

  void SetAdBehaviour(AdAnswer ads, double delaySeconds = 0.5, bool adReady = true);
  const DesktopHostOptions& options() const { return options_; }
  void SetQuitOnExit(bool on) { options_.quitOnExit = on; }

  // Reads the options JSON over `into`; bad fields are reported and skipped.
  static bool ApplyOptions(const Json& j, DesktopHostOptions& into, std::string& problems);
  // Reads a script file over `into`; false with the problems when it cannot
  // be read, is no valid JSON or has a bad field (good fields still apply).
  static bool ApplyScriptFile(const std::filesystem::path& file, DesktopHostOptions& into, std::string& problems);

  // The script file of this run, read by every desktop host made from now
  // on (process-wide, like the user directory); empty for none.
  static void SetScriptFile(std::filesystem::path file);
  static const std::filesystem::path& ScriptFile();

  // The recorded lines, oldest first (the last kMaxKept).
  const std::deque<std::string>& recordedCalls() const { return recorded_; }
  // Empty when calls are kept in memory only.
  const std::filesystem::path& recordFile() const { return record_file_; }

  static constexpr size_t kMaxKept = 1000;
  // A record file above this size is set aside as host_calls.old.jsonl.
  static constexpr uintmax_t kRotateBytes = 4u * 1024 * 1024;

 protected:
  void OnCall(const std::string& method, const std::vector<std::string>& args) override;
  void OnUpdate() override;

 private:
  struct Pending {
    double due;
    std::string method;
    std::string json;
  };
  void LoadOptions(const std::filesystem::path& userDir);
  void Record(const std::string& method, const std::vector<std::string>& args);
  void Schedule(double delay, std::string method, std::string json);
  void AnswerShowRewarded();

  DesktopHostOptions options_;
  std::filesystem::path record_file_;
  std::ofstream out_;
  bool out_failed_ = false;
  std::deque<std::string> recorded_;
  std::vector<Pending> pending_;
  std::vector<std::string> warned_;
};

}  // namespace eng
