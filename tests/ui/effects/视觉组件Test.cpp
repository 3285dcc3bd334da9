/*
 * Exercises small visual components one at a time: a laser line, contact relays, mesh effects,
 * movers, layout fitting and material drivers. Many tests build an object, deactivate it, add the
 * component, fill in its fields and only then activate it, because the component reads those
 * fields as it is enabled. Frames then steps the update loop, and the results are read back from
 * the transform, mesh, material or log. Where a check follows a call with no frame between them,
 * the effect has to be immediate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/effects/子陷阱触发.h"
#include "ui/effects/布局适配.h"
#include "ui/effects/材质效果.h"
#include "ui/effects/简单绑定激光.h"
#include "ui/effects/网格效果.h"
#include "ui/effects/运动组件.h"

namespace {

class 视觉组件Test : public test::UiKitTest {
 protected:
  // Objects for the components that work on plain transforms; the rectangles for UI components
  // come from Element instead.
  eng::GameObject* World(const std::string& name, eng::Vec2 at = {}) {
    eng::GameObject* g = eng::GameObject::Create(name);
    g->transform().set_position(at);
    return g;
  }
};

TEST_F(视觉组件Test, TheLaserFollowsItsEndsAndCollapsesWhenSwitchedOff) {
  eng::GameObject* a = World("甲", {1, 2});
  eng::GameObject* b = World("乙", {4, 6});
  eng::GameObject* g = World("激光");
  auto* line = g->AddComponent<eng::LineRenderer>();
  line->set_positionCount(2);
  auto* laser = g->AddComponent<简单绑定激光>();
  laser->tran1.Set(a);
  laser->tran2.Set(b);
  laser->激光.Set(line);
  laser->激活激光(true);
  Frames(1);
  EXPECT_EQ(line->GetPosition(0), eng::Vec2(1, 2));
  EXPECT_EQ(line->GetPosition(1), eng::Vec2(4, 6));
  b->transform().set_position({5, 5});
  Frames(1);
  EXPECT_EQ(line->GetPosition(1), eng::Vec2(5, 5)) << "follows every frame";
  laser->激活激光(false);
  // No frame has run since the switch, so switching off has to clear both points itself.
  EXPECT_EQ(line->GetPosition(0), eng::Vec2(0, 0));
  EXPECT_EQ(line->GetPosition(1), eng::Vec2(0, 0));
  EXPECT_FALSE(line->enabled());
  // The second end still stands at (5, 5), so a laser that went on following would move the point
  // back there.
  Frames(1);
  EXPECT_EQ(line->GetPosition(1), eng::Vec2(0, 0)) << "no longer follows";
  laser->激活激光(true);
  EXPECT_TRUE(line->enabled());
  Frames(1);
  EXPECT_EQ(line->GetPosition(0), eng::Vec2(1, 2));
}

// A bullet that counts the contacts relayed to it.
class 计数子弹 : public eng::Component, public ITrigger {
 public:
  ENG_COMPONENT(计数子弹)
  std::vector<std::string> heard;
  void TriggerEnter(eng::Collider2D*) override { heard.push_back("enter"); }
  void TriggerStay(eng::Collider2D*) override { heard.push_back("stay"); }
  void TriggerExit(eng::Collider2D*) override { heard.push_back("exit"); }
};

TEST_F(视觉组件Test, AChildColliderRelaysItsContactsToTheBulletOnlyWhenThereIsOne) {
  eng::GameObject* bulletObj = World("子弹");
  auto* bullet = bulletObj->AddComponent<计数子弹>();
  eng::GameObject* child = eng::GameObject::Create("子碰撞", bulletObj);
  // The relay must know its parent before it is enabled: 有效 is already settled right after
  // activation, without a frame.
  child->SetActive(false);
  auto* relay = child->AddComponent<子陷阱触发>();
  relay->父节点Obj.Set(bulletObj);
  child->SetActive(true);
  EXPECT_TRUE(relay->有效);
  // The contacts are raised by hand, and a null collider will do because the bullet above ignores
  // its argument.
  relay->OnTriggerEnter2D(nullptr);
  relay->OnTriggerStay2D(nullptr);
  relay->OnTriggerExit2D(nullptr);
  EXPECT_EQ(bullet->heard, (std::vector<std::string>{"enter", "stay", "exit"}));

  eng::GameObject* plain = World("无子弹");
  eng::GameObject* other = eng::GameObject::Create("子碰撞", plain);
  other->SetActive(false);
  auto* idle = other->AddComponent<子陷阱触发>();
  idle->父节点Obj.Set(plain);
  other->SetActive(true);
  EXPECT_FALSE(idle->有效);
  idle->OnTriggerEnter2D(nullptr);  // ignored
}

// Six vertices, as for two triangles, at the heights bottom, top, top, bottom, bottom, top. They
// start mid grey, so a recoloured vertex can be told from an untouched one.
eng::UiMesh Quad(float bottom, float top) {
  eng::UiMesh m;
  for (float y : {bottom, top, top, bottom, bottom, top}) m.AddVertex({0, y}, eng::Color(0.5f, 0.5f, 0.5f), {0, 0});
  return m;
}

TEST_F(视觉组件Test, TheGradientRunsFromBottomToTopColourInWholeBytes) {
  eng::RectTransform* r = Element();
  auto* text = r->gameObject()->AddComponent<eng::Text>();
  auto* g = r->gameObject()->AddComponent<TextGradient>();
  g->topColor = eng::Color::FromBytes(255, 0, 0);
  g->bottomColor = eng::Color::FromBytes(0, 0, 255);
  eng::UiMesh m = Quad(0, 10);
  // Moves one top vertex to half height. Red becomes 0 + 127.5 cut to 127, and blue 255 - 127.5
  // with the change cut to 127, which gives 128. Truncating the finished sum instead would give
  // 127 for both, so the order of the arithmetic matters.
  m.vertices[2].position.y = 5;
  g->ModifyMesh(m, *text);
  EXPECT_EQ(m.vertices[0].color, eng::Color::FromBytes(0, 0, 255));
  EXPECT_EQ(m.vertices[1].color, eng::Color::FromBytes(255, 0, 0));
  EXPECT_EQ(m.vertices[2].color, eng::Color::FromBytes(127, 0, 128)) << "half way, truncated";

  // With all vertices at height 3 there is no span to divide by, so the mesh has to come back as
  // it was.
  eng::UiMesh flat = Quad(3, 3);
  g->ModifyMesh(flat, *text);
  EXPECT_EQ(flat.vertices[0].color, eng::Color(0.5f, 0.5f, 0.5f)) << "one height: unchanged";
  // A single vertex has no span either and keeps its white.
  eng::UiMesh few;
  few.AddVertex({0, 0}, eng::Color::White(), {0, 0});
  g->ModifyMesh(few, *text);
  EXPECT_EQ(few.vertices[0].color, eng::Color::White());
}

TEST_F(视觉组件Test, FlipMirrorsThroughTheRectanglesCentre) {
  eng::RectTransform* r = Element({0, 0}, {100, 40});
  r->set_pivot({0, 0});  // the rectangle's centre is then (50, 20)
  auto* img = r->gameObject()->AddComponent<eng::Image>();
  auto* f = r->gameObject()->AddComponent<Flip>();
  struct Row {
    EFlipType type;
    eng::Vec2 out;
  };
  // A mirrored coordinate is twice the centre minus the old one: x 10 becomes 2 * 50 - 10 = 90,
  // and y 5 becomes 2 * 20 - 5 = 35.
  for (const Row& row : std::vector<Row>{{EFlipType::Horizontal, {90, 5}},
                                         {EFlipType::Vertical, {10, 35}},
                                         {EFlipType::HorizontalAndVertical, {90, 35}}}) {
    // ModifyMesh changes the mesh in place, so each flip type starts from a fresh one.
    eng::UiMesh m;
    m.AddVertex({10, 5}, eng::Color::White(), {0, 0});
    f->FlipType(row.type);
    f->ModifyMesh(m, *img);
    EXPECT_EQ(m.vertices[0].position, row.out);
  }
}

// Overrides the reset hook to note its flag, which shows both how often the strip jumped and in
// which direction.
class 记录无缝 : public Comp无缝横向运动 {
 public:
  ENG_COMPONENT(记录无缝)
  std::vector<bool> resets;

 protected:
  void 地图重置(bool 前对应后) override { resets.push_back(前对应后); }
};

TEST_F(视觉组件Test, TheSeamlessStripJumpsByHalfItsWidth) {
  eng::RectTransform* strip = Element({-490, 0}, {1000, 100});
  strip->gameObject()->SetActive(false);
  auto* m = strip->gameObject()->AddComponent<记录无缝>();
  m->Rect.Set(strip);
  strip->gameObject()->SetActive(true);
  // Half of the width 1000, kept as a negative number and ready as soon as the object is enabled.
  EXPECT_FLOAT_EQ(m->halfSize, -500.f);
  // Runs from -490 to -510, beyond -500, so the strip jumps forward by 500 to -10.
  m->位移(-20);
  EXPECT_FLOAT_EQ(strip->anchoredPosition().x, -10.f);
  strip->set_anchoredPosition({-5, 0});
  // The other direction: -5 + 20 = 15 lies beyond 0, so the strip jumps back by 500 to -485 and
  // the flag is false.
  m->位移(20);
  EXPECT_FLOAT_EQ(strip->anchoredPosition().x, -485.f);
  m->主动移动倍率 = 2;
  // The factor doubles the step to -20, so -485 becomes -505 and the jump leaves -5.
  m->主动移动(-10);
  EXPECT_FLOAT_EQ(strip->anchoredPosition().x, -505.f + 500.f);
  EXPECT_EQ(m->resets, (std::vector<bool>{true, false, true}));
}

TEST_F(视觉组件Test, AutoRotationStopsInAPauseAndCountsTurns) {
  eng::GameObject* g = World("转");
  auto* r = g->AddComponent<Comp自动旋转>();
  r->速度 = 90;
  r->监听转圈 = true;
  std::vector<int> turns;
  r->转圈回调 = [&](int n) { turns.push_back(n); };
  // Turns 1 and 2 within nine frames mean that the speed counts degrees a frame: 9 * 90 = 810, two
  // full turns and a quarter.
  Frames(9);
  EXPECT_EQ(turns, (std::vector<int>{1, 2}));
  ctx().time().set_timeScale(0);
  const float at = g->transform().localRotation();
  Frames(5);
  EXPECT_FLOAT_EQ(g->transform().localRotation(), at);
}

TEST_F(视觉组件Test, HoveringFollowsASineOfGameTime) {
  eng::GameObject* g = World("浮", {3, 4});
  auto* h = g->AddComponent<Comp悬浮组件>();
  h->rotate = false;
  h->Set浮动(true);
  Frames(1);
  Frames(30);
  // Read after the last frame, so it is the same game time that the last update worked with.
  const float t = static_cast<float>(ctx().time().time());
  // The object swings by 50 around its starting height of 4. The phase is random, so it has to be
  // read back from the component.
  EXPECT_NEAR(g->transform().localPosition().y, 4 + 50 * std::sin(t + h->randomOffset), 1e-3f);
  EXPECT_FLOAT_EQ(g->transform().localPosition().x, 3.f);
}

TEST_F(视觉组件Test, FirefliesTwinkleEachWithItsPhase) {
  eng::RectTransform* root = Element();
  for (int k = 0; k < 2; ++k) test::MakeRect("光", root->gameObject(), {4, 4})->gameObject()->AddComponent<eng::Image>();
  auto* f = root->gameObject()->AddComponent<Comp萤火虫>();
  f->收集();
  ASSERT_EQ(f->AllImg.size(), 2u);
  f->变暗速度 = 100;
  // Enabling again is what fills the list of offsets up to one for each image.
  root->gameObject()->SetActive(false);
  root->gameObject()->SetActive(true);
  ASSERT_EQ(f->随机偏移.size(), 2u) << "topped up when enabled";
  for (int v : f->随机偏移) {
    EXPECT_GE(v, -100);
    EXPECT_LT(v, 100);
  }
  // Fixed phases replace the random ones, so that the brightness can be worked out.
  f->随机偏移 = {0, -50};
  // After 10 frames the first image stands at 10 of 100. The second would be at -40, which wraps
  // round by 100 to 60.
  Frames(10);
  EXPECT_NEAR(f->AllImg[0]->color().a, 0.1f, 1e-4f);
  EXPECT_NEAR(f->AllImg[1]->color().a, 0.6f, 1e-4f) << "10 − 50 + 100";
  // Makes 105 frames in all, past the 100 at which the direction turns round.
  Frames(95);
  EXPECT_EQ(f->i, -1) << "dimming after 100 frames";
}

TEST_F(视觉组件Test, RowItemsAreCentredOnTheObject) {
  eng::GameObject* row = World("排", {10, 3});
  for (int k = 0; k < 3; ++k) eng::GameObject::Create("项", row);
  auto* h = row->AddComponent<水平排列>();
  h->spacing = 2;
  Frames(1);
  std::vector<float> xs;
  for (const auto& c : row->children()) xs.push_back(c->transform().position().x);
  // Three items with a gap of 2 span 4, so the first stands at 10 - 2 = 8 and the middle one on
  // the object itself.
  EXPECT_EQ(xs, (std::vector<float>{8, 10, 12}));
}

TEST_F(视觉组件Test, TheSafeBarFitPlacesTheObjectBelowTheReservedBar) {
  canvas_->gameObject()->AddComponent<eng::CanvasScaler>();
  struct Row {
    匹配模式 mode;
    float y;
  };
  // The heights follow from the second and fourth values of 安全栏信息 checked below, 60 and 50: -60 at
  // the bar's upper edge, -(60 + 25) = -85 at its middle and -(60 + 50) = -110 at its lower edge.
  for (const Row& r : std::vector<Row>{{匹配模式::下对齐, -110}, {匹配模式::中对齐, -85}, {匹配模式::上对齐, -60}}) {
    eng::RectTransform* e = Element({30, 0}, {100, 40});
    e->gameObject()->SetActive(false);
    e->gameObject()->AddComponent<Comp自适应安全栏>()->cur模式 = r.mode;
    e->gameObject()->SetActive(true);
    Frames(1);
    // The fit replaces y and moves the anchor to the top centre, but leaves x alone.
    EXPECT_FLOAT_EQ(e->anchoredPosition().y, r.y);
    EXPECT_FLOAT_EQ(e->anchoredPosition().x, 30.f);
    EXPECT_EQ(e->anchorMin(), eng::Vec2(0.5f, 1));
  }
  eng::RectTransform* e = Element();
  auto* le = e->gameObject()->AddComponent<eng::LayoutElement>();
  e->gameObject()->SetActive(false);
  auto* fit = e->gameObject()->AddComponent<Comp自适应安全栏>();
  fit->cur模式 = 匹配模式::下对齐;
  // Given a layout element, the fit hands it the reserved height, 60 + 50 = 110. With the strict
  // flag the minimum height is set as well, not just the preferred one.
  fit->适配模式.Set(le);
  fit->Layout严格 = true;
  e->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FLOAT_EQ(le->preferredHeight(), 110.f);
  EXPECT_FLOAT_EQ(le->minHeight(), 110.f);
  EXPECT_EQ(fit->安全栏信息, (std::array<float, 4>{720 - 120, 60, 100, 50}));
}

TEST_F(视觉组件Test, WithoutACanvasScalerTheBarIsEmpty) {
  eng::LogCapture log;
  eng::RectTransform* e = Element({0, 0});
  e->gameObject()->AddComponent<Comp自适应安全栏>()->cur模式 = 匹配模式::下对齐;
  Frames(1);
  EXPECT_TRUE(log.Contains("找不到Canvas"));
  // An empty bar reserves no height, so even the lower alignment leaves the object at 0.
  EXPECT_FLOAT_EQ(e->anchoredPosition().y, 0.f);
}

TEST_F(视觉组件Test, MaterialsFollowTheSliderAndRealTime) {
  auto eye = eng::Material::Create("眼睛");
  // The component names its material by a string, so the material has to be registered under that
  // name first.
  eng::Materials::Register(eye);
  eng::RectTransform* r = Element();
  auto* slider = r->gameObject()->AddComponent<eng::Slider>();
  r->gameObject()->SetActive(false);
  auto* anim = r->gameObject()->AddComponent<EyeAnimation>();
  anim->眼睛材质 = "眼睛";
  anim->slider.Set(slider);
  r->gameObject()->SetActive(true);
  Frames(1);
  slider->set_value(0.7f);
  // No frame runs after the slider moves, so its change is passed to the material directly.
  EXPECT_FLOAT_EQ(eye->GetFloat("_EyeOpen"), 0.7f);

  auto glow = eng::Material::Create("光");
  eng::Materials::Register(glow);
  eng::GameObject* c = World("时间");
  c->SetActive(false);
  auto* clock = c->AddComponent<赛博朋克时间控制>();
  clock->材质名 = {"光"};
  clock->免受时间限制 = true;
  c->SetActive(true);
  // Game time stands still from here, so a value that still grows must come from real time.
  ctx().time().set_timeScale(0);
  Frames(30);
  EXPECT_NEAR(glow->GetFloat("_UnscaledTime"), ctx().time().unscaledTime(), 1e-3) << "during a pause too";
  // Disabling puts the shader's time back to 0 at once.
  clock->set_enabled(false);
  EXPECT_FLOAT_EQ(glow->GetFloat("_UnscaledTime"), 0.f);
}

TEST_F(视觉组件Test, AnAtlasPictureGetsItsOwnMaterialAndItsRectangle) {
  eng::LogCapture log;
  eng::RectTransform* bare = Element();
  bare->gameObject()->AddComponent<eng::Image>();
  // The object is active, so the component starts within AddComponent, finds no material and
  // switches itself off.
  auto* none = bare->gameObject()->AddComponent<AtlasUVInitializer>();
  EXPECT_TRUE(log.Contains("Image 未指定材质！请确保Shader正确赋值。"));
  EXPECT_FALSE(none->enabled());

  auto shared = eng::Material::Create("图集");
  // Marks the material as driven by the clock, which is why a picture made without a clock logs
  // that none was found.
  shared->SetFloat("_UnscaledTimeBool", 1);
  eng::Materials::Register(shared);
  // The material's name is set before activation, since that is when the copy is made and given to
  // the image.
  auto make = [&] {
    eng::RectTransform* r = Element();
    r->gameObject()->AddComponent<eng::Image>()->set_sprite("金币");
    r->gameObject()->SetActive(false);
    auto* a = r->gameObject()->AddComponent<AtlasUVInitializer>();
    a->材质 = "图集";
    r->gameObject()->SetActive(true);
    return a;
  };
  AtlasUVInitializer* lonely = make();
  EXPECT_TRUE(log.Contains("没找到赛博时间"));
  ASSERT_TRUE(lonely->materialInstance);
  EXPECT_NE(lonely->materialInstance, shared) << "a copy of its own";
  EXPECT_EQ(lonely->GetComponent<eng::Image>()->material(), lonely->materialInstance) << "and the image draws with it";
  const auto uv = lonely->materialInstance->GetVector("_UvRect");
  EXPECT_EQ(uv, (eng::Material::Vector4{0, 0, 1, 1}));

  World("时间")->AddComponent<赛博朋克时间控制>();
  AtlasUVInitializer* joined = make();
  // One entry and not two: the first picture was made before there was a clock to join.
  ASSERT_EQ(赛博朋克时间控制::实例()->mats.size(), 1u);
  // The clock holds its materials weakly, so an entry must be locked before use and does not keep
  // a picture's copy alive.
  EXPECT_EQ(赛博朋克时间控制::实例()->mats[0].lock(), joined->materialInstance);
}

TEST_F(视觉组件Test, AFullScreenSpriteCoversTheCameraView) {
  eng::GameObject* camObj = World("相机");
  auto* cam = camObj->AddComponent<eng::Camera>();
  cam->orthographicSize = 6.4f;
  eng::GameObject* g = World("背景");
  g->SetActive(false);
  g->AddComponent<eng::SpriteRenderer>()->set_sprite("金币");  // 64 px at 100 px a unit
  g->AddComponent<满屏幕>()->mainCamera.Set(cam);
  g->SetActive(true);
  // The orthographic size is half the view's height, so the view is 12.8 units high. The sprite
  // measures 64 / 100 = 0.64 units, which gives a scale of 20; the width is further multiplied by
  // the aspect.
  EXPECT_NEAR(g->transform().localScale().y, 12.8f / 0.64f, 1e-3f);
  EXPECT_NEAR(g->transform().localScale().x, 12.8f * cam->aspect() / 0.64f, 1e-3f);
}

}  // namespace
