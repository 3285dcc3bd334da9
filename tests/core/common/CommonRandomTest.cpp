/*
 * Checks the random, dictionary and distribution helpers of Common against results worked out by
 * hand or predicted by a twin generator. Where a prediction is possible, the test draws from twin_
 * with the bounds the helper uses, calls the helper and expects the matching value. This holds
 * only while both generators stay in step, so a test must mirror the number, order and bounds of a
 * helper's draws. Failure paths are read through a log capture or a caught exception.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/common/Common.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/common/CommonFixture.h"

namespace {

using commontest::ExpectNear;
using eng::Vec2;

class CommonRandomTest : public commontest::CommonTest {};

TEST_F(CommonRandomTest, WeightedPickFollowsTheRunningTotals) {
  // Weights a 0, b 3, c 1: draws 0..2 give b, 3 gives c, a never comes.
  const std::vector<组合类<char, int>> w{{'a', 0}, {'b', 3}, {'c', 1}};
  int seen[2] = {0, 0};
  for (int i = 0; i < 400; ++i) {
    const int r = twin_.Range(0, 4);
    const char got = Common::权重随机(w);
    EXPECT_EQ(got, r < 3 ? 'b' : 'c') << "draw " << r;
    ++seen[r < 3 ? 0 : 1];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  // With no entries, or with weights that add up to 0, there is nothing to pick and the value
  // type's default comes back: 0 for int, a null pointer for shared_ptr.
  EXPECT_EQ(Common::权重随机(std::vector<组合类<int, int>>{}), 0);
  EXPECT_EQ(Common::权重随机(std::vector<组合类<int, int>>{{5, 0}, {6, 0}}), 0);
  EXPECT_EQ(Common::权重随机(std::vector<组合类<std::shared_ptr<int>, int>>{{std::make_shared<int>(1), 0}}), nullptr);
}

TEST_F(CommonRandomTest, UniformPickReportsItsIndexAndEmptyListsGiveTheDefault) {
  const std::vector<std::string> list{"甲", "乙", "丙"};
  for (int i = 0; i < 50; ++i) {
    int index = -1;
    const int expected = twin_.Range(0, 3);
    EXPECT_EQ(Common::List随机(list, index), list[static_cast<size_t>(expected)]);
    EXPECT_EQ(index, expected);
  }
  eng::LogCapture cap;
  // An empty list must leave the caller's index as it was, so 7 has to survive the call.
  int index = 7;
  EXPECT_EQ(Common::List随机(std::vector<std::string>{}, index), "");
  EXPECT_EQ(index, 7);
  EXPECT_EQ(Common::List随机(std::vector<int>{}), 0);
  EXPECT_TRUE(cap.Contains("空List"));
}

TEST_F(CommonRandomTest, OrderByDrawnKeysIsStableAndLeavesTheInput) {
  std::vector<int> input(40);
  for (int i = 0; i < 40; ++i) input[static_cast<size_t>(i)] = i;
  const std::vector<int> before = input;
  // The expected order is rebuilt by hand: one key from 0 to 99 is drawn per element in input
  // order, then the elements are sorted by key. With 40 elements ties are likely, so the sort must
  // be stable to agree with the helper.
  std::vector<std::pair<int, int>> keyed;
  for (int v : input) keyed.emplace_back(twin_.Range(0, 100), v);
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::vector<int> expected;
  for (auto& [k, v] : keyed) expected.push_back(v);
  EXPECT_EQ(Common::Order随机排序(input), expected);
  EXPECT_EQ(input, before);
  EXPECT_TRUE(Common::Order随机排序(std::vector<int>{}).empty());
}

TEST_F(CommonRandomTest, DictionariesAccumulate) {
  std::map<std::string, int> d;
  Common::字典添加或叠加(d, std::string("攻击"), 3);
  Common::字典添加或叠加(d, std::string("攻击"), 4);
  Common::字典添加或叠加(d, std::string("生命"), -2);
  EXPECT_EQ(d, (std::map<std::string, int>{{"攻击", 7}, {"生命", -2}}));

  std::unordered_map<int, float> f;
  Common::字典添加或叠加F(f, 1, 0.5f);
  Common::字典添加或叠加F(f, 1, 0.25f);
  EXPECT_FLOAT_EQ(f[1], 0.75f);

  std::map<int, int> res{{1, 1}, {2, 2}};
  const std::map<int, int> res2{{2, 10}, {3, 30}};
  std::map<int, int>& out = Common::集合相加(res, res2);
  EXPECT_EQ(&out, &res);
  EXPECT_EQ(res, (std::map<int, int>{{1, 1}, {2, 12}, {3, 30}}));
  EXPECT_EQ(res2, (std::map<int, int>{{2, 10}, {3, 30}}));
  Common::集合相加(res, res);
  EXPECT_EQ(res, (std::map<int, int>{{1, 2}, {2, 24}, {3, 60}})) << "adding a dictionary to itself doubles it";

  std::map<int, float> fres{{1, 0.5f}};
  Common::集合相加(fres, std::map<int, float>{{1, 0.25f}, {4, 1.f}});
  EXPECT_EQ(fres, (std::map<int, float>{{1, 0.75f}, {4, 1.f}}));
}

TEST_F(CommonRandomTest, RandomDigitsKeepLeadingZeros) {
  for (int i = 0; i < 300; ++i) {
    const int r = twin_.Range(0, 1000);
    std::string expected = std::to_string(r);
    // A draw of 7 becomes "7" and gets 3 − 1 = 2 zeros, giving "007". The subtraction is unsigned,
    // so it relies on the draw staying below 1000.
    expected.insert(0, 3 - expected.size(), '0');
    EXPECT_EQ(Common::随机几位数字(3), expected);
  }
  EXPECT_EQ(Common::随机几位数字(0), "0");
  // Lengths of 12 and 20 go past a 32-bit int, so this loop checks the length and the digits, not
  // a predicted value.
  for (int digits : {1, 6, 9, 12, 20}) {
    const std::string s = Common::随机几位数字(digits);
    EXPECT_EQ(s.size(), static_cast<size_t>(digits));
    for (char c : s) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << s;
  }
}

TEST_F(CommonRandomTest, EvenDistributionOverSlots) {
  struct Case {
    int x, y;
    std::vector<int> slots;
  };
  // The slots of a row add up to x and differ by at most one. 7 over 3 is 2 each with 1 left,
  // which lands in the middle; 5 over 3 is 1 each with 2 left, which go to the ends.
  const Case cases[] = {
      {7, 3, {2, 3, 2}}, {5, 3, {2, 1, 2}}, {2, 4, {0, 1, 0, 1}}, {0, 3, {0, 0, 0}},
      {6, 3, {2, 2, 2}}, {1, 1, {1}},       {3, 5, {1, 0, 1, 0, 1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Common::DistributeObjects_PingJunFeiPei(c.x, c.y), c.slots) << c.x << " over " << c.y;

  struct Bad {
    int x, y;
    const char* message;
  };
  // −1 objects over 0 slots breaks both rules and must report the slot count, so that check has to
  // come before the one on the object count.
  for (const Bad& b : {Bad{1, 0, "位置数必须大于0"}, Bad{-1, 0, "位置数必须大于0"}, Bad{-1, 2, "物体数不能为负"}}) {
    try {
      Common::DistributeObjects_PingJunFeiPei(b.x, b.y);
      ADD_FAILURE() << b.x << " over " << b.y << " did not fail";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos);
    }
  }
}

TEST_F(CommonRandomTest, PointsInTheBallStayWithinTheRadius) {
  const Vec2 centre{3, -2};
  // Without this flag a helper that returned the centre each time would pass.
  bool offCentre = false;
  for (int i = 0; i < 500; ++i) {
    const Vec2 p = Common::圆范围内的随机(2.f, centre);
    EXPECT_LE(Vec2::Distance(p, centre), 2.f + 1e-5f);
    offCentre |= Vec2::Distance(p, centre) > 0.5f;
  }
  EXPECT_TRUE(offCentre);
}

TEST_F(CommonRandomTest, ScreenPointsAreWholePixelsSeenThroughTheCamera) {
  for (int i = 0; i < 20; ++i) {
    // Braced initialisers are evaluated left to right, so x is drawn before y. As plain function
    // arguments the order would be unspecified and the twin could swap the two.
    const Vec2 expected{static_cast<float>(twin_.Range(0, 720)), static_cast<float>(twin_.Range(0, 1280))};
    EXPECT_EQ(Common::GetRandomWorldPositionInScreen(nullptr), expected);
  }
  auto* cam = eng::GameObject::Create("Camera")->AddComponent<eng::Camera>();
  const Vec2 pixel{static_cast<float>(twin_.Range(0, 720)), static_cast<float>(twin_.Range(0, 1280))};
  ExpectNear(Common::GetRandomWorldPositionInScreen(cam), cam->ScreenToWorldPoint(pixel));
}

TEST_F(CommonRandomTest, PointsInRectangles) {
  eng::RectTransform* a = WorldRect("a", 100, 200, 300, 260);
  eng::RectTransform* b = WorldRect("b", 500, 900, 520, 1000);
  for (int i = 0; i < 20; ++i) {
    const float x = twin_.Range(100.f, 300.f), y = twin_.Range(200.f, 260.f);
    ExpectNear(Common::获得范围内的随机坐标(a), {x, y}, 1e-3f);
  }
  // The list form covers the bounding box of all of them.
  const float x = twin_.Range(100.f, 520.f), y = twin_.Range(200.f, 1000.f);
  ExpectNear(Common::获得范围内的随机坐标(std::vector<eng::RectTransform*>{a, b}), {x, y}, 1e-3f);
  // The precise form lies inside the rectangle it picked.
  for (int i = 0; i < 20; ++i) {
    // The helper spends one draw on choosing the rectangle, evenly and whatever the sizes, before
    // the two for the point. The conditional runs just the chosen branch, so the twin makes two
    // float draws here.
    const int pick = twin_.Range(0, 2);
    const Vec2 expected = pick == 0 ? Vec2{twin_.Range(100.f, 300.f), twin_.Range(200.f, 260.f)}
                                    : Vec2{twin_.Range(500.f, 520.f), twin_.Range(900.f, 1000.f)};
    ExpectNear(Common::获得范围内的随机坐标精准(std::vector<eng::Ref<eng::RectTransform>>{a, b}), expected, 1e-3f);
  }

  eng::LogCapture cap;
  EXPECT_EQ(Common::获得范围内的随机坐标(static_cast<const eng::RectTransform*>(nullptr)), Vec2{});
  EXPECT_EQ(Common::获得范围内的随机坐标(std::vector<eng::RectTransform*>{}), Vec2{});
  EXPECT_EQ(cap.Entries().size(), 2u);
  EXPECT_EQ(cap.Entries()[0].first, eng::LogLevel::Error);
  EXPECT_EQ(Common::获得范围内的随机坐标精准(std::vector<eng::RectTransform*>{}), Vec2{});
  EXPECT_EQ(cap.Entries().size(), 2u) << "the precise form gives 0 for an empty list without a log";
}

TEST_F(CommonRandomTest, GridCellsWithExclusions) {
  // 200 × 100 cut 2 × 2: cells 0 (left) and 1 (right) at the bottom, 2 and 3 on top.
  eng::RectTransform* r = WorldRect("grid", 0, 0, 200, 100);
  const Vec2 centres[4] = {{50, 25}, {150, 25}, {50, 75}, {150, 75}};

  // (1, 1): the last entry goes first (cell 1), then position 1 of 0, 2, 3 (cell 2).
  for (int i = 0; i < 20; ++i) {
    // Cells 0 and 3 are left, so the draw is between two. The returned number is the position in
    // that shortened list, not the cell: index 1 means cell 3 with centre (150, 75).
    const int index = twin_.Range(0, 2);
    auto [got, p] = Common::获得范围内的随机坐标区块随机(r, 2, 2, {1, 1}, true);
    EXPECT_EQ(got, index);
    ExpectNear(p, centres[index == 0 ? 0 : 3], 1e-3f);
  }

  {
    eng::LogCapture cap;
    const int index = twin_.Range(0, 4);
    auto [got, p] = Common::获得范围内的随机坐标区块随机(r, 2, 2, {7}, true);
    EXPECT_TRUE(cap.Contains("排除超出范围！！！！！"));
    EXPECT_EQ(got, index) << "all four cells are kept";
    ExpectNear(p, centres[index], 1e-3f);
  }

  // A point drawn inside the cell, not its centre.
  const int index = twin_.Range(0, 4);
  const Vec2 c = centres[index];
  // Cells are 100 × 50, hence the half sizes 50 and 25. The cell is drawn first, then x, then y.
  const float x = twin_.Range(c.x - 50, c.x + 50), y = twin_.Range(c.y - 25, c.y + 25);
  ExpectNear(Common::获得范围内的随机坐标区块随机(r, 2, 2, {}, false).second, {x, y}, 1e-3f);

  // Both lists empty the grid. Removing position 0 four times works because the rest moves up; 0,
  // 1, 2, 3 works because entries are taken from the back. From the front, 0 then 1 would remove
  // cells 0 and 2, and position 2 would no longer exist.
  for (auto exclusions : {std::vector<int>{0, 0, 0, 0}, std::vector<int>{0, 1, 2, 3}}) {
    eng::LogCapture cap;
    // With no cell left the point comes from the whole rectangle and no cell is drawn, so the twin
    // makes just these two draws.
    const Vec2 whole{twin_.Range(0.f, 200.f), twin_.Range(0.f, 100.f)};
    auto [got, p] = Common::获得范围内的随机坐标区块随机(r, 2, 2, exclusions, true);
    EXPECT_TRUE(cap.Contains("排除太干净，！！！！！"));
    EXPECT_EQ(got, 0);
    ExpectNear(p, whole, 1e-3f);
  }

  {
    eng::LogCapture cap;
    auto [got, p] = Common::获得范围内的随机坐标区块随机(r, 0, 2, {}, true);
    EXPECT_TRUE(cap.Contains("排除太干净，！！！！！")) << "no grid without a positive split";
    EXPECT_GE(p.x, 0.f);
    EXPECT_LE(p.x, 200.f);
  }

  eng::LogCapture cap;
  auto [got, p] = Common::获得范围内的随机坐标区块随机(nullptr, 2, 2, {}, true);
  EXPECT_EQ(got, 0);
  EXPECT_EQ(p, Vec2{});
  EXPECT_EQ(cap.Entries().size(), 1u);
}

}  // namespace
