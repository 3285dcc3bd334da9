/*
 * Runs eng::WebClient against a real HTTP server in the same process and checks replies, progress,
 * forms, textures, failures, aborts and a context reset. TestServer answers on threads of its own,
 * and its gates let a test hold a reply back at a known point. Replies are handed over on the
 * test's thread while frames run, so RunUntil and Finish keep stepping frames until a condition
 * holds. The server is a member of the fixture and thus outlives the context work done in SetUp
 * and TearDown.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/net/HttpLib.h"
#include "engine/net/WebClient.h"
#include "tests/engine/net/TestPng.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Gate.h"

namespace {

using test::Gate;

using eng::WebClient;
using eng::WebResponse;


// A port that was free a moment ago: bound, never listened on, released.
int FreePort() {
  // Port 0 in the zeroed address asks the system to choose a port, and getsockname then reads the
  // choice. The port is not reserved after close, so it should be used soon.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// Gives bytes that depend on their position, so shifted or missing data shows: 3, 10, 17 and so
// on, wrapping from 255 at index 36 to 6 at index 37.
std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 7 + 3) & 0xFF);
  return v;
}

// What the /form handler saw in its latest request. The decoded parameters and the raw body are
// both kept, as the test checks the values in one and the exact encoding in the other.
struct ReceivedForm {
  std::vector<std::pair<std::string, std::string>> params;
  std::string body;
  std::string contentType;
  std::string authorization;
  std::string custom;
};

// A real HTTP server on 127.0.0.1 in a thread of the test process.
class TestServer {
 public:
  static constexpr size_t kBytes = 64 * 1024;

  TestServer() {
    server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("你好, dragon", "text/plain; charset=utf-8");
    });
    // Sends half, then waits for the gate before the rest.
    server_.Get("/bytes", [this](const httplib::Request&, httplib::Response& res) {
      // Passing the total length makes the server send Content-Length, from which the client works
      // out its progress. The provider is called again until all 65536 bytes are out: first with
      // offset 0, writing 32768, then with offset 32768, where it waits.
      res.set_content_provider(kBytes, "application/octet-stream",
                               [this](size_t offset, size_t, httplib::DataSink& sink) {
                                 static const std::vector<uint8_t> data = Pattern(kBytes);
                                 size_t half = kBytes / 2;
                                 if (offset == 0) {
                                   sink.write(reinterpret_cast<const char*>(data.data()), half);
                                 } else {
                                   // Blocks a server thread and not the test, so frames can go on
                                   // while the transfer is halfway.
                                   bytes_gate.Wait();
                                   sink.write(reinterpret_cast<const char*>(data.data()) + offset, kBytes - offset);
                                 }
                                 return true;
                               });
    });
    server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
      // The handler runs on a server thread while form() is called from the test's thread, so both
      // take this mutex.
      std::lock_guard<std::mutex> lock(m_);
      form_.params.assign(req.params.begin(), req.params.end());
      form_.body = req.body;
      form_.contentType = req.get_header_value("Content-Type");
      form_.authorization = req.get_header_value("Authorization");
      form_.custom = req.get_header_value("X-Dragon");
      res.set_content("saved", "text/plain");
    });
    server_.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    server_.Get("/png", [this](const httplib::Request&, httplib::Response& res) {
      // Read without a lock, so a test must fill png before it sends the request.
      res.set_content(reinterpret_cast<const char*>(png.data()), png.size(), "image/png");
    });
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      // No test opens this gate; the handler is released when the server is destroyed.
      hang_gate.Wait();
      res.set_content("late", "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "text/plain");
    });
    // No Content-Length: the cap must hold while the bytes arrive.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      // Sends 512 bytes per call and ends once the offset reaches 4096, after eight chunks.
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        if (offset >= 4096) {
          sink.done();
          return true;
        }
        std::string chunk(512, 'y');
        sink.write(chunk.data(), chunk.size());
        return true;
      });
    });
    // Binding comes before the thread starts, so port_ is already known when the first Url is
    // built and no thread changes it later.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is a no-op until the accept loop runs: a test that ends before
    // the thread got going would leave it blocked in accept for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    // Both gates must open first. A handler still waiting would keep the server from finishing,
    // and join would then never return.
    hang_gate.Open();
    bytes_gate.Open();
    server_.stop();
    thread_.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  ReceivedForm form() {
    // Returns a copy made under the lock, so the caller can read it while the server goes on.
    std::lock_guard<std::mutex> lock(m_);
    return form_;
  }

  Gate hang_gate, bytes_gate;
  std::vector<uint8_t> png;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex m_;
  ReceivedForm form_;
};

class WebClientTest : public test::EngineTest {
 protected:
  // Looks the client up on each call. After Context::Reset the same call yields the client of the
  // new context, where a stored reference would be dangling.
  WebClient& web() { return ctx().Service<WebClient>(); }

  // Runs frames until the condition holds; the real-time cap only keeps a
  // broken build from hanging the suite.
  template <class Pred>
  static bool RunUntil(Pred pred, int* frames = nullptr) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the first frame, so one that already holds costs no frame and
    // leaves the counter alone.
    while (!pred()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      Frames(1);
      if (frames) ++*frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Turns a pending request into its response by running frames; the optional counter tells how
  // many were needed.
  static WebResponse Finish(eng::Task<WebResponse>& t, int* frames = nullptr) {
    EXPECT_TRUE(RunUntil([&] { return t.IsDone(); }, frames)) << "request never finished";
    return t.Result();
  }

  // Built before SetUp and destroyed after TearDown, so it still answers while the fixture takes
  // the context down.
  TestServer server;
};

TEST_F(WebClientTest, GetTextReturnsBodyStatusAndHeaders) {
  auto t = web().Get(server.Url("/text"));
  EXPECT_FALSE(t.IsDone()) << "the reply is handed over on a later frame";
  WebResponse r = Finish(t);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.text(), "你好, dragon");
  // Header names are found whatever their case.
  EXPECT_EQ(r.Header("content-TYPE").value_or(""), "text/plain; charset=utf-8");
  EXPECT_EQ(web().inFlight(), 0u);
}

TEST_F(WebClientTest, ProgressIsReadableWhileInFlightAndReachesOne) {
  eng::WebRequestPtr req = web().SendGet(server.Url("/bytes"));
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return req->downloadProgress() >= 0.5f; }, &frames));
  // Exactly 32768 of 65536 bytes. The closed gate holds the rest back, so the value cannot move on
  // between the wait and this check.
  EXPECT_FLOAT_EQ(req->downloadProgress(), 0.5f) << "half of the bytes, by Content-Length";
  EXPECT_EQ(req->expectedBytes(), int64_t(TestServer::kBytes));
  // The request's own progress changes as bytes arrive, but the operation's copy is brought up to
  // date by a frame, so one has to run first.
  Frames(1);
  EXPECT_FALSE(req->isDone());
  EXPECT_FLOAT_EQ(req->operation()->progress(), 0.5f) << "the operation follows the transfer each frame";

  // Awaiting starts in the middle of the transfer, which must work as well as awaiting from the
  // start.
  auto t = WebClient::Await(req);
  server.bytes_gate.Open();
  WebResponse r = Finish(t);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_FLOAT_EQ(req->downloadProgress(), 1.f);
  EXPECT_TRUE(req->operation()->isDone());
  std::vector<uint8_t> expected = Pattern(TestServer::kBytes);
  // With both end iterators given, equal also compares the lengths, so a truncated body fails.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), r.bytes().begin(), r.bytes().end()));
  EXPECT_TRUE(req->response().ok) << "the handle keeps the outcome after the body was taken";
}

TEST_F(WebClientTest, FormPostArrivesIntactWithHeaders) {
  // The values hold the characters that have a meaning in form encoding (&, +, =, %), text outside
  // ASCII and an empty value.
  eng::FormFields form = {{"name", "龙之战士 & co"}, {"expr", "a+b=c%d"}, {"empty", ""}, {"data_type", "user"}};
  auto t = web().PostForm(server.Url("/form"), form, {{"Authorization", "Bearer abc.def"}, {"X-Dragon", "1"}});
  WebResponse r = Finish(t);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.text(), "saved");
  ReceivedForm got = server.form();
  EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(got.authorization, "Bearer abc.def");
  EXPECT_EQ(got.custom, "1");
  // Compared as multimaps because the server's parameter list need not keep the order of sending.
  // The order is checked on the raw body below.
  std::multimap<std::string, std::string> sent(form.begin(), form.end());
  std::multimap<std::string, std::string> received(got.params.begin(), got.params.end());
  EXPECT_EQ(received, sent);
  EXPECT_EQ(got.body,
            "name=%E9%BE%99%E4%B9%8B%E6%88%98%E5%A3%AB+%26+co&expr=a%2Bb%3Dc%25d&empty=&data_type=user")
      << "fields in the given order, UTF-8 bytes percent-encoded";
}

// Carries an awaited result out to a plain test function, which cannot use co_await itself. done
// is set after out, so a true flag means the result is there. Both are references and must outlive
// the task.
eng::Task<> Capture(eng::Task<eng::TextureDownload> t, eng::TextureDownload& out, bool& done) {
  out = co_await t;
  done = true;
}

TEST_F(WebClientTest, TextureDownloadDecodesPngAndRefusesOtherBytes) {
  // Three by two pixels. MakePng colours pixel (x, y) as x*40, y*40, 200, so pixel (2, 1) checked
  // below is 80, 40, 200; swapped axes would give 40, 80.
  server.png = test::MakePng(3, 2);
  ASSERT_FALSE(server.png.empty());
  struct Case {
    const char* path;
    bool ok;
    const char* error;
  };
  // Besides the good picture there are two different failures: a successful reply whose bytes are
  // no picture, and a reply that is itself an error.
  for (const Case& c : {Case{"/png", true, ""}, Case{"/text", false, "not a PNG or JPEG"},
                        Case{"/missing.png", false, "HTTP 404"}}) {
    SCOPED_TRACE(c.path);
    // Declared before the task that refers to them, so d and done are destroyed after it.
    eng::TextureDownload d;
    bool done = false;
    auto t = Capture(web().GetTexture(server.Url(c.path)), d, done);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(d.ok, c.ok);
    EXPECT_NE(d.error.find(c.error), std::string::npos) << d.error;
    // A surface comes with success only; after either failure the pointer stays null.
    EXPECT_EQ(d.surface != nullptr, c.ok);
    if (d.surface) {
      EXPECT_EQ(d.surface->w, 3);
      EXPECT_EQ(d.surface->h, 2);
      SDL_Color px = test::PixelAt(d.surface.get(), 2, 1);
      EXPECT_EQ(px.r, 80);
      EXPECT_EQ(px.g, 40);
      EXPECT_EQ(px.b, 200);
    }
  }
}

TEST_F(WebClientTest, FailuresReportErrorsAndNeverSucceed) {
  int closedPort = FreePort();
  struct Case {
    std::string name;
    std::string url;
    eng::WebRequestOptions options;
    int status;
    std::string error;
  };
  eng::WebRequestOptions shortRead;
  // Far below the 20 seconds RunUntil allows, so the client's own timeout ends the request first.
  shortRead.readTimeout = 0.3;
  eng::WebRequestOptions smallCap;
  smallCap.maxReplyBytes = 1024;
  eng::WebRequestOptions badHeader;
  // Sent as it is, this value would put a second header line into the request.
  badHeader.headers = {{"X-Evil", "a\r\nInjected: yes"}};
  // Status 0 means that no response head arrived. Stalled and oversized replies keep their 200
  // because the head came before the failure, so success has to be read from ok and not from the
  // status. The TLS case swaps the four letters "http" for "https" and so speaks TLS to a plain
  // port.
  const std::vector<Case> cases = {
      {"not found", server.Url("/missing"), {}, 404, "HTTP 404"},
      {"refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", {}, 0, "connection failed"},
      {"never answers", server.Url("/hang"), shortRead, 0, "read timed out"},
      {"stalls mid-body", server.Url("/bytes"), shortRead, 200, "read timed out"},
      {"too large", server.Url("/big"), smallCap, 200, "reply larger than 1024 bytes"},
      {"too large, chunked", server.Url("/big-chunked"), smallCap, 200, "reply larger than 1024 bytes"},
      {"TLS to a plain server", "https" + server.Url("/text").substr(4), {}, 0, "TLS connection failed"},
      {"other scheme", "ftp://127.0.0.1/file", {}, 0, "invalid address"},
      {"line break in address", server.Url("/text\r\nX-Injected: 1"), {}, 0, "invalid address"},
      {"line break in header", server.Url("/text"), badHeader, 0, "invalid request header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts before the request is made, since an invalid address may be reported at once, without
    // any frame.
    eng::LogCapture log;
    int frames = 0;
    auto t = web().Get(c.url, c.options);
    WebResponse r = Finish(t, &frames);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, c.status);
    // Compares only the start of the error, leaving room for details after it.
    EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
    EXPECT_TRUE(log.ContainsSubstring(c.error)) << "failures are logged";
    // Matters most for the address with a line break: its failure is logged, yet must not spill
    // into a second line.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "one line each";
    if (c.name == "never answers") {
      EXPECT_GT(frames, 3) << "frames keep running while a request waits";
    }
  }
}

TEST_F(WebClientTest, AbortEndsAHangingRequest) {
  // The gate stays shut during the test, so no reply can complete this request. The error
  // "canceled" shows that Abort ended it and not a timeout.
  eng::WebRequestPtr req = web().SendGet(server.Url("/hang"));
  auto t = WebClient::Await(req);
  Frames(3);
  req->Abort();
  WebResponse r = Finish(t);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "canceled");
}

eng::Task<> AwaitInto(eng::Task<WebResponse> t, bool& resumed) {
  co_await t;
  // Reached only if the coroutine is resumed after its wait, which is what the reset test below
  // rules out.
  resumed = true;
}

TEST_F(WebClientTest, ContextResetWithRequestsInFlightIsSafe) {
  // Three transfers hang in workers, one reply has arrived but not been
  // handed over (no frame ran), two requests still wait for a worker.
  std::vector<eng::WebRequestPtr> reqs;
  for (int i = 0; i < 3; ++i) reqs.push_back(web().SendGet(server.Url("/hang")));
  bool resumed = false;
  auto waiting = AwaitInto(WebClient::Await(reqs[0]), resumed);
  eng::WebRequestPtr arrived = web().SendGet(server.Url("/text"));
  auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The byte count can be read without running a frame. Using Frames here would hand the reply
  // over and spoil the state this test needs.
  while (arrived->downloadedBytes() == 0 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Bytes have been seen, but the worker may still be finishing the reply; the pause gives it time
  // to do so.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  for (int i = 0; i < 2; ++i) reqs.push_back(web().SendGet(server.Url("/hang")));

  // The handles in reqs are kept alive by the test, so their outcome can be read after the client
  // that made them is gone.
  eng::Context::Reset();
  // Counts as canceled although its bytes had come in, because the reply was never handed over.
  reqs.push_back(arrived);
  for (auto& r : reqs) {
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->response().ok);
    EXPECT_EQ(r->response().error, "canceled");
  }
  EXPECT_FALSE(resumed) << "the awaiting task ended with its context";
  // The new world has a working client of its own.
  ctx().time().set_fixedFrameStep(1.f / 60.f);
  auto t = web().Get(server.Url("/text"));
  EXPECT_TRUE(Finish(t).ok);
}

TEST_F(WebClientTest, SecretsNeverReachTheLog) {
  eng::LogCapture log;
  // Secrets sit in the query, the form and a header, and all contain "SECRET", so one search per
  // line covers every place. The server answers 500 because a failure is certain to be logged.
  auto t = web().PostForm(server.Url("/fail?token=SECRET-Q&page=2"),
                          {{"access_token", "SECRET-F1"}, {"js_code", "SECRET-F2"}, {"password", "SECRET-F3"}},
                          {{"Authorization", "Bearer SECRET-H"}});
  WebResponse r = Finish(t);
  EXPECT_EQ(r.error, "HTTP 500");
  EXPECT_TRUE(log.ContainsSubstring("HTTP 500"));
  EXPECT_TRUE(log.ContainsSubstring("page=2")) << "the address is logged, minus its secrets";
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace
