/*
 * Plays the phone host's part on a desktop: calls come in through OnCall, are recorded, and may
 * queue an answer with a due time. OnUpdate hands over the answers that have fallen due, so the
 * game gets them from the frame update and not from inside its own call. Options are layered from
 * several sources in the constructor, before the start messages that depend on them are queued.
 * Records go to memory first and then, where there is a user directory, to a file.
 */
#include "engine/host/DesktopHost.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Context.h"
#include "engine/host/Redact.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/UserDir.h"
#include "engine/util/DeviceClock.h"

namespace eng {

namespace {

// Longer than any ad a player would sit through; a typo must not hang a run.
constexpr double kMaxAdDelay = 600.0;

const char* AdsName(AdAnswer a) {
  switch (a) {
    case AdAnswer::Success: return "success";
    case AdAnswer::Fail: return "fail";
    case AdAnswer::None: return "none";
  }
  return "?";
}

// A throwaway token; its only job is to look like one (and be blanked).
std::string MakeToken() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string t;
  // The mask keeps the low four bits, an index from 0 to 15 into the digits; 32 rounds give 32 hex
  // characters.
  for (int i = 0; i < 32; ++i) t += hex[rd() & 15u];
  return t;
}

std::filesystem::path& ScriptPath() {
  // A function-local static is built at first use, so the path can be set at any point of
  // start-up. All hosts in the process share it.
  static std::filesystem::path path;
  return path;
}

// Due times use the unscaled clock, so a paused or slowed game still gets its answers on time.
double UnscaledNow() { return Context::Current().time().unscaledTime(); }

int64_t UnixMs() { return Context::Current().clock().UnixMilliseconds(); }

// Every member is written as a JSON string, numbers included: {"code", "0"} becomes "code": "0".
std::string Payload(std::initializer_list<std::pair<const char*, std::string>> members) {
  Json j = Json::object();
  for (auto& [k, v] : members) j[k] = v;
  return DumpJson(j);
}

}  // namespace

DesktopHost::DesktopHost() : DesktopHost(UserDir::Get()) {}

DesktopHost::DesktopHost(std::filesystem::path userDir) {
  if (!userDir.empty()) record_file_ = userDir / "host_calls.jsonl";
  LoadOptions(userDir);
  // A stream prints 0.5 where std::to_string would print 0.500000.
  std::ostringstream delay;
  delay << options_.adDelay;
  Log::Info(std::string("桌面宿主: 广告 ") + AdsName(options_.ads) + ", 延迟 " + delay.str() + " 秒, 有广告 " +
            (options_.adReady ? "是" : "否"));
  // The phone host reports in once the game is up: at the first frame.
  Json init = Json::object();
  init["googleAdid"] = "00000000-0000-0000-0000-000000000000";
  init["androidAdid"] = "desktop";
  if (options_.launchScene > 0) init["launchScene"] = std::to_string(options_.launchScene);
  // A delay of 0 means the next OnUpdate. This must be queued before LoginSuccess: the stable sort
  // there keeps the queue order for equal due times, so the game sees InitSuccess first.
  Schedule(0, host::kInitSuccess, DumpJson(init));
  if (options_.login)
    Schedule(0, host::kLoginSuccess,
             Payload({{"userId", "desktop-player"}, {"time", std::to_string(UnixMs())}, {"token", MakeToken()}}));
}

DesktopHost::~DesktopHost() = default;

