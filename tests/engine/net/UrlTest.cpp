/*
 * Tests the address helpers as plain functions from text to text: splitting a URL, encoding form
 * fields, and masking secrets before an address or form is logged. They share no state, so each
 * test is a table of inputs with exact results. Refused addresses must also give a reason.
 */
#include <gtest/gtest.h>

#include "engine/net/Url.h"

namespace {

TEST(UrlTest, ParseSplitsAndEncodesTarget) {
  struct Case {
    const char* url;
    const char* scheme;
    const char* host;
    int port;
    const char* target;
  };
  // The scheme is lowered and sets the port when none is given, 80 or 443. The fragment is
  // dropped, the brackets around an IPv6 host are removed, and a target that would start with a
  // query gets a slash in front. Non-ASCII bytes of the path are percent-encoded.
  const Case cases[] = {
      {"http://example.com", "http", "example.com", 80, "/"},
      {"HTTPS://cdn.example.com/CDN/a?b=1#frag", "https", "cdn.example.com", 443, "/CDN/a?b=1"},
      {"http://127.0.0.1:8080/index.php/rank/index/white", "http", "127.0.0.1", 8080, "/index.php/rank/index/white"},
      {"http://[::1]:9000/x", "http", "::1", 9000, "/x"},
      {"http://host?q=1", "http", "host", 80, "/?q=1"},
      {"http://h/CDN/StreamingAssets/汉字.txt", "http", "h", 80, "/CDN/StreamingAssets/%E6%B1%89%E5%AD%97.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    std::string why;
    auto p = eng::ParseUrl(c.url, &why);
    ASSERT_TRUE(p) << why;
    EXPECT_EQ(p->scheme, c.scheme);
    EXPECT_EQ(p->host, c.host);
    EXPECT_EQ(p->port, c.port);
    EXPECT_EQ(p->target, c.target);
  }
}

TEST(UrlTest, ParseRefusesWhatCouldMisdirectOrInject) {
  // Ports must lie in 1 to 65535 and be all digits. A line break in the target would end the
  // request line and start a header of the caller's choosing.
  const char* bad[] = {
      "",
      "example.com/x",
      "ftp://example.com/",
      "file:///etc/passwd",
      "http://",
      "http://:80/",
      "http://host:0/",
      "http://host:65536/",
      "http://host:12ab/",
      "http://host:/",
      "http://user:pw@host/",
      "http://ho st/",
      "http://host/a b",
      "http://host/a\r\nX-Injected: 1",
      "http://host/\x7f",
      "http://[::1/",
      "http://bad$host/",
  };
  for (const char* url : bad) {
    SCOPED_TRACE(url);
    std::string why;
    EXPECT_FALSE(eng::ParseUrl(url, &why));
    EXPECT_FALSE(why.empty());
  }
}

TEST(UrlTest, FormEncoding) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A space becomes "+", so a real plus sign has to become %2B to be told apart. 龙 is three UTF-8
  // bytes and gives three escapes.
  const Case cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a+b"},
      {"a+b=c&d%e/f?", "a%2Bb%3Dc%26d%25e%2Ff%3F"},
      {"龙", "%E9%BE%99"},
      {"", ""},
      {"\n\t", "%0A%09"},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::FormEncode(c.in), c.out) << c.in;
  EXPECT_EQ(eng::EncodeForm({{"b", "2"}, {"a", "1"}, {"k y", "v&w"}}), "b=2&a=1&k+y=v%26w") << "order kept";
  EXPECT_EQ(eng::EncodeForm({}), "");
}

TEST(UrlTest, SecretsAreRedactedForLogs) {
  // Case does not matter: "Refresh_Token" and "Authorization" count as well.
  for (const char* name : {"token", "access_token", "Refresh_Token", "js_code", "code", "password", "api_key", "sign",
                           "Authorization", "session_key"})
    EXPECT_TRUE(eng::IsSensitiveName(name)) << name;
  for (const char* name : {"data_type", "score", "limit", "openId", "project", "p"})
    EXPECT_FALSE(eng::IsSensitiveName(name)) << name;

  EXPECT_EQ(eng::RedactUrl("http://h/a?token=abc&page=2&js_code=xyz#f"), "http://h/a?token=***&page=2&js_code=***#f");
  EXPECT_EQ(eng::RedactUrl("http://h/a"), "http://h/a");
  // An empty value is masked too, while a name without "=" has nothing to hide and stays.
  EXPECT_EQ(eng::RedactUrl("http://h/a?flag&key="), "http://h/a?flag&key=***");
  // Only the line break is escaped here; the space and brackets stay readable, as the result is
  // for a log and not for a request.
  EXPECT_EQ(eng::RedactUrl("http://h/a\r\n[E] fake"), "http://h/a%0D%0A[E] fake") << "one log line stays one";

  eng::Json j = eng::RedactedFormJson({{"game_id", "dragon"}, {"code", "LOGIN-CODE"}});
  EXPECT_EQ(eng::DumpJson(j), R"({"game_id":"dragon","code":"***"})");
}

}  // namespace
