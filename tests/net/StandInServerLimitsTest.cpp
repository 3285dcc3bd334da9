/*
 * Tests the two local servers directly over HTTP, without the game's client. Bodies of chosen
 * sizes go out as plain forms, chunked forms and multipart, and the status, the message and the
 * stored copy are checked against the limits. Further tests look at how replies end and at whether
 * stalled connections hold up a login. Each test starts its own server on port 0, which lets the
 * system pick a free port, and most log in first because saving needs a token.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/HttpLib.h"
#include "engine/net/Url.h"
#include "tools/game_server/GameServer.h"
#include "tools/rank_server/RankServer.h"

namespace {

using standin::GameServer;

// A record of exactly `bytes` bytes made of characters a form encodes as
// three bytes each, so its body is about three times its size.
std::string HeavyRecord(size_t bytes) {
  // Head and tail take 8 bytes, so a record of 16384 holds 16376 braces. A size below 8 would wrap
  // the unsigned subtraction.
  const std::string head = "{\"U\":\"", tail = "\"}";
  return head + std::string(bytes - head.size() - tail.size(), '{') + tail;
}

// A plain socket to 127.0.0.1 that sends whatever the test gives it and
// closes when destroyed.
class RawClient {
 public:
  explicit RawClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed socket or connect is only remembered here; Send then returns false and the test
    // notices it there.
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  ~RawClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time. With copying deleted there is no
  // implicit move either, which is why the test keeps these clients behind unique_ptr.
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  bool Send(const std::string& s) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // would end the test program. A partial send counts as a failure too.
    return connected_ && ::send(fd_, s.data(), s.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(s.size());
  }

 private:
  int fd_;
  bool connected_ = false;
};

class StandInServerLimitsTest : public ::testing::Test {
 protected:
  static httplib::Client Client(int port) {
    httplib::Client c("127.0.0.1", port);
    // A server that stops answering then fails the test after 5 seconds instead of hanging it.
    c.set_read_timeout(5, 0);
    c.set_write_timeout(5, 0);
    return c;
  }
  static std::string Login(int port) {
    auto r = Client(port).Post("/user/login", httplib::Params{{"game_id", "g"}, {"code", "c1"}});
    // An empty result stands for any failed login, and the body is parsed only after a 200.
    if (!r || r->status != 200) return {};
    return (*eng::ParseJson(r->body))["data"]["access_token"].get<std::string>();
  }
  // The result must hold a response, so callers assert that first. A body that is not JSON or has
  // no message gives an empty string.
  static std::string Message(const httplib::Result& r) {
    auto j = eng::ParseJson(r->body);
    return j && j->contains("message") ? (*j)["message"].get<std::string>() : std::string();
  }
};

// The library's own form reader stops at 8 KiB; each way of sending a body
// must reach the server's own limits instead.
TEST_F(StandInServerLimitsTest, BodiesUpToTheLimitArriveHoweverTheyAreSent) {
  GameServer::Options o;
  // Chosen so that a full 16 KiB record, about 48 KiB once encoded, passes the library's 8 KiB and
  // still fits the body limit.
  o.maxBodyBytes = 64 * 1024;
  o.maxRecordBytes = 16 * 1024;
  GameServer s(o);
  int port = s.Start(0);
  ASSERT_GT(port, 0);
  std::string token = Login(port);
  ASSERT_FALSE(token.empty());
  const httplib::Headers auth{{"Authorization", "Bearer " + token}};
  // Must use the same game id and code as Login, or the lookups below would read another player's
  // record.
  const std::string openId = GameServer::OpenIdFor("g", "c1");

  enum class Way { Form, ChunkedForm, Multipart, Raw, ChunkedRaw };
  // A non-empty raw text is sent as the body as it stands; otherwise the form is built from the
  // record.
  auto send = [&](Way way, const std::string& record, const std::string& raw = "") {
    httplib::Client c = Client(port);
    std::string form = raw.empty() ? eng::EncodeForm({{"data_type", "user"}, {"json_string", record}}) : raw;
    const char* type = "application/x-www-form-urlencoded";
    // The provider owns a copy of the form and hands it out in pieces of at most 4096 bytes. It
    // has to call done exactly when the last byte is written, since a chunked body announces no
    // length.
    auto chunked = [form](size_t offset, httplib::DataSink& sink) {
      size_t n = std::min<size_t>(4096, form.size() - offset);
      sink.write(form.data() + offset, n);
      if (offset + n == form.size()) sink.done();
      return true;
    };
    if (way == Way::Multipart)
      return c.Post("/game-data/save", auth,
                    httplib::MultipartFormDataItems{{"data_type", "user", "", ""}, {"json_string", record, "", ""}});
    if (way == Way::ChunkedForm || way == Way::ChunkedRaw) return c.Post("/game-data/save", auth, chunked, type);
    return c.Post("/game-data/save", auth, form, type);
  };

  struct Case {
    const char* what;
    Way way;
    std::string record, raw;
    int status;
    std::string message;
  };
  const std::string atLimit = HeavyRecord(16 * 1024);
  const std::string over = HeavyRecord(16 * 1024 + 1);
  // The 27 bytes in front of 65536 letters make 65563, over the body limit. The letters need no
  // encoding, so this is the size on the wire.
  const std::string hugeBody = "data_type=user&json_string=" + std::string(64 * 1024, 'a');
  // The accepted rows come first and all carry the same record, so after the refusals the stored
  // copy must still equal it.
  const std::vector<Case> cases{
      {"form, about 48 KiB encoded", Way::Form, atLimit, "", 200, "ok"},
      {"chunked form", Way::ChunkedForm, atLimit, "", 200, "ok"},
      {"multipart", Way::Multipart, atLimit, "", 200, "ok"},
      {"record one byte over", Way::Form, over, "", 413, "record over 16384 bytes"},
      {"body over the limit", Way::Raw, "", hugeBody, 413, "request body over 65536 bytes"},
      {"chunked body over the limit", Way::ChunkedRaw, "", hugeBody, 413, "request body over 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = send(c.way, c.record, c.raw);
    ASSERT_TRUE(r) << httplib::to_string(r.error());
    EXPECT_EQ(r->status, c.status) << r->body;
    EXPECT_EQ(Message(r), c.message) << r->body;
    if (c.status == 200) {
      EXPECT_EQ(s.StoredRecord(openId, "user").size(), c.record.size());
    }
  }
  // A refusal leaves the stored copy as the last good upload made it.
  EXPECT_EQ(s.StoredRecord(openId, "user"), atLimit);
  // The server goes on serving after each refusal.
  EXPECT_FALSE(Login(port).empty());
}

TEST_F(StandInServerLimitsTest, RecordsAtTheDefaultLimitFitTheBodyWhateverTheirEncoding) {
  GameServer s;
  int port = s.Start(0);
  std::string token = Login(port);
  const size_t limit = GameServer::Options{}.maxRecordBytes;
  // Encoded, the record is larger than maxBodyBytes. A 200 below therefore means that the limit in
  // force lies above the bare option.
  ASSERT_GT(3 * limit, GameServer::Options{}.maxBodyBytes) << "the case the body limit must make room for";
  auto r = Client(port).Post("/game-data/save", {{"Authorization", "Bearer " + token}},
                             httplib::Params{{"data_type", "user"}, {"json_string", HeavyRecord(limit)}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200) << r->body;
}

TEST_F(StandInServerLimitsTest, ReportsOverEightKiBAreStored) {
  standin::RankServer s;
  int port = s.Start(0);
  // 102400 braces become about 300 KiB in the form. The text is posted directly, so no leading
  // comma is expected in the stored copy.
  const std::string text(100 * 1024, '{');
  auto r = Client(port).Post("/index.php/rank/index/CallError",
                             httplib::Params{{"p", text}, {"id", "p1"}, {"Vesion", "1.0.1"}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200) << r->body;
  ASSERT_EQ(s.Reports().size(), 1u);
  EXPECT_EQ(s.Reports()[0].p, text);
}

// Read with curl, a reply is a whole line.
TEST_F(StandInServerLimitsTest, RepliesEndWithANewline) {
  GameServer game;
  standin::RankServer rank;
  int gamePort = game.Start(0), rankPort = rank.Start(0);
  // Refusals are covered as well: the download carries no token, and one path does not exist.
  const std::vector<std::pair<int, std::string>> requests{
      {gamePort, "/user/login"}, {gamePort, "/game-data/get"}, {gamePort, "/nowhere"},
      {rankPort, "/index.php/rank/index/white"}, {rankPort, "/index.php/rank/index/CallError"}};
  for (const auto& [port, path] : requests) {
    SCOPED_TRACE(path);
    auto r = Client(port).Post(path, httplib::Params{{"game_id", "g"}, {"code", "c"}});
    ASSERT_TRUE(r);
    // Checked first because back() on an empty string is undefined.
    ASSERT_FALSE(r->body.empty());
    EXPECT_EQ(r->body.back(), '\n') << r->body;
    EXPECT_TRUE(eng::ParseJson(r->body)) << r->body;
  }
}

// Clients that send half a request and wait must not keep the others out.
TEST_F(StandInServerLimitsTest, HalfSentRequestsDoNotStallALogin) {
  GameServer s;
  int port = s.Start(0);
  ASSERT_GT(port, 0);
  // Holds the connections open while the login runs; dropping a client would close its socket and
  // free the server from waiting.
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < 50; ++i) {
    auto c = std::make_unique<RawClient>(port);
    // Half stop inside the headers, half inside the body.
    std::string part = i % 2 ? "POST /user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-"
                             : "POST /user/login HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                               "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 100\r\n\r\ngame_id=g";
    ASSERT_TRUE(c->Send(part)) << i;
    idle.push_back(std::move(c));
  }
  auto start = std::chrono::steady_clock::now();
  std::string token = Login(port);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(token.empty());
  // A login answers in milliseconds; waiting behind the idle clients takes
  // their read timeout, seconds.
  EXPECT_LT(took, 1.0);
  // Closes the stalled connections while the server is still up, so none is left half open when it
  // shuts down.
  idle.clear();
}

}  // namespace
