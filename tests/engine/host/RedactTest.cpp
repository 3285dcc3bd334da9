/*
 * Pins down how secrets are blanked out of text before it is recorded or logged. IsSecretKey
 * decides by key name, RedactJsonText applies that to whole payloads, including broken ones, and
 * RedactReplyText makes an exception for a reply's top-level status code. TruncateForLog, checked
 * last, shortens long text without splitting a character. Most checks work in pairs: the secret
 * must be gone and its harmless neighbour must still be readable.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/host/Redact.h"

namespace {

TEST(RedactTest, SecretKeysInAnyCase) {
  // Near misses matter as much as hits. errorCode and auth_code both end in "code" but differ, and
  // squadId ends in the letters of "adId" without being an advertising id, so a plain case-blind
  // suffix test would get them wrong.
  const std::pair<const char*, bool> cases[] = {
      {"token", true},       {"access_token", true}, {"Refresh_Token", true}, {"accessToken", true},
      {"CODE", true},        {"password", true},     {"userPassword", true},  {"client_secret", true},
      {"auth_code", true},   {"errorCode", false},   {"code_version", false}, {"tokenType", false},
      {"userId", false},     {"", false},            {"googleAdid", true},    {"AndroidAdid", true},
      {"advertisingId", true}, {"oaid", true},       {"squadId", false},      {"adPlace", false},
  };
  for (const auto& [key, secret] : cases) EXPECT_EQ(eng::IsSecretKey(key), secret) << key;
}

TEST(RedactTest, SecretValuesBlankedWherePayloadsHideThem) {
  struct Case {
    const char* what;
    const char* text;
    const char* secret;  // must be gone
    const char* kept;    // must stay
  };
  // The first rows are valid JSON; the cut off and broken ones cannot be parsed, so the secret has
  // to be found in the raw text. A secret key blanks its whole value, whether that is a string, a
  // number or an object.
  const Case cases[] = {
      {"top level", R"({"userId":"u1","time":"1","token":"tok-123"})", "tok-123", "\"userId\":\"u1\""},
      {"nested and in arrays", R"({"a":[{"b":{"Access_Token":"deep-1"}}],"n":2})", "deep-1", "\"n\":2"},
      {"number value", R"({"code":918273,"errorCode":"7"})", "918273", "\"errorCode\":\"7\""},
      {"object value", R"({"password":{"x":"hunter2"}})", "hunter2", "password"},
      {"JSON inside a string", R"({"data":"{\"refresh_token\":\"inner-9\",\"ok\":1}"})", "inner-9", "ok"},
      {"cut off", R"({"userId":"u1","token":"half-tok)", "half-tok", "\"userId\":\"u1\""},
      {"broken, escaped inside", R"({"data":"{\"token\":\"esc-5\"}" oops)", "esc-5", "data"},
      {"broken, bare value", R"({"code": 4455, "x": })", "4455", "\"x\""},
      {"broken, spaced", R"({ "Token" :  "sp-7" ,)", "sp-7", "Token"},
  };
  for (const auto& c : cases) {
    std::string out = eng::RedactJsonText(c.text);
    EXPECT_EQ(out.find(c.secret), std::string::npos) << c.what << ": " << out;
    EXPECT_NE(out.find(c.kept), std::string::npos) << c.what << ": " << out;
    // The marker must be present too: a reader of the log should see that a value was removed, and
    // not take the field as missing.
    EXPECT_NE(out.find(eng::kRedacted), std::string::npos) << c.what << ": " << out;
  }
}

TEST(RedactTest, TextWithoutSecretsIsKeptExactly) {
  // Compared for exact equality, odd spacing included, so text with nothing to hide must not be
  // parsed and written out again. An empty or null token holds no secret and gets no marker.
  for (const char* t : {R"({"ad_place":5, "level_num":0,"level_type":0})", "login", "", R"({"token":""})",
                        R"({"token":null})", "{not json at all"})
    EXPECT_EQ(eng::RedactJsonText(t), t);
}

// A server's reply shows its status; a host's login payload keeps its code
// hidden (the general form above).
TEST(RedactTest, ReplyStatusStaysReadableAndEverySecretGoes) {
  struct Case {
    const char* what;
    const char* text;
    const char* secret;  // must be gone ("" for none)
    const char* kept;    // must stay
  };
  // The exception covers "code" at the top level alone. A code deeper in the reply, or in JSON
  // held inside a string, is still blanked, as C2 and C3 show.
  const Case cases[] = {
      {"status beside a token", R"({"code":0,"message":"ok","data":{"access_token":"T1"}})", "T1", "\"code\":0"},
      {"status only", R"({"code":401,"message":"unauthorized"})", "", R"({"code":401,"message":"unauthorized"})"},
      {"a nested code is no status", R"({"code":0,"data":{"code":"C2"}})", "C2", "\"code\":0"},
      {"code inside a JSON string", R"({"code":0,"data":"{\"code\":\"C3\"}"})", "C3", "\"code\":0"},
      {"cut off", R"({"code":0,"refresh_token":"T4)", "T4", "refresh_token"},
  };
  for (const auto& c : cases) {
    std::string out = eng::RedactReplyText(c.text);
    // An empty secret is found at position 0 of any text, so the check would fail for the row that
    // has none.
    if (*c.secret) {
      EXPECT_EQ(out.find(c.secret), std::string::npos) << c.what << ": " << out;
    }
    EXPECT_NE(out.find(c.kept), std::string::npos) << c.what << ": " << out;
  }
  // The same key through the general form is hidden, which keeps the two functions from being
  // swapped for each other.
  EXPECT_EQ(eng::RedactJsonText(R"({"code":"LOGIN-1"})").find("LOGIN-1"), std::string::npos);
}

TEST(RedactTest, TruncateKeepsWholeCharacters) {
  std::string s = "宿主宿主宿主";  // 3 bytes each
  // A limit of 7 bytes falls inside the third character. The cut moves back to 6 bytes, which
  // leaves two whole characters and no broken UTF-8.
  std::string cut = eng::TruncateForLog(s, 7);
  EXPECT_EQ(cut.rfind("宿主", 0), 0u);
  EXPECT_EQ(cut.find("宿主宿"), std::string::npos);
  // Six characters of 3 bytes make 18, the size before the cut.
  EXPECT_NE(cut.find("18"), std::string::npos) << "notes the full size";
  EXPECT_EQ(eng::TruncateForLog("short", 7), "short");
}

}  // namespace
