/*
 * Checks the saved-settings helpers of Common and a group of small text, id, vibration and event
 * helpers. Values are saved through Common or put straight into the fixture's store, then read
 * back through Common. Missing, mistyped or unreadable data must give a default value, and the
 * caller learns of it from a flag or a log line where the helper offers one. The text helpers are
 * covered by tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/common/Common.h"
#include "core/persisted_record/设置缓存.h"
#include "engine/log/Log.h"
#include "tests/core/common/CommonFixture.h"

namespace {

// The defaults 1 and {7} differ from the stored 5 and {1, 2}, so a fresh record can be told from a
// loaded one.
struct 存档样例 {
  int 等级 = 1;
  std::vector<int> 列表{7};
};
ENG_FIELDS(存档样例, 等级, 列表)

class CommonSettingsTest : public commontest::CommonTest {};

TEST_F(CommonSettingsTest, StoredTextsAndNumbersReadBackAndMissingKeysReadEmpty) {
  EXPECT_EQ(Common::GetS缓存("从未保存"), "");
  EXPECT_EQ(Common::GetN缓存("从未保存"), 0);
  Common::保存缓存("键", "第一次");
  Common::保存缓存("键", "第二次");
  EXPECT_EQ(Common::GetS缓存("键"), "第二次");
  store().SetInt("数字", 42);
  EXPECT_EQ(Common::GetN缓存("数字"), 42);
  EXPECT_EQ(Common::GetN缓存("键"), 0) << "a text is not read as a number";
}

TEST_F(CommonSettingsTest, SavingWithoutAStoreIsReportedNotSilent) {
  ctx().SetSettings(nullptr);
  eng::LogCapture cap;
  Common::保存缓存("键", "值");
  EXPECT_TRUE(cap.Contains("没有打开存储，未能保存: 键"));
  EXPECT_EQ(Common::GetS缓存("键"), "");
}

TEST_F(CommonSettingsTest, StoredRecordsReadAsJsonOrFallBackToANewRecord) {
  struct Case {
    const char* what;
    std::string stored;  // "" stores nothing
    bool has;
    int level;
  };
  const Case cases[] = {
      {"nothing stored", "", false, 1},
      {"a record", R"({"等级":5,"列表":[1,2]})", true, 5},
      {"broken JSON", R"({"等级":5,)", false, 1},
      {"a value of the wrong kind", R"({"等级":"五"})", false, 1},
      {"nesting beyond the limit", std::string(200, '[') + std::string(200, ']'), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous row's record, so the rows do not depend on their order.
    store().DeleteAll();
    if (!c.stored.empty()) Common::保存缓存("记录", c.stored);
    // Starts as the opposite of the expected flag, so the check fails if the helper leaves it
    // unwritten.
    bool has = !c.has;
    存档样例 r = Common::Get缓存<存档样例>("记录", has);
    EXPECT_EQ(has, c.has);
    EXPECT_EQ(r.等级, c.level);
    if (!c.has) {
      EXPECT_EQ(r.列表, std::vector<int>{7}) << "a new record has the constructor's values";
    }
  }
}

TEST_F(CommonSettingsTest, CsvLinesSplitAtEveryCommaWithoutQuoting) {
  struct Case {
    std::string line;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"a,,b", {"a", "", "b"}},
      {"没有逗号", {"没有逗号"}},
      {"", {""}},
      {"a,", {"a", ""}},
      {R"("x,y",z)", {R"("x)", R"(y")", "z"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Common::解析CSV行(c.line), c.fields) << c.line;
}

TEST_F(CommonSettingsTest, WaitingDotsAndGlyphTags) {
  struct Dots {
    int count, max;
    std::string text;
  };
  // The count is held between 0 and max and the rest is filled with spaces, so the width stays at
  // max: 5 of 3 gives three dots, −2 of 2 gives two spaces.
  for (const Dots& d : {Dots{2, 3, ".. "}, Dots{5, 3, "..."}, Dots{0, 3, "   "}, Dots{3, 0, ""}, Dots{-2, 2, "  "}})
    EXPECT_EQ(Common::GetString_0_0_0(d.count, d.max), d.text) << d.count << "/" << d.max;

  struct Tags {
    std::string s;
    bool missanle;
    std::string text;
  };
  // The flag turns "0" into sprite 10 when it is the whole text; in "305" the 0 stays sprite 0. 万
  // takes several bytes in UTF-8 yet gives one tag, so the split goes by character.
  for (const Tags& t : {Tags{"0", false, "<sprite=0>"}, Tags{"0", true, "<sprite=10>"},
                        Tags{"305", true, "<sprite=3><sprite=0><sprite=5>"}, Tags{"10", true, "<sprite=1><sprite=0>"},
                        Tags{"", true, ""}, Tags{"万", false, "<sprite=万>"}})
    EXPECT_EQ(Common::TextProHelp(t.s, t.missanle), t.text) << t.s;
}

TEST_F(CommonSettingsTest, UniqueIdsAreDistinctGuidTexts) {
  const std::string a = Common::Get唯一ID(), b = Common::Get唯一ID();
  const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(a, guid)) << a;
  EXPECT_TRUE(std::regex_match(b, guid)) << b;
  EXPECT_NE(a, b);
}

TEST_F(CommonSettingsTest, NullOrEmpty) {
  const char* none = nullptr;
  EXPECT_TRUE(Common::NullOrEmpty(none));
  EXPECT_TRUE(Common::NullOrEmpty(""));
  EXPECT_TRUE(Common::NullOrEmpty(std::string()));
  EXPECT_FALSE(Common::NullOrEmpty(std::string("a")));
  EXPECT_FALSE(Common::NullOrEmpty(" "));
}

TEST_F(CommonSettingsTest, VibrationIsLoggedOnlyWhileTheSettingAllowsIt) {
  {
    eng::LogCapture cap;
    Common::Set震动(true);
    EXPECT_TRUE(cap.Contains("震动True")) << "vibration is on by default";
  }
  // The reference matters: changing a copy of the entry would leave the setting on.
  for (auto& e : 设置缓存::Instance().ListB)
    if (e.t1 == "震动") e.t2 = false;
  eng::LogCapture cap;
  Common::Set震动(false);
  EXPECT_FALSE(cap.ContainsSubstring("震动"));
}

TEST_F(CommonSettingsTest, TheBusShortcutIsTheWorldsBus) {
  int heard = 0;
  // Subscribes on the instance and raises through the shortcut with the same key and type; hearing
  // 9 shows that both are one bus.
  M0::MyEvent::Instance().AddEvent<int>("测试键", this, [&heard](int v) { heard = v; });
  Common::Event().DoEvent<int>("测试键", 9);
  EXPECT_EQ(heard, 9);
}

}  // namespace
