#include <gtest/gtest.h>

#include <cmath>

#include "devtools/panels/资源作弊装备.h"
#include "lobby/top_bar/Top栏.h"
#include "tests/devtools/support/DevtoolsTest.h"

namespace {

using test::DevtoolsTest;

// A plain player has no host: K, the top bar's hidden button and the HUD's
// open nothing and the engine's menu holds no panel. The white list's yes
// makes the host; K opens it (each opening asks every panel to refresh)
// and K again closes it; a later no hides it again.
TEST_F(DevtoolsTest, OnlyAListedPlayerGetsTheMenuAndKTogglesIt) {
  Enter();
  CheckWhite("someone-else");
  EXPECT_FALSE(作弊一代::当前());
  Key(SDLK_k);
  EXPECT_FALSE(作弊一代::showMenu());
  EXPECT_FALSE(eng::Seam<战场界面跳转接口>::Get().开启作弊菜单());
  mgr_->getWindow<Top栏>("Top栏")->作弊开启();
  EXPECT_FALSE(Host().visible());
  EXPECT_TRUE(Host().panelNames().empty());

  作弊一代* h = Listed();
  ASSERT_TRUE(h);
  EXPECT_EQ(Host().panelNames(), std::vector<std::string>{"开发菜单"});
  auto* equipment = dynamic_cast<资源作弊装备*>(h->面板("资源作弊装备"));
  ASSERT_TRUE(equipment);
  EXPECT_TRUE(equipment->all装备.empty());
  Key(SDLK_k);
  EXPECT_TRUE(作弊一代::showMenu());
  EXPECT_TRUE(Host().visible());
  EXPECT_FALSE(equipment->all装备.empty()) << "opening refreshed the panels";
  Key(SDLK_k);
  EXPECT_FALSE(作弊一代::showMenu());
  EXPECT_FALSE(Host().visible());
  // The hidden buttons open it too.
  EXPECT_TRUE(eng::Seam<战场界面跳转接口>::Get().开启作弊菜单());
  EXPECT_TRUE(作弊一代::showMenu());
  作弊一代::隐藏作弊();
  mgr_->getWindow<Top栏>("Top栏")->作弊开启();
  EXPECT_TRUE(作弊一代::showMenu());
  // Taken off the list: hidden, and K opens nothing.
  CheckWhite("someone-else");
  EXPECT_FALSE(作弊一代::当前());
  EXPECT_FALSE(Host().visible());
  Key(SDLK_k);
  EXPECT_FALSE(作弊一代::showMenu());
}

// The top level offers one button per first entry, in the panels' order; a
// path of one entry is never drawn and a shared first entry is one button.
// A level shows each of its panels under a header, in order; "返回" goes back.
TEST_F(DevtoolsTest, TheMenuHasTwoLevelsByPath) {
  Enter();
  作弊一代* h = Listed();
  ASSERT_TRUE(h);
  作弊一代::静态开启();
  EXPECT_EQ(Buttons(h), (std::vector<std::string>{"广告作弊", "资源作弊", "其他作弊", "关卡", "关闭菜单"}));
  ASSERT_TRUE(h->按下("资源作弊"));
  EXPECT_EQ(h->Cur级别, "资源作弊");
  const auto labels = Labels(h);
  const std::vector<std::string> headers{"============货币==========", "============武器==========",
                                         "============装备=========="};
  EXPECT_EQ(labels, headers);
  EXPECT_EQ(Buttons(h).front(), "返回");
  EXPECT_FALSE(h->按下("清除缓存")) << "the one-entry panel shows nowhere";
  ASSERT_TRUE(h->按下("返回"));
  EXPECT_TRUE(h->Cur级别.empty());
  ASSERT_TRUE(h->按下("关卡"));
  // The level last shown stays while the menu is closed.
  ASSERT_TRUE(h->按下("关闭菜单"));
  EXPECT_FALSE(作弊一代::showMenu());
  作弊一代::静态开启();
  EXPECT_EQ(h->Cur级别, "关卡");
}

// Circles drawn with the mouse held: three in one stroke open the menu;
// four with the button lifted between them never do; a stroke that turns
// back on itself starts the count again.
TEST_F(DevtoolsTest, CirclesInOneStrokeOpenTheMenu) {
  Enter();
  作弊一代* h = Listed();
  ASSERT_TRUE(h);
  const eng::Vec2 c{360, 640};
  const float r = 200;
  // One point a frame along the path.
  auto stroke = [&](const std::vector<eng::Vec2>& pts, bool lift) {
    eng::Input::InjectMouseButton(0, true, pts.front());
    Frames(1);
    for (const auto& p : pts) {
      eng::Input::InjectMouseMove(p);
      Frames(1);
    }
    if (lift) {
      eng::Input::InjectMouseButton(0, false, pts.back());
      Frames(2);
    }
  };
  auto circles = [&](int n) {
    std::vector<eng::Vec2> pts;
    for (int i = 0; i <= 36 * n; ++i) {
      const float a = static_cast<float>(i) * 3.14159265f / 18.f;
      pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
  };
  struct Case {
    const char* what;
    int strokes, circlesEach;
    bool zigzag;
    bool opens;
  };
  for (const Case& k : {Case{"four strokes of one circle", 4, 1, false, false},
                        Case{"a stroke that turns back", 1, 0, true, false},
                        Case{"three circles in one stroke", 1, 3, false, true}}) {
    SCOPED_TRACE(k.what);
    作弊一代::SetShowMenu(false);
    for (int s = 0; s < k.strokes; ++s) {
      std::vector<eng::Vec2> pts = circles(k.circlesEach);
      if (k.zigzag) {
        // Two circles, then straight back and forth, then one more.
        pts = circles(2);
        for (int i = 0; i < 6; ++i) pts.push_back({c.x + r + (i % 2 ? 40.f : 0.f), c.y});
        for (const auto& p : circles(1)) pts.push_back(p);
      }
      stroke(pts, true);
    }
    EXPECT_EQ(作弊一代::showMenu(), k.opens);
  }
}

}  // namespace

namespace {

using test::DevtoolsTest;

// The UI script's presses go through the engine's menu: a label the menu
// shows is pressed as a player would press it, drawn headless.
TEST_F(DevtoolsTest, AScriptedPressReachesTheMenusButtons) {
  Enter();
  作弊一代* h = Listed();
  ASSERT_TRUE(h);
  作弊一代::静态开启();
  Frames(1);
  Host().PressScripted("资源作弊");
  ASSERT_TRUE(RunUntil([] { return !Host().scriptedPressPending(); }, 2));
  Frames(1);
  EXPECT_EQ(h->Cur级别, "资源作弊");
  const int gold = UserHelp::Instance().Get货币(货币枚举::金币);
  Host().PressScripted("+1000W");
  ASSERT_TRUE(RunUntil([] { return !Host().scriptedPressPending(); }, 2));
  Frames(1);
  EXPECT_EQ(UserHelp::Instance().Get货币(货币枚举::金币), gold + 10000000);
}

}  // namespace
