/*
 * Tests the HTTP helper that queues requests, caches replies and loads avatars, against a local
 * peer that echoes what it receives. The fixture points the helper at the peer's port by choosing
 * a named configuration. The handlers record arrival order, overlap and avatar loads, and the
 * tests compare these with the callbacks that ran. Replies are awaited with RunUntil, so a check
 * placed directly after a call sees the state before the reply is handled.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Sprites.h"
#include "net/服务器Help.h"
#include "tests/engine/net/TestPng.h"
#include "tests/net/support/NetTest.h"

namespace {

struct Echo {
  std::string path;
  std::map<std::string, std::string> form;
};
// Maps the peer's JSON keys to the members by name, so they have to match the keys written in the
// echo handler.
ENG_FIELDS(Echo, path, form)

// A peer that echoes each request as {"path", "form"}, one at a time in
// order of arrival, and counts requests in flight at once.
class 服务器HelpTest : public test::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
      // Counts the request on entry; the peak shows whether two were ever handled at once. The 20
      // ms sleep below makes such an overlap likely to be seen.
      int now = ++inFlight_;
      maxInFlight_ = std::max(maxInFlight_.load(), now);
      {
        // Handlers run on the peer's threads while the test reads the list from its own, hence the
        // lock here and the copy returned by order().
        std::lock_guard<std::mutex> lock(m_);
        order_.push_back(req.has_param("n") ? req.get_param_value("n") : req.path);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      eng::Json form = eng::Json::object();
      for (const auto& [k, v] : req.params) form[k] = v;
      // Lowered before the reply leaves, so a follow-up request sent on receiving it is not
      // mistaken for an overlap.
      --inFlight_;
      if (req.path.find("fail") != std::string::npos) {
        res.status = 500;
        return;
      }
      res.set_content(eng::DumpJson({{"path", req.path}, {"form", form}}), "application/json");
    };
    fake_.http().Post(R"(/index\.php/.*)", echo);
    fake_.http().Get(R"(/index\.php/.*)", echo);
    fake_.http().Get("/avatar.png", [this](const httplib::Request&, httplib::Response& res) {
      ++avatarLoads_;
      auto png = test::MakePng(4, 2);
      res.set_content(reinterpret_cast<const char*>(png.data()), png.size(), "image/png");
    });
    fake_.Start();
    help_ = 服务器Help::Instance();
    // The peer's port is known only after Start(), so this has to follow it. Port 0 in the second
    // entry means that no port is added to the address.
    help_->Url配置s = {{"本地", "http://127.0.0.1", fake_port(), "proj"}, {"其他", "http://example.invalid", 0, "x"}};
    help_->指定配置 = "本地";
    help_->选择配置();
    help_->请求设置.超时秒 = 2;
  }
  // Url("") gives the base address ending in the port, so cutting off the fixed prefix leaves the
  // number.
  int fake_port() const { return std::stoi(fake_.Url("").substr(std::string("http://127.0.0.1:").size())); }
  std::vector<std::string> order() {
    std::lock_guard<std::mutex> lock(m_);
    return order_;
  }

  test::FakeHttp fake_;
  服务器Help* help_ = nullptr;
  std::mutex m_;
  std::vector<std::string> order_;
  std::atomic<int> inFlight_{0}, maxInFlight_{0}, avatarLoads_{0};
};

TEST_F(服务器HelpTest, AddressesAndRequestKeys) {
  Url配置 c{"m", "http://h", 0, "p"};
  EXPECT_EQ(c.网站(), "http://h");
  c.port = 8080;
  EXPECT_EQ(c.网站(), "http://h:8080");
  EXPECT_EQ(c.访问网址(), "http://h:8080/index.php/p");
  // Every pair ends in "&", the last one included. Clearing by "n=a&" further down relies on this
  // form.
  EXPECT_EQ(服务器Help::请求Key("X", {{"a", "1"}, {"b", "2"}}), "X?a=1&b=2&");
  eng::LogCapture log;
  // A parameter without a value is logged and left out of the key, while the others stay.
  EXPECT_EQ(服务器Help::请求Key("X", {{"a", std::nullopt}, {"b", "2"}}), "X?b=2&");
  EXPECT_TRUE(log.Contains("可以看出：：a可以看出：：null"));

  help_->指定配置 = "没有";
  help_->选择配置();
  // Choosing a name that is not listed clears the earlier choice instead of keeping it, and the
  // address becomes empty.
  EXPECT_FALSE(help_->cur配置.has_value());
  EXPECT_EQ(help_->Get网址(), "");
  bool failed = false;
  help_->Post接口<Echo>("x", {}, nullptr, [&] { failed = true; }, false, false);
  ASSERT_TRUE(RunUntil([&] { return failed; })) << "no configuration: the address fails";
}

TEST_F(服务器HelpTest, RequestsRunOneAfterAnotherInOrder) {
  std::vector<std::string> answered;
  for (const char* n : {"1", "2", "3"}) {
    help_->Post接口<Echo>(
        "echo", {{"n", n}}, [&answered](Echo e) { answered.push_back(e.form["n"]); }, nullptr, false, false);
  }
  EXPECT_TRUE(help_->is请求服务端Ing);
  // The first request is already under way and the other two wait. No frame has run since the
  // calls, so no answer can have shortened the queue yet.
  EXPECT_EQ(help_->如果有队列.size(), 2u);
  ASSERT_TRUE(RunUntil([&] { return answered.size() == 3; }));
  EXPECT_EQ(answered, (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(order(), (std::vector<std::string>{"1", "2", "3"}));
  // Matching order alone would not rule out parallel sending; a peak of 1 does.
  EXPECT_EQ(maxInFlight_.load(), 1);
  EXPECT_FALSE(help_->is请求服务端Ing);
}

TEST_F(服务器HelpTest, CacheAnswersRepeatsAndOnlySuccessesAreCached) {
  int calls = 0;
  std::string path;
  auto cb = [&](Echo e) {
    ++calls;
    path = e.path;
  };
  // The last argument turns caching on for this call; the queue test passes false there.
  help_->Post接口<Echo>("echo", {{"n", "a"}}, cb, nullptr, false, true);
  ASSERT_TRUE(RunUntil([&] { return calls == 1; }));
  EXPECT_EQ(path, "/index.php/proj/index/echo/");
  // Cached: answered at once with success, and the queue moves on.
  help_->Post接口<Echo>("echo", {{"n", "a"}}, cb, nullptr, false, true);
  // A different form value makes a different key, so this one must reach the peer. That it is
  // answered also shows that the cached reply before it did not block the queue.
  help_->Post接口<Echo>("echo", {{"n", "b"}}, cb, nullptr, false, true);
  ASSERT_TRUE(RunUntil([&] { return calls == 3; }));
  // Three callbacks but two arrivals: the repeated "a" never left the helper.
  EXPECT_EQ(order(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(help_->访问缓存.size(), 2u);
  // Matches part of a key, and the closing "&" marks the end of the value. The entry for "b"
  // stays.
  help_->清除特定type缓存("n=a&");
  EXPECT_EQ(help_->访问缓存.size(), 1u);

  bool failed = false;
  help_->Post接口<Echo>("fail", {}, cb, [&] { failed = true; }, false, true);
  ASSERT_TRUE(RunUntil([&] { return failed; }));
  EXPECT_EQ(help_->访问缓存.size(), 1u) << "a failure caches nothing";
  help_->清除缓存();
  EXPECT_TRUE(help_->访问缓存.empty());
}

TEST_F(服务器HelpTest, CallbacklessPostSendsNothingWhenOffOrWithoutOpenId) {
  help_->服务端开启 = false;
  help_->Post接口_无回调("echo", {{"n", "off"}}, false, false);
  help_->服务端开启 = true;
  eng::LogCapture log;
  // The third argument demands an openId in the form. Without one the call logs and returns before
  // it touches the queue, as the two checks below show.
  help_->Post接口_无回调("echo", {{"n", "noid"}}, true, false);
  EXPECT_TRUE(log.Contains("我需要手动传OPenID"));
  EXPECT_FALSE(help_->is请求服务端Ing);
  EXPECT_TRUE(help_->如果有队列.empty());
  help_->Post接口_无回调("echo", {{"n", "ok"}, {"openId", "p"}}, true, false);
  // There is no callback to wait for, so the busy flag tells when the request has ended.
  ASSERT_TRUE(RunUntil([&] { return !help_->is请求服务端Ing; }));
  // Neither "off" nor "noid" ever arrived at the peer.
  EXPECT_EQ(order(), (std::vector<std::string>{"ok"}));
}

TEST_F(服务器HelpTest, UnparsableReplyIsAFailureAndGetWorks) {
  bool failed = false;
  // The reply is valid JSON with status 200, but an object cannot be read as a list of numbers, so
  // the failure callback must run and the success one must not.
  help_->Get完整网站<std::vector<int>>(fake_.Url("/index.php/get"), [](std::vector<int>) { ADD_FAILURE(); },
                                          [&] { failed = true; }, false, false);
  ASSERT_TRUE(RunUntil([&] { return failed; })) << "an object where a list was expected";
  Echo got;
  help_->Get完整网站<Echo>(fake_.Url("/index.php/get"), [&](Echo e) { got = e; }, nullptr, false, false);
  // The path stays empty until the reply is stored, so it doubles as the completion flag.
  ASSERT_TRUE(RunUntil([&] { return !got.path.empty(); }));
  EXPECT_EQ(got.path, "/index.php/get");
}

TEST_F(服务器HelpTest, AvatarsLoadOnceAndComeFromTheCache) {
  const eng::Sprite* first = nullptr;
  bool done = false;
  // False means that the picture was not in the cache and the callback comes later, once the
  // download is done.
  EXPECT_FALSE(help_->想要头像(fake_.Url("/avatar.png"), [&](const eng::Sprite* s) {
    first = s;
    done = true;
  }));
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size.x, 4);
  EXPECT_EQ(first->size.y, 2);
  EXPECT_FLOAT_EQ(first->pivot.x, 0.5f);
  const eng::Sprite* second = nullptr;
  // True means a cache hit with the callback already run, so second can be compared on the next
  // line without waiting.
  EXPECT_TRUE(help_->想要头像(fake_.Url("/avatar.png"), [&](const eng::Sprite* s) { second = s; }));
  EXPECT_EQ(second, first);
  EXPECT_EQ(avatarLoads_.load(), 1);

  eng::LogCapture log;
  bool missed = false;
  // The echo route answers with JSON, which is no image. The callback still runs, with a null
  // sprite, so a caller has to expect one.
  help_->LoadImage(fake_.Url("/index.php/not-an-image"), [&](const eng::Sprite* s) { missed = s == nullptr; });
  ASSERT_TRUE(RunUntil([&] { return missed; }));
  bool logged = false;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // rest of the message is left open.
  for (const auto& l : log.Lines()) logged = logged || l.rfind("Failed to load image: ", 0) == 0;
  EXPECT_TRUE(logged);
}

}  // namespace
