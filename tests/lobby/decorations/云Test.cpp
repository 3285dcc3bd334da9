#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/decorations/Comp云.h"
#include "lobby/decorations/云移动.h"
#include "tests/lobby/support/选择窗口Test.h"

namespace {

class 云Test : public test::选择窗口Test {
 protected:
  eng::RectTransform* Cloud(eng::GameObject* parent, const std::string& name, eng::Vec2 at) {
    eng::GameObject* g = eng::GameObject::Create(name, parent);
    auto* r = g->AddComponent<eng::RectTransform>();
    r->set_sizeDelta({200, 100});
    r->set_anchoredPosition(at);
    g->AddComponent<eng::Image>();
    return r;
  }
  // A cloud layer on the canvas, its clouds at these places, not yet started.
  云移动* Layer(const std::vector<eng::Vec2>& at, float jitter = 0, float spread = 0) {
    eng::GameObject* g = eng::GameObject::Create("云层", canvas_);
    g->AddComponent<eng::RectTransform>()->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
    auto* w = g->AddComponent<云移动>();
    for (size_t i = 0; i < at.size(); ++i) w->云元素列表.emplace_back(Cloud(g, "云" + std::to_string(i), at[i]));
    w->上下偏移范围 = jitter;
    w->速度随机范围 = spread;
    return w;
  }
  static float X(云移动* w, int i) { return w->云元素列表数据[i].元素->anchoredPosition().x; }
  static float Y(云移动* w, int i) { return w->云元素列表数据[i].元素->anchoredPosition().y; }
};

// The clouds drift left at their speed and wrap beyond the bounds; with no
// vertical jitter they never move up or down.
TEST_F(云Test, CloudsDriftLeftAndWrapRoundTheBounds) {
  云移动* w = Layer({{0, 100}, {300, -50}});
  Frames(1);
  ASSERT_EQ(w->云元素列表数据.size(), 2u);
  EXPECT_FLOAT_EQ(w->屏幕宽度, 720.f);
  EXPECT_FLOAT_EQ(w->最大元素宽度, 200.f);
  EXPECT_FLOAT_EQ(w->左边界, -920.f);
  EXPECT_FLOAT_EQ(w->右边界, 920.f);
  const float x0 = X(w, 0);
  Frames(60);
  EXPECT_NEAR(x0 - X(w, 0), 100.f, 0.5f) << "100 units a second";
  // Past the left bound by 30: it comes in 30 inside the right one.
  w->云元素列表数据[1].元素->set_anchoredPosition({-910.f + 100.f / 60.f * 0 - 0.f, -50});
  Frames(7);
  EXPECT_GT(X(w, 1), 800.f);
  EXPECT_LT(X(w, 1), 920.f);
  Frames(600);
  EXPECT_FLOAT_EQ(Y(w, 0), 100.f);
  EXPECT_FLOAT_EQ(Y(w, 1), -50.f) << "no jitter: the height stays";
}

// Two sweeps in quick succession move the clouds a whole screen width; the
// second takes only the time the first had left, and the drift waits.
TEST_F(云Test, TwoSweepsMoveAWholeScreenInTheFirstSweepsTime) {
  云移动* w = Layer({{0, 0}});
  w->基础移动速度 = 0;
  Frames(1);
  w->快速向右移动();
  Frames(12);
  EXPECT_NEAR(X(w, 0), 360.f * 12 / 30, 15.f) << "linear, 0.2 s of 0.5";
  w->快速向右移动();
  Frames(18);
  EXPECT_NEAR(X(w, 0), 720.f, 0.5f) << "both sweeps done when the first would have ended";
  EXPECT_FALSE(w->云元素列表数据[0].移动动画.IsActive());
  w->快速向左移动();
  Frames(40);
  EXPECT_NEAR(X(w, 0), 360.f, 0.5f);
}

// Shown, the clouds fly in from 1000 further out to their places within the
// offsets and then breathe; a cloud hidden at its fly-in stays at its target.
TEST_F(云Test, CloudsFlyInFromTheSidesAndHiddenOnesWaitAtTheirTarget) {
  for (float hide : {0.f, 1.f}) {
    eng::GameObject* g = eng::GameObject::Create("飞入云", canvas_);
    g->SetActive(false);
    g->AddComponent<eng::RectTransform>();
    auto* c = g->AddComponent<Comp云>();
    c->左云.emplace_back(Cloud(g, "左", {-200, 300})->gameObject());
    c->右云.emplace_back(Cloud(g, "右", {200, -300})->gameObject());
    c->初始隐藏概率 = hide;
    c->启用循环移动 = false;
    g->SetActive(true);
    eng::GameObject* left = c->左云[0].Get(c);
    eng::GameObject* right = c->右云[0].Get(c);
    SCOPED_TRACE(hide);
    if (hide == 0.f) {
      EXPECT_FLOAT_EQ(left->transform().localPosition().x, -1200.f);
      EXPECT_FLOAT_EQ(right->transform().localPosition().x, 1200.f);
    }
    Frames(70);
    for (auto [cloud, home] : {std::pair{left, eng::Vec2{-200, 300}}, std::pair{right, eng::Vec2{200, -300}}}) {
      const eng::Vec2 p = cloud->transform().localPosition();
      EXPECT_NEAR(p.x, c->云目标位置[cloud].x, 0.01f);
      EXPECT_NEAR(p.y, c->云目标位置[cloud].y, 0.01f);
      EXPECT_LE(std::fabs(p.x - home.x), 150.f);
      EXPECT_LE(std::fabs(p.y - home.y), 80.f);
      EXPECT_TRUE(c->已完成飞入[cloud]);
      EXPECT_EQ(cloud->activeSelf(), hide == 0.f);
      EXPECT_EQ(c->有浮动动画[cloud], hide == 0.f) << "shown clouds breathe";
    }
    eng::Destroy(g);
    Frames(1);
  }
}

// Looping: a cloud past the right bound comes back in at the left one,
// within the loop offsets of its own height.
TEST_F(云Test, ALoopingCloudWrapsToTheOtherBound) {
  eng::GameObject* g = eng::GameObject::Create("飞入云", canvas_);
  g->SetActive(false);
  g->AddComponent<eng::RectTransform>();
  auto* c = g->AddComponent<Comp云>();
  c->左云.emplace_back(Cloud(g, "左", {0, 100})->gameObject());
  c->初始隐藏概率 = 0;
  c->循环隐藏概率 = 0;
  c->左云移动速度 = 600;
  c->屏幕右边界 = 300;
  g->SetActive(true);
  eng::GameObject* cloud = c->左云[0].Get(c);
  Frames(61);
  ASSERT_TRUE(c->已完成飞入[cloud]);
  float lastX = cloud->transform().localPosition().x;
  bool wrapped = false;
  for (int f = 0; f < 120 && !wrapped; ++f) {
    Frames(1);
    const float x = cloud->transform().localPosition().x;
    wrapped = x < lastX;
    lastX = x;
  }
  ASSERT_TRUE(wrapped);
  EXPECT_NEAR(lastX, -1500.f, 50.f);
  EXPECT_NEAR(cloud->transform().localPosition().y, 100.f, 100.f);
  EXPECT_FALSE(c->是首次出现[cloud]);
  EXPECT_TRUE(cloud->activeSelf());
}

}  // namespace
