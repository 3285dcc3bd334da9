#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "devtools/diagnostics/CanvasRedrawLogger.h"
#include "devtools/diagnostics/ClickDetector.h"
#include "devtools/diagnostics/TrailRendererOverlay.h"
#include "devtools/diagnostics/test闪电.h"
#include "devtools/diagnostics/检查删除.h"
#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "tests/support/UiDriver.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

class 探针Test : public uitest::UiTest {};

// An element that changes every frame is logged once, in the first frame
// that finds it; after a quiet frame a new change is logged again. Each
// kind of element gives its own reason.
TEST_F(探针Test, ARebuiltElementIsLoggedOnceWhileItStaysDirty) {
  eng::Canvas* canvas = MakeCanvas();
  auto* img = MakeElement<eng::Image>("闪烁图", canvas->gameObject(), {100, 100});
  auto* list = MakeRect("列表", canvas->gameObject(), {300, 300});
  list->gameObject()->AddComponent<eng::VerticalLayoutGroup>();
  auto* logger = canvas->gameObject()->AddComponent<CanvasRedrawLogger>();
  EXPECT_EQ(logger->canvas.Get(), canvas);
  Frames(2);  // the first pass lists what was just shown
  eng::LogCapture log;
  for (int i = 0; i < 5; ++i) {
    img->set_color({1, 1, 1, 0.1f * static_cast<float>(i + 1)});
    Frames(1);
  }
  Frames(2);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"Canvas重绘由以下元素触发：闪烁图\n原因：图形元素发生变化（Image）- 颜色/透明度/纹理"});
  EXPECT_EQ(log.Entries().at(0).first, eng::LogLevel::Error);
  log.Clear();
  img->set_color({0, 0, 0, 1});
  MakeElement<eng::Image>("行", list->gameObject(), {300, 40});
  Frames(2);
  EXPECT_TRUE(log.Contains("Canvas重绘由以下元素触发：闪烁图\n原因：图形元素发生变化（Image）- 颜色/透明度/纹理"));
  EXPECT_TRUE(log.Contains("Canvas重绘由以下元素触发：列表\n原因：布局组发生变化 - 需要重建布局"));
  EXPECT_EQ(CanvasRedrawLogger::原因({eng::Ref<eng::Component>(list->gameObject()->AddComponent<eng::ContentSizeFitter>()),
                                       eng::UiRebuildList::Kind::ContentSizeFitter}),
            "内容大小适配器已更新");
  EXPECT_EQ(CanvasRedrawLogger::原因({}), "未知原因");
  EXPECT_EQ(CanvasRedrawLogger::名字(nullptr), "未知元素");
  // Gone, it stops the comparison.
  eng::Destroy(logger);
  Frames(1);
  EXPECT_FALSE(eng::Context::Current().Service<eng::UiRebuildList>().watching());
}

// The click probe logs a click inside its rectangle; the right and top
// edges are outside.
TEST_F(探针Test, TheClickProbeLogsClicksInsideItsRectangle) {
  eng::Canvas* canvas = MakeCanvas();
  auto* img = MakeElement<eng::Image>("图片", canvas->gameObject(), {200, 100});
  auto* probe = img->gameObject()->AddComponent<ClickDetector>();
  eng::LogCapture log;
  ASSERT_TRUE(test::UiDriver::Click("Canvas/图片"));
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"点击在图片范围内"});
  const eng::Vec2 c{360, 640};  // the centre of the screen and of the picture
  struct Case {
    eng::Vec2 at;
    bool inside;
  };
  for (const Case& k : {Case{c, true}, Case{c + eng::Vec2{-100, -50}, true}, Case{c + eng::Vec2{99.9f, 49.9f}, true},
                        Case{c + eng::Vec2{100, 0}, false}, Case{c + eng::Vec2{0, 50}, false},
                        Case{c + eng::Vec2{-101, 0}, false}}) {
    SCOPED_TRACE(std::to_string(k.at.x) + "," + std::to_string(k.at.y));
    EXPECT_EQ(probe->在范围内(k.at, nullptr), k.inside);
  }
}

// The bolt runs from start to end in `points` positions, each inner one
// within maxOffset of its even spot, and goes out after `duration`.
TEST_F(探针Test, TheLightningJoinsItsEndsAndGoesOut) {
  auto* g = eng::GameObject::Create("闪电");
  auto* line = g->AddComponent<eng::LineRenderer>();
  auto* bolt = g->AddComponent<test闪电>();
  line->set_enabled(false);
  bolt->GenerateLightning({0, 0}, {9, 0});
  EXPECT_TRUE(line->enabled());
  ASSERT_EQ(line->positionCount(), 10);
  EXPECT_EQ(line->GetPosition(0), (eng::Vec2{0, 0}));
  EXPECT_EQ(line->GetPosition(9), (eng::Vec2{9, 0}));
  for (int i = 1; i < 9; ++i)
    EXPECT_LE((line->GetPosition(i) - eng::Vec2{static_cast<float>(i), 0}).Length(), 0.5f + 1e-5f) << i;
  // Both ends at one point: the inner points scatter around it.
  bolt->GenerateLightning({3, 3}, {3, 3});
  for (int i = 1; i < 9; ++i) EXPECT_LE((line->GetPosition(i) - eng::Vec2{3, 3}).Length(), 0.5f + 1e-5f);
  EXPECT_FLOAT_EQ(bolt->timer, 0.1f);
  bolt->走(0.06f);
  EXPECT_TRUE(line->enabled());
  bolt->走(0.05f);
  EXPECT_FALSE(line->enabled());
}

// The deletion check logs an error at each show, hide and destruction; the
// trail overlay puts its own trail's material over the scene.
TEST_F(探针Test, TheDeletionCheckAndTheTrailOverlay) {
  eng::LogCapture log;
  auto* g = eng::GameObject::Create("不该动");
  g->AddComponent<检查删除>();
  g->SetActive(false);
  eng::DestroyImmediate(g);
  std::vector<eng::LogLevel> levels;
  for (const auto& [level, text] : log.Entries())
    if (text == "========") levels.push_back(level);
  EXPECT_EQ(levels, std::vector<eng::LogLevel>(3, eng::LogLevel::Error)) << "shown, hidden, destroyed";

  auto shared = eng::Material::Create("拖尾");
  auto* t = eng::GameObject::Create("拖尾")->AddComponent<eng::TrailRenderer>();
  t->set_sharedMaterial(shared);
  t->gameObject()->AddComponent<TrailRendererOverlay>();
  Frames(1);
  EXPECT_EQ(t->material()->renderQueue(), 4000);
  EXPECT_EQ(shared->renderQueue(), 3000) << "the shared material stays as it was";
}

}  // namespace
