/*
 * Checks that roads which can't be sampled to an end are caught twice: by a check over a data
 * directory, and by the head when it samples one. The first two tests write small path templates,
 * and for one a dragon table, into a temporary directory, then read the errors returned for it.
 * The third runs the same check over the shipped data. The last builds its road in memory and
 * looks at the head's log and samples.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径检查.h"
#include "battle/dragon/龙路径集合.h"
#include "engine/log/Log.h"
#include "tests/battle/support/BattleTest.h"

namespace {

using test::路点;

// A data directory of its own with the path-set templates written into it.
class PathCheckTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The test's name keeps tests running side by side out of each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("路径检查_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers of an aborted run with the same seed and name would otherwise be checked as well.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "templates" / "path");
    std::filesystem::create_directories(dir / "tables");
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    BattleTest::TearDown();
  }
  // A waypoint child: name, x, event, plan, index, branches.
  static std::string Point(const std::string& name, float x, int event, int plan, int index,
                           const std::string& branches = "[]") {
    return R"({"name":")" + name + R"(","position":[)" + std::to_string(x) +
           R"(,0],"components":[{"type":"路径","fields":{"事件":)" + std::to_string(event) + R"(,"路径方案":)" +
           std::to_string(plan) + R"(,"路径Index":)" + std::to_string(index) + R"(,"传送阵分支":)" + branches +
           R"(}}]})";
  }
  // Both the list and each point are pasted in as raw JSON, so callers must pass valid text.
  void Write(const std::string& name, const std::vector<std::string>& points, const std::string& list) {
    std::string children;
    for (const auto& p : points) children += (children.empty() ? "" : ",") + p;
    // The stream is a temporary: it closes at the end of this statement, so the file is complete
    // before a check reads it.
    std::ofstream(dir / "templates" / "path" / (name + ".json"))
        << R"({"name":")" << name << R"(","components":[{"type":"龙路径集合","fields":{"坐标集合":)" << list
        << R"(}}],"children":[)" << children << "]}";
  }
  std::filesystem::path dir;
};

TEST_F(PathCheckTest, ABranchCycleIsReportedAndAnEndingRoadIsNot) {
  // 0-0 → 0-1 ends its branch in plan 1; plan 1 ends in plan 2, which
  // leads back to plan 1: no waypoint ever ends the road.
  Write("环",
        {Point("0-0", 0, 0, 0, 0), Point("0-1", 10, 8, 0, 1, "[1]"), Point("1-0", 20, 0, 1, 0),
         Point("1-1", 30, 8, 1, 1, "[2]"), Point("2-0", 40, 8, 2, 0, "[1]")},
        R"(["0-0","0-1","1-0","1-1","2-0"])");
  Write("直", {Point("0-0", 0, 0, 0, 0), Point("0-1", 10, 0, 0, 1), Point("0-2", 20, 9, 0, 2)},
        R"(["0-0","0-1","0-2"])");
  const auto errors = 龙路径检查::检查(dir);
  // Exactly one error also shows that 直 added none.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].file, "templates/path/环.json");
  EXPECT_NE(errors[0].problem.find("cycle"), std::string::npos) << errors[0].problem;
}

TEST_F(PathCheckTest, ACurveFinerThanAHeadSamplesIsReportedForTheDragonThatWalksIt) {
  Write("长", {Point("0-0", 0, 0, 0, 0), Point("0-1", 5000, 9, 0, 1)}, R"(["0-0","0-1"])");
  // The row ties the path to a step length: 5000 units at 0.0001 a step would need 50 million
  // samples.
  std::ofstream(dir / "tables" / "龙配置.json")
      << R"({"Datas":[{"Id":1,"路径详情":"path/长","龙移速":0.0001}]})";
  const auto errors = 龙路径检查::检查(dir);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].problem.find("samples"), std::string::npos) << errors[0].problem;
  // At the head's log: the curve gives no samples, and says so.
  eng::LogCapture cap;
  // The control point lies on the chord, so the estimated length is 2500 + 2500 = 5000, as in the
  // template.
  EXPECT_TRUE(龙头::GenerateBezierPoints({0, 0}, {5000, 0}, {2500, 0}, 0.0001f).empty());
  EXPECT_TRUE(cap.ContainsSubstring("路径点过多"));
}

TEST_F(PathCheckTest, TheShippedPathsAllEnd) {
  const auto errors = 龙路径检查::检查(DRAGON_TEST_DATA_DIR);
  // One failure per error, so a single run names them all.
  for (const auto& e : errors) ADD_FAILURE() << e.Text();
}

TEST_F(PathCheckTest, AHeadOnACycleStopsSamplingAndLogsThePath) {
  eng::LogCapture cap;
  // Plan 0 leads to plan 1, then 1 → 2 → 1 repeats: 20, 30, 40, 20 and so on.
  龙路径集合* set = Path({{{0, 0}},
                          {{10, 0}, 路径事件::分支终点, 0, -1, 0, {1}},
                          {{20, 0}, 路径事件::无, 1},
                          {{30, 0}, 路径事件::分支终点, 1, -1, 0, {2}},
                          {{40, 0}, 路径事件::分支终点, 2, -1, 0, {1}}});
  龙头* head = Head(set);
  EXPECT_TRUE(cap.ContainsSubstring("龙路径成环"));
  EXPECT_FALSE(head->丧心病狂所有坐标.empty());
  // The samples before the stop are kept, but bounded.
  EXPECT_LT(head->丧心病狂所有坐标.size(), 1000u);
}

}  // namespace
