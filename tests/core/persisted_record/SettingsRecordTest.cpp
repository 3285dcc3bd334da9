#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/persisted_record/设置缓存.h"
#include "tests/core/support/CoreTest.h"

namespace {

class SettingsRecordTest : public test::CoreTest {};

template <class V>
std::vector<std::pair<std::string, V>> Entries(const std::vector<组合类<std::string, V>>& list) {
  std::vector<std::pair<std::string, V>> out;
  for (const auto& e : list) out.emplace_back(e.t1, e.t2);
  return out;
}

TEST_F(SettingsRecordTest, FirstRunHoldsTheDefaultsInOrderAndStoresNothing) {
  设置缓存& s = 设置缓存::Instance();
  EXPECT_TRUE(s.I);
  EXPECT_EQ(Entries(s.ListB), (std::vector<std::pair<std::string, bool>>{
                                  {"震动", true}, {"性能", false}, {"b音乐", true}, {"b音效", true}}));
  EXPECT_EQ(Entries(s.ListF), (std::vector<std::pair<std::string, float>>{{"音效", 1.0f}, {"音乐", 1.0f}}));
  EXPECT_FALSE(store().HasKey("设置缓存Hc"));

  // Loading alone leaves the store untouched; the defaults reach it only with this save.
  s.及时保存数据(true);
  EXPECT_EQ(store().GetString("设置缓存Hc"),
            R"({"I":true,"ListB":[{"t1":"震动","t2":true},{"t1":"性能","t2":false},{"t1":"b音乐","t2":true},)"
            R"({"t1":"b音效","t2":true}],"ListF":[{"t1":"音效","t2":1.0},{"t1":"音乐","t2":1.0}]})");
}

TEST_F(SettingsRecordTest, StoredValuesSurviveOnceInitialised) {
  store().SetString("设置缓存Hc", R"({"I":true,"ListB":[],"ListF":[{"t1":"音乐","t2":0.3}]})");
  设置缓存& s = 设置缓存::Instance();
  EXPECT_EQ(Entries(s.ListF), (std::vector<std::pair<std::string, float>>{{"音乐", 0.3f}}));
  EXPECT_TRUE(s.ListB.empty());
  EXPECT_FALSE(s.允许震动()) << "a missing switch reads as false";
}

TEST_F(SettingsRecordTest, UninitialisedStoredTextIsResetToTheDefaults) {
  // 震动 is stored twice as false. The first entry is reset to true, the second stays, and the three
  // missing switches are appended in default order, which gives five entries.
  store().SetString("设置缓存Hc", R"({"I":false,"ListB":[{"t1":"震动","t2":false},{"t1":"震动","t2":false}]})");
  设置缓存& s = 设置缓存::Instance();
  EXPECT_TRUE(s.I);
  EXPECT_TRUE(s.允许震动());
  EXPECT_EQ(Entries(s.ListB), (std::vector<std::pair<std::string, bool>>{
                                  {"震动", true}, {"震动", false}, {"性能", false}, {"b音乐", true}, {"b音效", true}}))
      << "only the first entry of a key is set";
}

TEST_F(SettingsRecordTest, DefaultsRunOnlyWhileUninitialised) {
  设置缓存& s = 设置缓存::Instance();
  // Instance has already set the flag, so another call for the defaults must leave the changed
  // volume alone.
  s.ListF[1].t2 = 0.25f;
  s.默认数据({});
  EXPECT_EQ(s.ListF[1].t2, 0.25f);
}

}  // namespace

namespace {

TEST_F(SettingsRecordTest, UnreadableSettingsAreKeptAsideAndDefaultsUsed) {
  const std::string old = R"({"I":true,"ListF":[{"t1":"音乐","t2":"小声"}]})";
  store().SetString("设置缓存Hc", old);
  eng::LogCapture cap;
  设置缓存& s = 设置缓存::Instance();
  // A string where a number belongs makes the whole text unreadable, so both default volumes are
  // used. The suffix of the backup key comes from the fixture's manual clock.
  EXPECT_EQ(s.ListF.size(), 2u) << "defaults";
  EXPECT_EQ(store().GetString("设置缓存Hc.bad20260305-100000"), old);
  EXPECT_TRUE(cap.ContainsSubstring("设置缓存Hc.bad20260305-100000"));
  s.及时保存数据(true);
  EXPECT_EQ(store().GetString("设置缓存Hc.bad20260305-100000"), old);
}

}  // namespace
