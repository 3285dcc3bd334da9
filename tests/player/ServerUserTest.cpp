/*
 * Sends player records through the compact forms ServerUser and ServerUser2 and back to User,
 * comparing whole records as JSON text. Convert parses and then converts, giving nullopt when
 * either step fails, so a failing case need not tell the two apart. Compact builds input from the
 * form of a new record with single members replaced or removed, which ties each outcome to the
 * part a case names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "player/ServerUser.h"
#include "player/ServerUser2.h"
#include "player/User.h"
#include "tests/player/support/FullUser.h"
#include "tests/player/support/PlayerTest.h"

namespace {

class ServerUserTest : public test::PlayerTest {
 protected:
  // A compact text with every required list, empty, and the changes given.
  static std::string Compact(const eng::Json& changes) {
    eng::Json j = eng::ToJson(ServerUser::GetServerUser(User()));
    // The conversion does without these three lists; a case that needs one puts it back through
    // changes.
    for (const char* k : {"hls", "xsm", "buff"}) j.erase(k);
    for (auto it = changes.begin(); it != changes.end(); ++it) {
      // Null in changes means removal, so a case cannot place a literal null in the text.
      if (it.value().is_null()) {
        j.erase(it.key());
      } else {
        j[it.key()] = it.value();
      }
    }
    return eng::DumpJson(j);
  }
  static std::optional<User> Convert(const std::string& text) {
    std::optional<ServerUser> f = ServerUser::Parse(text);
    if (!f) return std::nullopt;
    return f->ToUser();
  }
};

// The full record with a second entry in the lists whose conversion reads
// only first items, and nothing the compact forms leave out.
User Full() {
  User u = test::FullUser();
  u.Finish.push_back({11, 40});
  u.L.push_back(5000);
  u.L2.push_back({5000, 0});
  u.当日广告数量.push_back({"复活", 1});
  u.商店.push_back({"武器", {}});
  u.一局广告数量.clear();
  return u;
}

TEST_F(ServerUserTest, FullRecordRoundTrips) {
  const User u = Full();
  std::optional<User> back = Convert(eng::ToJsonText(ServerUser::GetServerUser(u)));
  ASSERT_TRUE(back);
  EXPECT_EQ(eng::ToJsonText(*back), eng::ToJsonText(u));

  std::optional<ServerUser2> f2 = ServerUser2::Parse(eng::ToJsonText(ServerUser2::GetServerUser(u)));
  ASSERT_TRUE(f2);
  std::optional<User> back2 = f2->ToUser();
  ASSERT_TRUE(back2);
  EXPECT_EQ(back2->C, 0) << "the second form carries no first server time";
  // C is the only difference left between the two results; filling it in lets everything else be
  // compared as one text.
  back2->C = u.C;
  EXPECT_EQ(eng::ToJsonText(*back2), eng::ToJsonText(u));

  // What the form leaves out comes back as a new record has it.
  User withRun = u;
  withRun.needBag = {"x"};
  withRun.一局广告数量 = {{"复活", 1}};
  back = Convert(eng::ToJsonText(ServerUser::GetServerUser(withRun)));
  EXPECT_TRUE(back->needBag.empty());
  EXPECT_TRUE(back->一局广告数量.empty());
}

TEST_F(ServerUserTest, ListsAndObjectsConvertByTheirFirstItems) {
  struct Case {
    const char* what;
    const char* changes;
    std::string field;  // the record field's JSON after conversion
    const char* want;
  };
  // In the first case [5] is too short for a pair and is skipped, while [1,2,3] gives 1 and 2 and
  // loses the 3.
  const std::vector<Case> cases{
      {"short and long pair lists", R"({"D":[[5],[1,2,3]]})", "D", R"([{"t1":1,"t2":2}])"},
      {"objects: empty skipped, first member counts", R"({"Ad2":[{},{"体力":2,"复活":3}]})", "当日广告数量",
       R"([{"t1":"体力","t2":2}])"},
      {"companion seat", R"({"xsm":[{"3":["101","500"]}]})", "小师妹数据列表", R"([{"t1":3,"t2":"101","t3":"500"}])"},
      {"no gourds", "{}", "葫芦", "[]"},
      {"no companions", "{}", "小师妹数据列表", "[]"},
      {"no effects", "{}", "果实buff列表", "[]"},
      {"gourds", R"({"hls":[[1,3],[10,40]]})", "葫芦", R"([{"t1":1,"t2":3},{"t1":10,"t2":40}])"},
      {"shop", R"({"shop":[{"每日":[4,5]},{}]})", "商店", R"([{"t1":"每日","t2":[4,5]}])"},
      {"dated entries", R"({"date":[{"hl":"17"}]})", "登入DateS", R"([{"t1":"hl","t2":"17"}])"},
      {"S is ignored", R"({"S":5,"exp":3})", "exp", "3"},
      {"texts may be absent", R"({"name":null})", "名字", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<User> u = Convert(Compact(*eng::ParseJson(c.changes)));
    ASSERT_TRUE(u);
    EXPECT_EQ(eng::DumpJson(eng::ToJson(*u)[c.field]), c.want);
  }
}

TEST_F(ServerUserTest, MissingOrMalformedPartsFailTheConversion) {
  std::vector<std::string> fails;
  // Each of these lists has to be present, though it may be empty.
  for (const char* k : {"userLevel", "D", "D2", "Finish", "L2", "E1", "E2", "Ad1", "Ad2", "date", "shop"})
    fails.push_back(Compact({{k, nullptr}}));
  // Unlike a short pair in D, which is skipped, a companion with one text instead of two fails the
  // whole conversion.
  fails.push_back(Compact(*eng::ParseJson(R"({"xsm":[{"3":["101"]}]})")));
  fails.push_back(Compact(*eng::ParseJson(R"({"buff":[{"x":["1","2"]}]})")));
  fails.push_back(Compact(*eng::ParseJson(R"({"Ad1":[{"体力":"many"}]})")));
  fails.push_back(Compact(*eng::ParseJson(R"({"Ad1":[3]})")));
  fails.push_back(Compact(*eng::ParseJson(R"({"D":[["a","b"]]})")));
  // A whole player record is not the compact form.
  fails.push_back(eng::ToJsonText(Full()));
  for (const auto& text : fails) EXPECT_FALSE(Convert(text)) << text;
  // The base text converts with no changes, so the failures built with Compact come from their
  // changes.
  EXPECT_TRUE(Convert(Compact(eng::Json::object())));
}

}  // namespace
