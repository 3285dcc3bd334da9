#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "startup/minigame_host/微信按钮.h"
#include "tests/startup/support/StartupTest.h"

namespace {

using 微信组件::分享截图大小;
using 微信组件::微信按钮;

// An overlay canvas tagged "Canvas" over a 1080 × 1920 screen, designed for
// a width of 720.
class 微信按钮Test : public test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    eng::Screen::SetSize({1080, 1920});
    eng::GameObject* c = eng::GameObject::Create("宿主画布");
    c->set_tag("Canvas");
    c->AddComponent<eng::Canvas>()->sortingOrder = 50;
    c->AddComponent<eng::CanvasScaler>()->referenceResolution = {720, 1280};
    canvas = c;
  }
  // An element of 200 × 80 whose top-left corner is at (100, 1800).
  template <class T = 微信按钮>
  T* Element() {
    eng::GameObject* g = eng::GameObject::Create("头像按钮", canvas);
    auto* r = g->AddComponent<eng::RectTransform>();
    r->set_sizeDelta({200, 80});
    g->AddComponent<eng::Image>()->raycastTarget = true;
    T* b = g->AddComponent<T>();
    b->设置();
    // Placed after the pivot moved to the top-left corner.
    const eng::Vec2 at = r->position();
    r->set_anchoredPosition(r->anchoredPosition() + eng::Vec2{100, 1800} - at);
    b->计算坐标();
    return b;
  }
  eng::GameObject* canvas = nullptr;
};

TEST_F(微信按钮Test, TheOverlayRectangleIsInHostPixelsFromTheTopLeft) {
  微信按钮* b = Element();
  EXPECT_EQ(b->微信需要的坐标, (微信按钮::矩形{100, 120, 300, 120}));
  EXPECT_EQ(b->微信需要的坐标_像素比, b->微信需要的坐标);
  EXPECT_TRUE(b->is初始化);
}

TEST_F(微信按钮Test, TheShareRectangleIsCutToFiveByFour) {
  struct Case {
    微信按钮::矩形 in, out;
  } cases[] = {{{0, 0, 500, 200}, {125, 0, 250, 200}}, {{10, 0, 240, 200}, {10, 0, 240, 200}},
               {{0, 0, 250, 200}, {0, 0, 250, 200}}};
  for (const Case& c : cases) EXPECT_EQ(分享截图大小::裁剪(c.in), c.out);
  分享截图大小* share = Element<分享截图大小>();
  EXPECT_EQ(share->微信需要的坐标, (微信按钮::矩形{100, 120, 300, 120}));
  EXPECT_EQ(share->guiRect, (微信按钮::矩形{175, 120, 150, 120})) << "300 / 120 = 2.5: cut to 150";
}

// A button that counts what the host would be told.
struct 计数按钮 : 微信按钮 {
  ENG_COMPONENT(计数按钮)

 public:
  int shown = 0, hidden = 0;
  void Show按钮() override {
    ++shown;
    微信按钮::Show按钮();
  }
  void Hide按钮() override {
    ++hidden;
    微信按钮::Hide按钮();
  }
};

TEST_F(微信按钮Test, ShowingTwiceShowsOnceAndCoverHidesIt) {
  计数按钮* b = Element<计数按钮>();
  b->IsShow(true);
  b->IsShow(true);
  EXPECT_EQ(b->shown, 1);
  b->IsShow(false);
  b->Hide按钮公共();
  EXPECT_EQ(b->hidden, 1);
  b->Show按钮公共();
  Frames(1);
  EXPECT_TRUE(b->cur按钮状态) << "nothing over it";
  // A popup over the element covers it: the host button goes.
  eng::GameObject* cover = eng::GameObject::Create("弹窗", canvas);
  cover->AddComponent<eng::RectTransform>()->SetAnchorPreset(eng::AnchorPreset::StretchAll, true, true);
  cover->AddComponent<eng::Image>()->raycastTarget = true;
  Frames(1);
  EXPECT_FALSE(b->cur按钮状态);
  eng::Destroy(cover);
  Frames(2);
  EXPECT_TRUE(b->cur按钮状态);
}

// A point over the element, in the element's own space: its pivot sits at
// the top-left corner after set-up, so y runs negative downward.
TEST_F(微信按钮Test, ARelativePositionIsInTheSecondElementsOwnSpace) {
  微信按钮* b = Element();
  auto* img2 = b->gameObject()->GetComponent<eng::RectTransform>();
  eng::GameObject* probe = eng::GameObject::Create("探针", canvas);
  probe->AddComponent<eng::RectTransform>();
  struct Case {
    eng::Vec2 at, local;
  } cases[] = {{{150, 1760}, {50, -40}}, {{100, 1800}, {0, 0}}, {{90, 1900}, {-10, 100}}};
  for (const Case& c : cases) {
    probe->transform().set_position(c.at);
    const eng::Vec2 p = b->GetRelativePos(probe->transform(), *img2);
    EXPECT_NEAR(p.x, c.local.x, 1e-3f) << c.at.x << "," << c.at.y;
    EXPECT_NEAR(p.y, c.local.y, 1e-3f) << c.at.x << "," << c.at.y;
  }
  // An element scaled to nothing has no space of its own.
  img2->transform().set_localScale({0, 0});
  const eng::Vec2 p = b->GetRelativePos(probe->transform(), *img2);
  EXPECT_EQ(p.x, 0.f);
  EXPECT_EQ(p.y, 0.f);
}

}  // namespace