bool DesktopHost::ApplyOptions(const Json& j, DesktopHostOptions& into, std::string& problems) {
  if (!j.is_object()) {
    problems = "expected a JSON object";
    return false;
  }
  // Works on a copy, but the copy is stored even when some fields are bad. {"ads": "fail",
  // "adDelay": 900} sets ads, keeps the old delay, and returns false with one problem listed.
  DesktopHostOptions o = into;
  std::vector<std::string> bad;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    const Json& v = it.value();
    if (k == "ads") {
      // A value that isn't text becomes an empty string and so ends in the error branch below.
      std::string s = v.is_string() ? v.get<std::string>() : "";
      if (s == "success") {
        o.ads = AdAnswer::Success;
      } else if (s == "fail") {
        o.ads = AdAnswer::Fail;
      } else if (s == "none") {
        o.ads = AdAnswer::None;
      } else {
        bad.push_back("ads must be \"success\", \"fail\" or \"none\"");
      }
    } else if (k == "adDelay") {
      if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 && v.get<double>() <= kMaxAdDelay) {
        o.adDelay = v.get<double>();
      } else {
        bad.push_back("adDelay must be a number of seconds from 0 to 600");
      }
    } else if (k == "launchScene") {
      // The range is checked as 64-bit before the cast, so a huge number is refused instead of
      // wrapping into a valid int.
      if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= 999999) {
        o.launchScene = static_cast<int>(v.get<int64_t>());
      } else {
        bad.push_back("launchScene must be a whole number from 0 to 999999");
      }
    } else if (k == "adReady" || k == "login") {
      if (v.is_boolean()) {
        (k == "adReady" ? o.adReady : o.login) = v.get<bool>();
      } else {
        bad.push_back(k + " must be true or false");
      }
    } else {
      // quitOnExit lands here too: it can be set in code only, through SetQuitOnExit.
      bad.push_back("unknown key " + k);
    }
  }
  into = o;
  problems.clear();
  for (auto& b : bad) problems += (problems.empty() ? "" : "; ") + b;
  return bad.empty();
}

void DesktopHost::SetScriptFile(std::filesystem::path file) { ScriptPath() = std::move(file); }

const std::filesystem::path& DesktopHost::ScriptFile() { return ScriptPath(); }

bool DesktopHost::ApplyScriptFile(const std::filesystem::path& file, DesktopHostOptions& into, std::string& problems) {
  std::error_code ec;
  // The error_code overload reports a missing or unreachable path as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) {
    problems = "no such file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  if (!in && !in.eof()) {
    problems = "cannot be read";
    return false;
  }
  std::string why;
  auto j = ParseJson(ss.str(), &why);
  if (!j) {
    problems = "not valid JSON: " + DescribeParseError(why);
    return false;
  }
  return ApplyOptions(*j, into, problems);
}

void DesktopHost::LoadOptions(const std::filesystem::path& userDir) {
  // Each source is applied over options_ as it stands, so a key it leaves out keeps the earlier
  // value: a setting with adDelay 2 and a host.json with only ads "fail" give both. Problems are
  // logged and loading goes on.
  auto apply = [this](std::string_view text, const std::string& where) {
    std::string why;
    auto j = ParseJson(text, &why);
    if (!j) {
      Log::Warning("宿主设置 " + where + " 不是有效 JSON: " + DescribeParseError(why));
      return;
    }
    if (!ApplyOptions(*j, options_, why)) Log::Warning("宿主设置 " + where + ": " + why);
  };
  if (SettingsStore* s = Context::Current().settings(); s && s->HasKey("host")) apply(s->GetString("host"), "host");
  if (!userDir.empty()) {
    std::filesystem::path file = userDir / "host.json";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      apply(ss.str(), file.string());
    }
  }
  if (const std::filesystem::path& script = ScriptFile(); !script.empty()) {
    std::string why;
    if (!ApplyScriptFile(script, options_, why)) Log::Warning("宿主脚本 " + script.string() + ": " + why);
  }
}

void DesktopHost::SetAdBehaviour(AdAnswer ads, double delaySeconds, bool adReady) {
  options_.ads = ads;
  // Clamping can't fix NaN, and a NaN due time would break the sort in OnUpdate, so non-finite
  // delays become 0 first. -1 gives 0 and 900 gives 600. Answers already queued keep their due
  // time and content.
  options_.adDelay = std::isfinite(delaySeconds) ? std::clamp(delaySeconds, 0.0, kMaxAdDelay) : 0.0;
  options_.adReady = adReady;
}

void DesktopHost::Schedule(double delay, std::string method, std::string json) {
  pending_.push_back({UnscaledNow() + delay, std::move(method), std::move(json)});
}

void DesktopHost::OnUpdate() {
  double now = UnscaledNow();
  // Answers come in the order they fell due.
  std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  size_t n = 0;
  // The small tolerance keeps rounding from putting off an answer by a frame when it is due right
  // now.
  while (n < pending_.size() && pending_[n].due <= now + 1e-7) {
    DeliverCallback(pending_[n].method, pending_[n].json);
    ++n;
  }
  // The queue is sorted, so the delivered answers are its first n entries.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
}

