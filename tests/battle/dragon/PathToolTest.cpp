/*
 * Builds waypoint sets and dragon heads in code and checks how a path is collected, copied,
 * previewed, dumped and steered along. A 龙路径集合 holds the waypoints in order, and a 龙头 keeps the
 * samples of its way in 丧心病狂所有坐标, where segments find their places by index. The preview and the
 * dump work from samples already laid out, while the steering test lets the head record them step
 * by step as it moves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/战场坐标.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/json/Json.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/support/BattleTest.h"

namespace {

using test::路点;

class PathToolTest : public test::BattleTest {};

// A waypoint object with a marker and its label, as the editor makes them.
路径* Waypoint(eng::GameObject* parent, int plan, int index, eng::Vec2 at) {
  eng::GameObject* g = eng::GameObject::Create("w", parent);
  g->transform().set_localPosition(at);
  auto* p = g->AddComponent<路径>();
  p->路径方案 = plan;
  p->路径Index = index;
  // The names of the marker and its label matter: the collecting test finds the label again by the
  // child path 路标/text.
  eng::GameObject* mark = eng::GameObject::Create("路标", g);
  eng::GameObject* text = eng::GameObject::Create("text", mark);
  text->AddComponent<eng::RectTransform>();
  text->AddComponent<eng::Text>();
  return p;
}

TEST_F(PathToolTest, CollectingNumbersEachPlanFromZero) {
  eng::GameObject* g = eng::GameObject::Create("集合");
  auto* set = g->AddComponent<龙路径集合>();
  Waypoint(g, 0, 0, {1, 1});
  Waypoint(g, 0, 1, {2, 1});
  eng::GameObject* group = eng::GameObject::Create("分组", g);  // nested: collected depth first
  Waypoint(group, 1, 0, {3, 1});
  Waypoint(g, 0, 2, {4, 1});
  Waypoint(g, 1, 1, {5, 1});
  // Numbers run per plan across the whole walk, not per parent. The waypoint at x = 4 comes after
  // the nested group but is the third of plan 0, so it becomes 0-2, and the one at x = 5 continues
  // plan 1 as 1-1.
  set->收集坐标();
  ASSERT_EQ(set->坐标数量(), 5u);
  std::vector<std::string> names;
  for (size_t k = 0; k < set->坐标数量(); ++k) names.push_back(set->坐标(k)->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"0-0", "0-1", "1-0", "0-2", "1-1"}));
  EXPECT_FALSE(set->唯一识别.empty());
  for (size_t k = 0; k < set->坐标数量(); ++k) {
    路径* p = set->坐标(k);
    EXPECT_EQ(p->唯一识别, set->唯一识别);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_FALSE(p->路标()->activeSelf()) << "markers hidden";
  }
  // The label shows the waypoint's number within its plan, not its place in the list: entry 3
  // reads 2.
  EXPECT_EQ(set->坐标(3)->gameObject()->FindChild("路标/text")->GetComponent<eng::Text>()->text(), "2");
  EXPECT_EQ(set->坐标(2)->路径Index, 0) << "the authored index is kept";
  // Undoes the hiding done by the collecting, for the waypoint objects and their markers alike.
  set->ShowAnd编辑();
  EXPECT_TRUE(set->坐标(0)->gameObject()->activeSelf());
  EXPECT_TRUE(set->坐标(0)->路标()->activeSelf());
}

TEST_F(PathToolTest, CopyingGrowsOrTrimsTheWaypointList) {
  auto* big = Path({{{1, 1}, 路径事件::加速, 0, -1, 0, {}, 2, 3}, {{2, 2}}, {{3, 3}}, {{4, 4}, 路径事件::全终点}});
  auto* small = Path({{{9, 9}}, {{8, 8}}});
  // The growing case: two waypoints must become four, so the last two have to be created before
  // positions and events can match.
  small->拷贝(*big);
  ASSERT_EQ(small->坐标数量(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(small->坐标(k)->transform().position(), big->坐标(k)->transform().position());
    EXPECT_EQ(small->坐标(k)->事件, big->坐标(k)->事件);
  }
  EXPECT_FLOAT_EQ(small->坐标(0)->事件参数, 2);
  EXPECT_NE(small->坐标(3)->唯一识别, small->坐标(2)->唯一识别) << "created ones get identities of their own";
  auto* tiny = Path({{{7, 7}}});
  // The trimming case, four down to one. The count is read only after a frame has run.
  big->拷贝(*tiny);
  Frames(1);
  EXPECT_EQ(big->坐标数量(), 1u);
  EXPECT_EQ(big->坐标(0)->transform().position(), (eng::Vec2{7, 7}));
}

TEST_F(PathToolTest, ThePreviewLaysTheWholeDragonOverThePath) {
  战场管理* b = Battle();
  // A dragon of 40 segments, ten samples apart, on a road of 1000 samples.
  auto dragons = std::make_shared<龙配置>();
  // A copy of row 11, so the changes below stay out of the shared table that other tests read.
  auto row = std::make_shared<龙Data>(*龙配置::Instance()->GetOneData(11));
  // Ten segments for each of the four carriage rows below give the 40 segments expected later.
  row->小怪容量 = 10;
  row->龙间隔几帧 = 10;
  row->龙移速 = 1;
  dragons->设置Datas({row});
  auto cars = std::make_shared<龙车厢配置>();
  std::vector<std::shared_ptr<龙车厢Data>> rows;
  for (int k = 0; k < 4; ++k) {
    auto r = std::make_shared<龙车厢Data>();
    r->龙ID = 11;
    r->生命值 = 10;
    rows.push_back(r);
  }
  cars->设置Datas(rows);

  龙头* head = ResourceHelp::Instance()->F创建<龙头>("龙头", b->base车头.Get(b), b->龙节点(0), false);
  head->龙测试Data = dragons;
  head->龙车厢配置Test = cars;
  head->测试龙ID = 11;
  head->车厢长度 = 4;
  head->龙头携带列车 = 0;
  head->龙路径集合Test = "path/新手";
  // The task is let go and no frame runs before the checks, so the whole preview must stand by the
  // time this call returns.
  head->测试路径开始().Forget();
  ASSERT_NE(head->路径详情Obj.Get(), nullptr);
  EXPECT_EQ(head->路径详情, "ttt");
  EXPECT_FALSE(head->开始移动);
  const size_t n = head->丧心病狂所有坐标.size();
  EXPECT_FLOAT_EQ(head->龙头Index, static_cast<float>(n) - 2);
  ASSERT_EQ(head->all列车s.size(), 40u);
  for (size_t c = 0; c < 40; ++c) {
    // Segments trail the head by ten samples each. With n = 1000 the head is at 998, the first
    // segment at 988 and the last at 598. The path needs at least 402 samples, or the index used
    // below would be negative.
    const float want = static_cast<float>(n) - 2 - 10.f * static_cast<float>(c + 1);
    EXPECT_FLOAT_EQ(head->all列车s[c]->curIndex, want);
    const eng::Vec2 at = 战场坐标::位置(head->all列车s[c]->gameObject());
    const eng::Vec2 sample = head->丧心病狂所有坐标[static_cast<size_t>(want)].Pos;
    EXPECT_NEAR(at.x, sample.x, 1e-3f);
    EXPECT_NEAR(at.y, sample.y, 1e-3f);
  }
  // Its waypoints are shown for editing.
  EXPECT_TRUE(head->路径详情Obj->坐标(0)->gameObject()->activeSelf());
}

TEST_F(PathToolTest, TheSamplesDumpAsJson) {
  龙头* head = Head(Line(4), 1);
  test::TempDir dir;
  const std::string file = head->保存坐标信息(dir.path().string());
  EXPECT_EQ(std::filesystem::path(file).filename().string(), "龙路径坐标信息.json");
  auto j = eng::ParseJson(test::ReadFile(file));
  ASSERT_TRUE(j);
  EXPECT_EQ((*j)["t1"], 1);
  // One entry per sample, each with its position as an x, y pair.
  ASSERT_EQ((*j)["t2"].size(), head->丧心病狂所有坐标.size());
  EXPECT_EQ((*j)["t2"][0]["Pos"], eng::Json::array({1.0, 5.0}));
  // The folder does not exist, and the empty string returned in place of a path is how the caller
  // learns that nothing was written.
  EXPECT_EQ(head->保存坐标信息((dir.path() / "missing" / "x").string()), "") << "an unwritable place is reported";
}

TEST_F(PathToolTest, SteeringDrivesTheHeadToItsWaypointsAndRecordsTheWay) {
  auto* set = Path({{{0.5f, 0}}, {{30.5f, 0}}, {{30.5f, 30}, 路径事件::全终点}});
  eng::GameObject* g = eng::GameObject::Create("龙头");
  auto* head = g->AddComponent<龙头>();
  head->设定目的地(set);
  head->下个目标路径 = set->坐标(1);
  head->第一帧移动 = 1;
  head->巨龙转弯速度 = 1;
  head->起伏分段 = 0;  // no wave
  // The target becomes null on arrival, which ends the loop. The limit of 200 steps makes a head
  // that never arrives fail the checks below instead of hanging the run.
  for (int k = 0; k < 200 && head->下个目标路径; ++k) {
    head->Rotate();
    head->向前移动();
  }
  EXPECT_EQ(head->下个目标路径.Get(), nullptr);
  EXPECT_TRUE(head->龙头已到底);
  ASSERT_GT(head->丧心病狂所有坐标.size(), 50u);
  // The last recorded sample must be the final waypoint itself, not merely the last step before
  // it.
  const eng::Vec2 end = head->丧心病狂所有坐标.back().Pos;
  EXPECT_NEAR(end.x, 30.5f, 1e-3f);
  EXPECT_NEAR(end.y, 30, 1e-3f);
}

TEST_F(PathToolTest, TheSteeringLookMirrorsByHeading) {
  eng::GameObject* g = eng::GameObject::Create("龙头");
  auto* head = g->AddComponent<龙头>();
  eng::GameObject* look = eng::GameObject::Create("动画形象", g);
  head->动画形象.Set(look);
  head->转向偏移 = 10;
  struct Case {
    float angle;
    bool left;
  };
  // Each side flips only past the margin, so small wobbles about the
  // vertical do not flicker the look.
  for (const Case c : {Case{0, true}, Case{85, true}, Case{95, true}, Case{105, false}, Case{275, false},
                       Case{285, true}, Case{-95, true}, Case{-105, false}, Case{-85, false}, Case{-75, true}}) {
    // The cases share one head and their order matters, because inside the margin the earlier side
    // is kept. From the left, 95 stays left since 90 + 10 is not passed, and 105 flips. From the
    // right, 275 stays right until 280 is passed. -95 is the same heading as 265 and keeps left,
    // while -105 flips.
    head->检查动画形象方向(c.angle);
    EXPECT_EQ(head->cur向左, c.left) << c.angle;
    EXPECT_EQ(look->transform().localScale().x, c.left ? -1 : 1) << c.angle;
  }
  // The two verticals differ: 90 gives true and -90 gives false. 300 is the same heading as -60
  // and gives true.
  EXPECT_TRUE(head->检查龙头方向(90));
  EXPECT_FALSE(head->检查龙头方向(-90));
  EXPECT_TRUE(head->检查龙头方向(300));
}

}  // namespace
