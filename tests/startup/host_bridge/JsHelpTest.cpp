/*
 * Checks which events JsHelp forms from its calls. Most tests call its static methods and then
 * compare the whole kept list, in order, with expected pairs of event name and JSON text. That
 * list is reached through a static method, so these exact comparisons rely on it being empty when
 * a test starts. Two tests form no events and check the level offsets and the id numbers directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "startup/host_bridge/JsHelp.h"
#include "tests/support/EngineFixture.h"

namespace {

using startup::JsHelp;
using startup::龙打点;
using Event = JsHelp::事件;

class JsHelpTest : public test::EngineTest {
 protected:
  static std::vector<Event> Formed() {
    const auto& d = JsHelp::已形成事件();
    return {d.begin(), d.end()};
  }
};

TEST_F(JsHelpTest, PairsBecomeAMapWithFlagsAsTexts) {
  JsHelp::Js打点呆参数("统计", {{"level", 21}, {"win", true}, {"lost", false}, {"name", "剑"}, {"rate", 0.5}});
  JsHelp::Js打点呆参数(龙打点::统计关卡开始人数, 3, {{"level", 21}});
  // A repeated key keeps its last value, so the two Type pairs become one member holding 双倍奖励.
  JsHelp::Js打点呆参数("AD", {{"Type", "加体力"}, {"Type", "双倍奖励"}});
  EXPECT_EQ(Formed(), (std::vector<Event>{
                          {"统计", R"({"level":21,"win":"1","lost":"-1","name":"剑","rate":0.5})"},
                          {"40002", R"({"level":21})"},
                          {"AD", R"({"Type":"双倍奖励"})"},
                      }));
}

TEST_F(JsHelpTest, EmptyEventsFormNothing) {
  JsHelp::自定义事件("eventtest", eng::Json::object());
  JsHelp::Js打点呆参数("eventtest", {});
  JsHelp::自定义事件无参("eventtest");
  JsHelp::Init("umeng-key");
  EXPECT_TRUE(Formed().empty());
  JsHelp::自定义事件("eventtest", eng::Json{{"level", 3}, {"type", 1}});
  EXPECT_EQ(Formed(), (std::vector<Event>{{"eventtest", R"({"level":3,"type":1})"}}));
}

TEST_F(JsHelpTest, IdsAreFormedByNumberWithoutTheOffset) {
  JsHelp::Js打点(龙打点::进入加载界面, 0);
  // The offset 4 is not added to the number: the event is "8", the same as with offset 0 in the
  // next test.
  JsHelp::Js打点(龙打点::普通难度开始人数, 4);
  JsHelp::Js打点(龙打点::副本3_过关次数, 0);
  EXPECT_EQ(Formed(), (std::vector<Event>{{"1", ""}, {"8", ""}, {"43004", ""}}));
}

TEST_F(JsHelpTest, DifficultyPicksOneOfThree) {
  const auto d1 = 龙打点::普通难度开始人数, d2 = 龙打点::困难开始人数, d3 = 龙打点::噩梦开始人数;
  // Ten calls form six events: the texts 简单 and "" and the numbers 3 and -1 pick no id and form
  // nothing, instead of falling back to the first one.
  for (const char* t : {"普通", "困难", "噩梦", "简单", ""}) JsHelp::难度三选一(d1, d2, d3, 0, std::string(t));
  for (int i : {0, 1, 2, 3, -1}) JsHelp::难度三选一(d1, d2, d3, 0, i);
  EXPECT_EQ(Formed(),
            (std::vector<Event>{{"8", ""}, {"325", ""}, {"375", ""}, {"8", ""}, {"325", ""}, {"375", ""}}));
}

TEST_F(JsHelpTest, LevelOffsetsByBlock) {
  // Ordinary per-level ids give chapter - 1, so chapter 25 gives 24. The ids for level 26 onwards
  // count from 26, so chapter 30 gives 4. Ids that are not split by level give 0 whatever the
  // chapter.
  const std::tuple<龙打点, int, int> cases[] = {
      {龙打点::普通难度开始人数, 1, 0},          {龙打点::普通难度胜利结算, 25, 24},
      {龙打点::普通难度系统技能免费使用, 3, 2}, {龙打点::困难开始人数, 7, 6},
      {龙打点::噩梦开始人数, 2, 1},              {龙打点::普通难度第26关开始人数, 26, 0},
      {龙打点::普通难度第26关胜利结算人数, 30, 4}, {龙打点::困难第26关开始人数, 27, 1},
      {龙打点::商店_金币广告次数, 9, 0},          {龙打点::统计关卡开始人数, 9, 0},
      {龙打点::新手第x宝箱, 9, 0},
  };
  for (const auto& [id, chapter, offset] : cases)
    EXPECT_EQ(JsHelp::关卡偏移(id, chapter), offset) << cfg::EnumText(id) << " " << chapter;
}

TEST_F(JsHelpTest, EventIdsAreDistinctAndSkipTheUnusedOnes) {
  const auto& members = cfg::EnumInfo<龙打点>::members;
  EXPECT_EQ(std::size(members), 62u);
  std::set<int> ids;
  for (const auto& [v, name] : members) ids.insert(static_cast<int>(v));
  EXPECT_EQ(ids.size(), 62u);
  for (int unused : {410, 414, 43003}) EXPECT_EQ(ids.count(unused), 0u) << unused;
  EXPECT_EQ(static_cast<int>(龙打点::新打点加载界面), 424);
  EXPECT_EQ(static_cast<int>(龙打点::统计我全都要使用), 40010);
}

TEST_F(JsHelpTest, OnlyTheLastEventsAreKept) {
  // Five events more than the limit are formed, and the size must still equal the limit.
  for (size_t i = 0; i < JsHelp::k保留事件 + 5; ++i) JsHelp::Js打点(龙打点::进入游戏界面, 0);
  EXPECT_EQ(JsHelp::已形成事件().size(), JsHelp::k保留事件);
}

}  // namespace