void DesktopHost::AnswerShowRewarded() {
  if (options_.ads == AdAnswer::None) return;
  // Both must hold: with adReady off, the ad fails even when ads is Success.
  if (options_.ads == AdAnswer::Success && options_.adReady) {
    Schedule(options_.adDelay, host::kShowAdSuccess, Payload({{"code", "0"}, {"errorCode", ""}, {"errorMsg", ""}}));
  } else {
    Schedule(options_.adDelay, host::kShowAdFail,
             Payload({{"code", "1"}, {"errorCode", "3"}, {"errorMsg", "no ad to show (desktop host)"}}));
  }
}

void DesktopHost::OnCall(const std::string& method, const std::vector<std::string>& args) {
  // Recorded before anything else, so unknown methods and calls with bad arguments are kept too.
  Record(method, args);
  if (method == host::kCheckAdReady) {
    // Readiness follows adReady alone: with ads set to Fail and adReady on, the game is told an ad
    // is ready and then sees it fail.
    if (options_.ads != AdAnswer::None)
      Schedule(options_.adDelay, host::kCheckAdReadyAnswer,
               Payload({{"isBanner", "1"}, {"isInter", "1"}, {"isReward", options_.adReady ? "1" : "0"}}));
  } else if (method == host::kShowRewarded) {
    // A bad argument only brings a warning; the ad is still answered. The text is redacted before
    // it is cut, while it can still be parsed as a whole.
    if (args.empty() || !ParseJson(args[0]))
      Log::Warning("SDKShowRewarded 的参数不是 JSON: " + TruncateForLog(RedactJsonText(args.empty() ? "" : args[0])));
    AnswerShowRewarded();
  } else if (method == host::kExit) {
    if (options_.quitOnExit) Application::RequestQuit();
  } else if (!host::IsKnownCall(method) && std::find(warned_.begin(), warned_.end(), method) == warned_.end()) {
    // Remembers the name, so a method called every frame warns once.
    warned_.push_back(method);
    Log::Warning("宿主没有这个方法: " + TruncateForLog(method, 80));
  }
}

void DesktopHost::Record(const std::string& method, const std::vector<std::string>& args) {
  Json line = Json::object();
  line["t"] = UnixMs();
  line["method"] = method;
  Json list = Json::array();
  // Redacted here, ahead of both the memory list and the file, so neither gets the raw argument.
  for (const auto& a : args) list.push_back(RedactJsonText(a));
  line["args"] = std::move(list);
  std::string text = DumpJson(line);

  recorded_.push_back(text);
  // The 1001st line pushes out the oldest.
  if (recorded_.size() > kMaxKept) recorded_.pop_front();

  if (record_file_.empty() || out_failed_) return;
  // Opened at the first call and then left open, so the size is checked once per host and the file
  // may grow past the limit during a run.
  if (!out_.is_open()) {
    std::error_code ec;
    std::filesystem::create_directories(record_file_.parent_path(), ec);
    // On an error file_size returns the largest possible value, which would pass the comparison;
    // the ec test, evaluated after it, stops a missing file from being renamed.
    if (std::filesystem::file_size(record_file_, ec) > kRotateBytes && !ec) {
      auto old = record_file_;
      old.replace_filename("host_calls.old.jsonl");
      // Replaces an earlier set-aside file, so one old file is kept at most. If the rename fails,
      // the new lines are appended to the big file.
      std::filesystem::rename(record_file_, old, ec);
    }
    out_.open(record_file_, std::ios::binary | std::ios::app);
  }
  // Flushed per line: a crash keeps every call made before it.
  if (out_.is_open()) out_ << text << '\n' << std::flush;
  // Covers a failed open as well as a failed write. The flag stops further tries, so the error is
  // logged once while recorded_ goes on filling.
  if (!out_.is_open() || !out_) {
    out_failed_ = true;
    Log::Error("无法写入宿主调用记录 " + record_file_.string() + "，只保留在内存中");
  }
}

}  // namespace eng
