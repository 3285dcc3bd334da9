/*
 * Drives HostService and its DesktopHost bridge through both directions of traffic: calls from the
 * game are recorded as JSON lines, and callbacks to the game are queued and handed to the receiver
 * by the frame loop. Install() wires a bridge and a receiver that appends to got_, and the tests
 * then advance frames and inspect got_, the record file or the captured log. Time is controlled,
 * so delays and timeouts are checked to the exact frame. Other tests cover how options are layered
 * from a setting, a file in the user directory and a script file, and how the game executable
 * exits on a bad script.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/util/DeviceClock.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::AdAnswer;
using eng::DesktopHost;
using eng::HostService;

// One callback as the receiver saw it, with the frame and thread of delivery so that tests can
// check where it ran.
struct Received {
  std::string method;
  std::string json;
  int64_t frame;
  std::thread::id thread;
};

class HostTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A hand-driven clock makes the recorded timestamps exact; its seconds show up in the record
    // as milliseconds, 1767225600 becoming 1767225600000.
    ctx().SetClock(std::make_unique<eng::ManualClock>(1767225600));
    // The script file is static state of DesktopHost and outlives a test, so it is cleared both
    // before and after each one; otherwise one test's script would decide the options of the next.
    DesktopHost::SetScriptFile({});
  }
  void TearDown() override {
    DesktopHost::SetScriptFile({});
    EngineTest::TearDown();
  }

  // A desktop host recording into the temp user dir, receiver attached.
  DesktopHost& Install(AdAnswer ads = AdAnswer::Success, double delay = 0.5, bool ready = true) {
    auto h = std::make_unique<DesktopHost>(dir_.path());
    h->SetAdBehaviour(ads, delay, ready);
    // One test sends the "exit" call through this bridge and has to carry on afterwards.
    h->SetQuitOnExit(false);
    // The service takes ownership on the next line. The reference stays good while the service
    // keeps this bridge, so a second Install() in the same test makes an earlier reference
    // unusable.
    DesktopHost& ref = *h;
    service().SetBridge(std::move(h));
    service().SetReceiver([this](const std::string& m, const std::string& j) {
      got_.push_back({m, j, ctx().time().frameCount(), std::this_thread::get_id()});
    });
    return ref;
  }
  static HostService& service() { return ctx().Service<HostService>(); }

  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& r : got_) out.push_back(r.method);
    return out;
  }
  // Returns the first match or null. The pointer leads into got_, so it must not be kept across
  // frames that may append to it or across a clear().
  const Received* Find(const std::string& method) const {
    for (const auto& r : got_)
      if (r.method == method) return &r;
    return nullptr;
  }
  std::vector<eng::Json> FileLines() const {
    std::vector<eng::Json> out;
    std::ifstream in(dir_ / "host_calls.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = eng::ParseJson(line);
      // A line that does not parse fails the test but is left out of the result, so the remaining
      // lines can still be compared.
      EXPECT_TRUE(j) << line;
      if (j) out.push_back(*j);
    }
    return out;
  }
  static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  test::TempDir dir_;
  std::vector<Received> got_;
};

TEST_F(HostTest, EveryCallIsRecordedAsOneJsonLine) {
  DesktopHost& host = Install();
  struct Call {
    std::string method;
    std::vector<std::string> args;
  };
  const std::vector<Call> calls = {
      {"SDKCustomEvent", {"login", R"({"is_first":true})"}},
      {"SDKCheckAdReady", {}},
      {"SDKShowRewarded", {R"({"ad_place":5,"level_num":0,"level_type":0})"}},
      {"SDKShowBanner", {""}},
      {"SDKShowInterstitial", {""}},
      {"SDKCloseBanner", {}},
      {"exit", {}},
  };
  for (const auto& c : calls) {
    // CallArgs takes the finished argument list, while the later service().Call builds the list
    // from separate arguments; both must produce the same kind of record.
    service().bridge().CallArgs(c.method, c.args);
    // A quarter second per call gives each line its own time: the call at index 2 is stamped
    // 1767225600000 + 500.
    static_cast<eng::ManualClock&>(ctx().clock()).Advance(0.25);
  }
  service().Call("SDKCustomEvent", "user_guide", std::string(R"({"step_finish":1})"));

  auto lines = FileLines();
  // The extra line is the user_guide call made after the loop; it has no entry in the table and is
  // checked on its own below.
  ASSERT_EQ(lines.size(), calls.size() + 1);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(lines[i]["method"], calls[i].method);
    EXPECT_EQ(lines[i]["t"], 1767225600000 + 250 * static_cast<int64_t>(i)) << "unix milliseconds";
    ASSERT_TRUE(lines[i]["args"].is_array());
    EXPECT_EQ(lines[i]["args"].get<std::vector<std::string>>(), calls[i].args) << calls[i].method;
  }
  EXPECT_EQ(lines.back()["args"][0], "user_guide");
  EXPECT_EQ(host.recordedCalls().size(), lines.size()) << "kept in memory as well";

  // A later run appends to the same file.
  {
    // A second host on the same directory stands for a later run. It must open the file for
    // appending, since truncating would leave 1 line instead of 9.
    DesktopHost again(dir_.path());
    again.Call("SDKCloseBanner");
  }
  EXPECT_EQ(FileLines().size(), calls.size() + 2);

  // Without a user dir the calls stay in memory.
  DesktopHost memoryOnly{std::filesystem::path()};
  memoryOnly.Call("SDKCheckAdReady");
  EXPECT_TRUE(memoryOnly.recordFile().empty());
  ASSERT_EQ(memoryOnly.recordedCalls().size(), 1u);
  EXPECT_EQ(eng::ParseJson(memoryOnly.recordedCalls()[0])->at("method"), "SDKCheckAdReady");
}

TEST_F(HostTest, StartsWithInitThenLoginAtTheFirstFrame) {
  Install();
  EXPECT_TRUE(got_.empty()) << "nothing before a frame has run";
  Frames(1);
  // Order matters here: the game is told of a successful start before it is told of the login, and
  // both come in the same frame.
  ASSERT_EQ(Methods(), (std::vector<std::string>{"InitSuccess", "LoginSuccess"}));
  auto init = eng::ParseJson(got_[0].json);
  ASSERT_TRUE(init);
  EXPECT_TRUE((*init)["googleAdid"].is_string());
  EXPECT_TRUE((*init)["androidAdid"].is_string());
  auto login = eng::ParseJson(got_[1].json);
  ASSERT_TRUE(login);
  for (const char* k : {"userId", "time", "token"}) EXPECT_TRUE((*login)[k].is_string()) << k;
  Frames(60);
  EXPECT_EQ(got_.size(), 2u) << "sent once";
}

// A scripted launch scene goes with InitSuccess as text; none by default,
// and a bad value keeps it so.
TEST_F(HostTest, TheScriptsLaunchSceneGoesWithInitSuccess) {
  // The accepted scene is a positive whole JSON number, delivered as text. Zero, a negative, a
  // fraction and a number already written as a string leave the member out altogether rather than
  // sending a default.
  struct Case {
    const char* file;
    const char* scene;  // null: no launchScene member
  } cases[] = {{"{}", nullptr}, {R"({"launchScene":1104})", "1104"}, {R"({"launchScene":0})", nullptr},
               {R"({"launchScene":-1})", nullptr}, {R"({"launchScene":"1104"})", nullptr},
               {R"({"launchScene":11.5})", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Install() constructs the host that reads it.
    std::ofstream(dir_ / "host.json", std::ios::trunc) << c.file;
    got_.clear();
    // Installing again replaces the previous case's bridge, and the new one sends its own
    // InitSuccess at the next frame.
    Install();
    Frames(1);
    ASSERT_FALSE(got_.empty());
    auto init = eng::ParseJson(got_[0].json);
    ASSERT_TRUE(init);
    if (c.scene) {
      EXPECT_EQ((*init)["launchScene"], c.scene);
    } else {
      EXPECT_FALSE(init->contains("launchScene"));
    }
  }
}

TEST_F(HostTest, RewardedAdAnsweredAfterTheUnscaledDelay) {
  Install(AdAnswer::Success, 0.5);
  Frames(1);
  // Drops InitSuccess and LoginSuccess so that the checks below see ad answers alone.
  got_.clear();
  ctx().time().set_timeScale(0);  // the game pauses under the ad cover
  service().Call("SDKCheckAdReady");
  // At 60 frames a second the 0.5 s delay is 30 frames: nothing may arrive after 29, and the
  // answer is due on the next. With the time scale at 0, a delay counted in game time would never
  // end.
  Frames(29);
  EXPECT_TRUE(got_.empty());
  Frames(1);
  ASSERT_EQ(Methods(), (std::vector<std::string>{"CheckAdReady"}));
  EXPECT_EQ(eng::ParseJson(got_[0].json)->at("isReward"), "1");

  service().Call("SDKShowRewarded", std::string(R"({"ad_place":4,"level_num":3,"level_type":1})"));
  Frames(29);
  // Still the one readiness answer from before; the delay of the second call starts when that call
  // is made.
  EXPECT_EQ(got_.size(), 1u);
  Frames(1);
  ASSERT_EQ(got_.size(), 2u);
  EXPECT_EQ(got_[1].method, "ShowAdSuccess");
  EXPECT_TRUE(eng::ParseJson(got_[1].json)) << got_[1].json;
}

TEST_F(HostTest, ScriptedAnswers) {
  struct Case {
    const char* what;
    AdAnswer ads;
    bool ready;
    // Expected callbacks in order. An ad that is not ready still gets a readiness answer, with
    // isReward "0", and showing it anyway fails even though the behaviour is Success.
    std::vector<std::string> answers;
    const char* isReward;
  };
  const Case cases[] = {
      {"success", AdAnswer::Success, true, {"CheckAdReady", "ShowAdSuccess"}, "1"},
      {"fail", AdAnswer::Fail, true, {"CheckAdReady", "ShowAdFail"}, "1"},
      {"no ad ready", AdAnswer::Success, false, {"CheckAdReady", "ShowAdFail"}, "0"},
      {"none", AdAnswer::None, true, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Install(c.ads, 0.2, c.ready);
    Frames(1);
    got_.clear();
    service().Call("SDKCheckAdReady");
    service().Call("SDKShowRewarded", std::string("{}"));
    // 600 frames are 10 s against a delay of 0.2 s, long enough to show that None stays silent and
    // that no answer is sent twice.
    Frames(600);
    EXPECT_EQ(Methods(), c.answers);
    if (c.isReward) {
      ASSERT_NE(Find("CheckAdReady"), nullptr);
      EXPECT_EQ(eng::ParseJson(Find("CheckAdReady")->json)->at("isReward"), c.isReward);
    }
    if (auto* fail = Find("ShowAdFail")) {
      auto j = eng::ParseJson(fail->json);
      ASSERT_TRUE(j);
      EXPECT_FALSE((*j)["errorMsg"].get<std::string>().empty());
    }
  }
}

// Counts frames for as long as the task object lives, since the loop has no end. It keeps a
// reference to the counter, so the counter must be declared before the task and outlive it.
eng::Task<> CountFrames(int& frames) {
  for (;;) {
    co_await eng::NextFrame();
    ++frames;
  }
}

TEST_F(HostTest, AwaitCallbackTimesOutWhenTheHostNeverAnswers) {
  Install(AdAnswer::None);
  ctx().time().set_timeScale(0);
  int frames = 0;
  auto counter = CountFrames(frames);
  auto wait = service().AwaitCallback({"ShowAdSuccess", "ShowAdFail"}, 3.0);
  service().Call("SDKShowRewarded", std::string("{}"));
  // The 3 s timeout is 180 frames: still waiting after 179, done on the next.
  Frames(179);
  EXPECT_FALSE(wait.IsDone());
  Frames(1);
  ASSERT_TRUE(wait.IsDone()) << "three seconds of real time, paused game or not";
  EXPECT_TRUE(wait.Result().timedOut);
  // An empty method goes with timedOut, so a caller can tell a timeout from a real callback by
  // either field.
  EXPECT_TRUE(wait.Result().method.empty());
  Frames(10);
  // 179 + 1 + 10 frames. The count shows that waiting for the host suspends the waiting task and
  // does not block the loop.
  EXPECT_EQ(frames, 190) << "the game kept running its frames";

  // NaN or a negative timeout gives up at once instead of never.
  for (double bad : {-1.0, std::nan("")}) {
    auto t = service().AwaitCallback({"ShowAdSuccess"}, bad);
    // Checked without running a frame, so the task must already be complete when AwaitCallback
    // returns.
    ASSERT_TRUE(t.IsDone());
    EXPECT_TRUE(t.Result().timedOut);
  }
}

TEST_F(HostTest, AwaitCallbackYieldsTheFirstMatchingCallback) {
  Install(AdAnswer::Success, 0.5);
  // Both waits start before the first frame; started later, the unfiltered one would miss
  // InitSuccess.
  auto any = service().AwaitCallback({}, 10);
  auto ad = service().AwaitCallback({"ShowAdSuccess", "ShowAdFail"}, 10);
  service().Call("SDKShowRewarded", std::string("{}"));
  Frames(1);
  ASSERT_TRUE(any.IsDone());
  EXPECT_EQ(any.Result().method, "InitSuccess") << "no filter takes the first callback";
  EXPECT_FALSE(ad.IsDone()) << "InitSuccess and LoginSuccess are not what it waits for";
  // Delivered by hand after one frame, well ahead of the bridge's own ShowAdSuccess, which is due
  // after 0.5 s. That makes the failure the first match.
  service().bridge().DeliverCallback("ShowAdFail", R"({"code":"1"})");
  Frames(1);
  ASSERT_TRUE(ad.IsDone());
  EXPECT_FALSE(ad.Result().timedOut);
  EXPECT_EQ(ad.Result().method, "ShowAdFail");
  EXPECT_EQ(ad.Result().json, R"({"code":"1"})");
  EXPECT_NE(Find("ShowAdFail"), nullptr) << "the receiver saw it too";
  // Long enough for the bridge's own success to arrive as well, which the receiver sees although
  // the wait is already settled.
  Frames(60);
  EXPECT_EQ(ad.Result().method, "ShowAdFail") << "the later success does not replace the first answer";
  EXPECT_NE(Find("ShowAdSuccess"), nullptr);
}

TEST_F(HostTest, CallbacksFromAnotherThreadArriveOnTheMainThread) {
  Install();
  Frames(1);
  got_.clear();
  // The bridge is looked up on the main thread, so the worker does not go through the context or
  // its services.
  eng::HostBridge* bridge = &service().bridge();
  std::thread worker([bridge] {
    for (int i = 0; i < 100; ++i) bridge->DeliverCallback("ULog", "line " + std::to_string(i));
    bridge->Call("SDKCustomEvent", "from_worker", "{}");
  });
  // Joining first makes the following check free of races and shows that delivery is not done by
  // the worker itself: 100 callbacks are queued and got_ is still empty.
  worker.join();
  EXPECT_TRUE(got_.empty()) << "held until the frame loop delivers";
  Frames(1);
  ASSERT_EQ(got_.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(got_[i].json, "line " + std::to_string(i)) << "in arrival order";
    EXPECT_EQ(got_[i].thread, std::this_thread::get_id());
  }
  // The worker's call was made before the frame ran and is read back afterwards, as the last
  // recorded line.
  auto lines = FileLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["args"][0], "from_worker") << "a call from a worker ran on the main thread";
}

TEST_F(HostTest, SecretsNeverReachTheRecordOrTheLog) {
  // Each payload is paired with the text that must not leak. They cover different key spellings,
  // nesting, JSON held inside a string and text that does not parse.
  const std::pair<const char*, const char*> payloads[] = {
      {R"({"userId":"u","token":"SECRET-A"})", "SECRET-A"},
      {R"({"access_token":"SECRET-B","expires":3600})", "SECRET-B"},
      {R"({"Refresh_Token":"SECRET-C"})", "SECRET-C"},
      {R"({"code":"SECRET-D"})", "SECRET-D"},
      {R"({"profile":{"password":"SECRET-E"}})", "SECRET-E"},
      {R"({"data":"{\"token\":\"SECRET-F\"}"})", "SECRET-F"},
      {R"({"token":"zq7)", "zq7"},  // cut off: the parser's message quotes it
  };
  // Capturing starts before Install(), so lines logged while the host is set up are searched too.
  eng::LogCapture log;
  Install();
  for (const auto& [payload, secret] : payloads) {
    // The same payload goes out as a call and comes in as a callback, because the record file and
    // the log are separate ways for a secret to get out.
    service().Call("SDKCustomEvent", "login", std::string(payload));
    service().bridge().DeliverCallback("LoginSuccess", payload);
  }
  Frames(2);
  std::string file = ReadAll(dir_ / "host_calls.jsonl");
  std::string logText;
  for (const auto& l : log.Lines()) logText += l + "\n";
  for (const auto& [payload, secret] : payloads) {
    EXPECT_EQ(file.find(secret), std::string::npos) << secret;
    EXPECT_EQ(logText.find(secret), std::string::npos) << secret;
  }
  // The payload is itself a string inside the recorded JSON line, which is why its quotes appear
  // with backslashes in the file.
  EXPECT_NE(file.find("\"userId\\\":\\\"u\\\""), std::string::npos) << "the rest of the payload is kept";
  EXPECT_NE(logText.find("不是有效 JSON"), std::string::npos) << "the broken payload was reported";

  // The stand-in's own login token goes to the receiver and nowhere else.
  ASSERT_FALSE(got_.empty());
  // The bridge's own login is the last callback: the payloads were queued before the first frame,
  // and its login is sent once frames run.
  const Received& login = got_.back();
  ASSERT_EQ(login.method, "LoginSuccess");
  std::string token = eng::ParseJson(login.json)->at("token").get<std::string>();
  // The length also tells the bridge's own token from the injected ones, which are shorter;
  // SECRET-A has 8 characters.
  ASSERT_GE(token.size(), 16u);
  EXPECT_EQ(file.find(token), std::string::npos);
  EXPECT_EQ(logText.find(token), std::string::npos);
}

TEST_F(HostTest, MalformedCallbackIsLoggedShortAndDeliveredAsIs) {
  Install();
  Frames(1);
  got_.clear();
  eng::LogCapture log;
  // More than 5000 characters with the error at the very end, so logging the payload whole would
  // break the 600 limit below.
  std::string broken = "{\"isReward\":\"1\"" + std::string(5000, ' ') + "oops";
  service().bridge().DeliverCallback("CheckAdReady", broken);
  service().bridge().DeliverCallback("ULog", "plain text is fine here");
  Frames(1);
  ASSERT_EQ(got_.size(), 2u);
  EXPECT_EQ(got_[0].json, broken) << "the receiver decides what a broken payload means";
  ASSERT_EQ(log.Lines().size(), 1u) << "ULog carries free text and is not checked";
  EXPECT_NE(log.Lines()[0].find("CheckAdReady"), std::string::npos);
  EXPECT_LT(log.Lines()[0].size(), 600u) << "cut to a log line";
}

TEST_F(HostTest, CallbacksWaitForAReceiverAndSurviveAThrowingOne) {
  // Built by hand because Install() would attach a receiver at once, and this test needs frames to
  // pass without one.
  auto bridge = std::make_unique<DesktopHost>(dir_.path());
  DesktopHost& host = *bridge;
  service().SetBridge(std::move(bridge));
  Frames(3);
  // Queued after the start-up callbacks from the frames above, so it has to come out third.
  host.DeliverCallback("PaySuccess", R"({"message":"ok","itemId":"1"})");
  Frames(1);
  int calls = 0;
  service().SetReceiver([&](const std::string& m, const std::string&) {
    ++calls;
    got_.push_back({m, "", 0, {}});
    // Thrown after the callback is noted, so LoginSuccess is still listed; PaySuccess arriving
    // after it shows that the exception does not stop the queue.
    if (m == "LoginSuccess") throw std::runtime_error("handler bug");
  });
  eng::LogCapture log;
  Frames(1);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"InitSuccess", "LoginSuccess", "PaySuccess"}))
      << "kept in order until a receiver was there, despite the throw";
  EXPECT_TRUE(log.ContainsSubstring("handler bug"));
}

TEST_F(HostTest, ScriptedBySettingThenFile) {
  auto store = std::make_unique<eng::SettingsStore>();
  ASSERT_TRUE(store->Open(dir_ / "settings.db"));
  store->SetString("host", R"({"ads":"fail","adDelay":1.5,"adReady":false})");
  // The setting has to be in the context before a host is constructed, since the options are read
  // in the constructor.
  ctx().SetSettings(std::move(store));
  {
    DesktopHost h(dir_.path());
    EXPECT_EQ(h.options().ads, AdAnswer::Fail);
    EXPECT_DOUBLE_EQ(h.options().adDelay, 1.5);
    EXPECT_FALSE(h.options().adReady);
  }
  // This file has no adDelay, which shows that the layers merge key by key: ads and adReady change
  // while 1.5 stays.
  std::ofstream(dir_ / "host.json") << R"({"ads":"none","adReady":true})";
  {
    DesktopHost h(dir_.path());
    EXPECT_EQ(h.options().ads, AdAnswer::None) << "the file wins over the setting";
    EXPECT_DOUBLE_EQ(h.options().adDelay, 1.5) << "what the file leaves out comes from the setting";
    EXPECT_TRUE(h.options().adReady);
  }
  // None of these values is usable, so each key falls back on its own to the setting below: "fail"
  // and 1.5 again, with login keeping its default.
  std::ofstream(dir_ / "host.json") << R"({"ads":"maybe","adDelay":-3,"login":"yes","extra":1})";
  eng::LogCapture log;
  DesktopHost h(dir_.path());
  EXPECT_EQ(h.options().ads, AdAnswer::Fail) << "bad values keep what was there";
  EXPECT_DOUBLE_EQ(h.options().adDelay, 1.5);
  EXPECT_TRUE(h.options().login);
  EXPECT_TRUE(log.ContainsSubstring("adDelay"));
  EXPECT_TRUE(log.ContainsSubstring("unknown key extra"));

  std::ofstream(dir_ / "host.json") << "{broken";
  // A file that does not parse contributes nothing, and construction still succeeds with the
  // options from the setting.
  DesktopHost broken(dir_.path());
  EXPECT_EQ(broken.options().ads, AdAnswer::Fail);
}

TEST_F(HostTest, TheRunsScriptFileWinsOverTheUserDirectory) {
  std::ofstream(dir_ / "host.json") << R"({"ads":"fail","adDelay":2})";
  std::ofstream(dir_ / "script.json") << R"({"ads":"none","adReady":false})";
  // Must come before the host is constructed. The script is applied on top of host.json: ads and
  // adReady change, while the delay of 2 shows through from below.
  DesktopHost::SetScriptFile(dir_ / "script.json");
  {
    DesktopHost h(dir_.path());
    EXPECT_EQ(h.options().ads, AdAnswer::None);
    EXPECT_FALSE(h.options().adReady);
    EXPECT_DOUBLE_EQ(h.options().adDelay, 2.0) << "what the script leaves out comes from before";
  }
  DesktopHost::SetScriptFile(dir_ / "missing.json");
  {
    eng::LogCapture log;
    DesktopHost h(dir_.path());
    EXPECT_EQ(h.options().ads, AdAnswer::Fail);
    // Inside the host a missing script is logged and the lower layers stand. The game executable
    // is stricter and exits, as a later test checks.
    EXPECT_TRUE(log.ContainsSubstring("missing.json"));
  }
  DesktopHost::SetScriptFile({});
  DesktopHost h(dir_.path());
  EXPECT_EQ(h.options().ads, AdAnswer::Fail);
}

TEST_F(HostTest, ScriptFileProblemsAreNamed) {
  struct Case {
    const char* text;  // null: no file
    const char* problem;
  };
  const Case cases[] = {
      {nullptr, "no such file"},
      {"{broken", "not valid JSON"},
      {R"({"ads":"sometimes"})", "ads must be"},
      {R"({"adDelay":1e9})", "adDelay"},
      {R"([1])", "expected a JSON object"},
  };
  for (const auto& c : cases) {
    std::filesystem::path file = dir_ / "script.json";
    // Clears the file of the previous case; otherwise the "no such file" rule could be met by
    // leftovers.
    std::filesystem::remove(file);
    if (c.text) std::ofstream(file) << c.text;
    eng::DesktopHostOptions o;
    std::string why;
    EXPECT_FALSE(DesktopHost::ApplyScriptFile(file, o, why)) << c.problem;
    // The message must name the actual problem, so it is searched for a fragment specific to the
    // case and not just checked for being present.
    EXPECT_NE(why.find(c.problem), std::string::npos) << why;
  }
  // Zero is the lower edge of the accepted delay and means an answer without waiting, so it must
  // not be refused like the negative value above.
  std::ofstream(dir_ / "script.json") << R"({"ads":"fail","adDelay":0})";
  eng::DesktopHostOptions o;
  std::string why;
  EXPECT_TRUE(DesktopHost::ApplyScriptFile(dir_ / "script.json", o, why)) << why;
  EXPECT_EQ(o.ads, AdAnswer::Fail);
  EXPECT_DOUBLE_EQ(o.adDelay, 0.0);
}

// The game refuses to start on a script it cannot use, named on the
// command line or in the environment.
TEST_F(HostTest, TheGameStopsOnAnUnusableScript) {
  std::ofstream(dir_ / "bad.json") << R"({"ads":"sometimes"})";
  std::ofstream(dir_ / "good.json") << R"({"ads":"fail"})";
  // Runs the real executable through the shell and returns its exit code, or -1 if it did not exit
  // normally. The prefix carries environment assignments and so must stand before the program.
  // Output and errors go to out.txt, which each run overwrites, so the text has to be read before
  // the next call.
  auto run = [&](const std::string& prefix, const std::string& args) {
    std::string cmd = prefix + " '" + std::string(DRAGON_GAME_EXE) + "' --headless --frames 1 --log-level off " +
                      "--user-dir '" + (dir_ / "user").string() + "' " + args + " > '" + (dir_ / "out.txt").string() +
                      "' 2>&1";
    int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  EXPECT_EQ(run("", "--host-script '" + (dir_ / "bad.json").string() + "'"), 2);
  EXPECT_NE(ReadAll(dir_ / "out.txt").find("ads must be"), std::string::npos) << ReadAll(dir_ / "out.txt");
  EXPECT_EQ(run("", "--host-script '" + (dir_ / "nope.json").string() + "'"), 2);
  EXPECT_EQ(run("DRAGON_HOST_SCRIPT='" + (dir_ / "bad.json").string() + "'", ""), 2);
  // The message names the variable, so a user can see that the bad path came from the environment
  // and not from an argument.
  EXPECT_NE(ReadAll(dir_ / "out.txt").find("DRAGON_HOST_SCRIPT"), std::string::npos);
  // The environment names a script that gave exit code 2 above. Exit code 0 therefore means it was
  // not allowed to stop the game once the command line named a usable one.
  EXPECT_EQ(run("DRAGON_HOST_SCRIPT='" + (dir_ / "bad.json").string() + "'",
                "--host-script '" + (dir_ / "good.json").string() + "'"),
            0)
      << "the command line wins";
}

}  // namespace
