/*
 * Builds small trees under one canvas and checks how elements are found by path, when a pointer
 * could reach them, and how text is fitted and drawn. Path checks go to UiQuery directly or
 * through UiDriver helpers that take the same kind of path. The text test first reads the size a
 * label will be drawn at, then collects the draw list to see the box it is given.
 */
#include <gtest/gtest.h>

#include "engine/render/Fonts.h"
#include "engine/render/Sprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/UiDriver.h"

namespace {

using eng::UiQuery;
using eng::Vec2;
using test::UiDriver;

class UiQueryTest : public uitest::UiTest {};

TEST_F(UiQueryTest, PathsFindCopiesAndInactiveElements) {
  auto* canvas = MakeCanvas();
  auto* window = MakeElement<eng::Image>("Window", canvas->gameObject(), {400, 400});
  auto* button = MakeElement<eng::Image>("确定按钮", window->gameObject(), {100, 50});
  button->set_sprite(eng::Sprites::RegisterPlaceholder("按钮", {0, 1, 0, 1}, {100, 50}));
  // The copy is taken after the sprite is set and is found under "Window(Clone)", so its button
  // shares the original's name but not its path.
  auto* copy = eng::GameObject::Instantiate(*window->gameObject(), canvas->gameObject());
  copy->SetActive(false);

  EXPECT_EQ(UiQuery::Find("Canvas/Window/确定按钮"), button->gameObject());
  EXPECT_EQ(UiQuery::Find("Window/确定按钮"), button->gameObject()) << "a tail of the path";
  EXPECT_EQ(UiQuery::Find("/Window/确定按钮"), nullptr) << "a leading slash insists on a root";
  EXPECT_EQ(UiQuery::Find("Window(Clone)/确定按钮"), copy->FindChild("确定按钮"));
  EXPECT_FALSE(UiDriver::IsActive("Window(Clone)/确定按钮")) << "found, though inactive";
  EXPECT_TRUE(UiDriver::IsActive("Window/确定按钮"));
  EXPECT_EQ(UiDriver::SpriteKey("Window/确定按钮"), "按钮");
  EXPECT_EQ(UiQuery::PathOf(button->gameObject()), "Canvas/Window/确定按钮");
  EXPECT_EQ(UiDriver::Scale("Window/确定按钮"), (Vec2{1, 1}));
  button->rectTransform()->set_localScale({0.8f, 0.8f});
  EXPECT_EQ(UiDriver::Scale("Window/确定按钮"), (Vec2{0.8f, 0.8f}));

  EXPECT_TRUE(UiQuery::IsReachable(button->gameObject()));
  // Made last, the cover lies over the window, and its 720 × 1280 fill the whole screen, so it
  // takes the hit meant for the button.
  auto* cover = MakeElement<eng::Image>("Cover", canvas->gameObject(), {720, 1280});
  EXPECT_FALSE(UiQuery::IsReachable(button->gameObject())) << "covered";
  // This only stops the cover from taking hits; it stays active and in place.
  cover->gameObject()->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(UiQuery::IsReachable(button->gameObject()));
  EXPECT_FALSE(UiQuery::IsReachable(copy->FindChild("确定按钮")));
}

// "//" stands for any depth; a window named after its template path answers
// to its own name.
TEST_F(UiQueryTest, AnyDepthAndTemplateNamedWindows) {
  auto* canvas = MakeCanvas();
  auto* window = MakeElement<eng::Image>("Window/难度选择界面", canvas->gameObject(), {400, 400});
  auto* body = MakeElement<eng::Image>("主体", window->gameObject(), {300, 300});
  auto* row = MakeElement<eng::Image>("行", body->gameObject(), {300, 100});
  auto* ok = MakeElement<eng::Image>("确定按钮", row->gameObject(), {100, 50});
  // Shares its name with the nested button, so the path has to tell them apart: "Canvas/确定按钮"
  // wants this direct child, while "/Canvas//确定按钮" wants the one inside the window, which was made
  // earlier.
  auto* other = MakeElement<eng::Image>("确定按钮", canvas->gameObject(), {100, 50});

  struct Case {
    const char* path;
    eng::GameObject* want;
  };
  // The null cases mark the limits: one element cannot serve both ends of "主体//主体", the button has
  // no 行 below it, a leading slash rejects 主体 because it is no root, and a missing last name fails
  // the whole path.
  const Case cases[] = {
      {"难度选择界面//确定按钮", ok->gameObject()},
      {"Canvas//行/确定按钮", ok->gameObject()},
      {"Canvas//难度选择界面//确定按钮", ok->gameObject()},
      {"//难度选择界面", window->gameObject()},
      {"难度选择界面/主体", body->gameObject()},
      {"Canvas/确定按钮", other->gameObject()},
      {"/Canvas//确定按钮", ok->gameObject()},
      {"主体//主体", nullptr},
      {"行//确定按钮/行", nullptr},
      {"/主体//确定按钮", nullptr},
      {"难度选择界面//没有", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(UiQuery::Find(c.path), c.want) << c.path;
}

TEST_F(UiQueryTest, BestFitAndOverflowKeepTextWithinOrAlignedToItsRectangle) {
  auto* canvas = MakeCanvas();
  auto* t = MakeElement<eng::Text>("Label", canvas->gameObject(), {120, 40});
  t->set_text("很长很长的一句话放不下");
  t->fontSize = 40;
  EXPECT_EQ(t->drawnFontSize(), 40) << "best fit is off by default";
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 40;
  int fitted = t->drawnFontSize();
  // Being below 40 also keeps fitted + 1 within the allowed maximum, so the check two lines down
  // shows that height, not the cap, stopped the growth.
  EXPECT_LT(fitted, 40);
  EXPECT_LE(eng::Fonts::MeasureText(t->text(), static_cast<float>(fitted), 120).y, 40.f);
  EXPECT_GT(eng::Fonts::MeasureText(t->text(), static_cast<float>(fitted + 1), 120).y, 40.f) << "the largest that fits";

  // Overflowing to the right of a left-aligned label: the box grows rightwards only.
  t->resizeTextForBestFit = false;
  t->fontSize = 30;
  t->horizontalOverflow = eng::Text::HorizontalWrapMode::Overflow;
  t->alignment = eng::TextAlign::MiddleLeft;
  eng::DrawList list;
  eng::UiSystem::Get().Collect(list, true);
  // The scene's one label gives one entry; the test must stop if it is absent, since the entry is
  // read next.
  ASSERT_EQ(list.texts().size(), 1u);
  const auto& d = list.texts()[0];
  EXPECT_FLOAT_EQ(d.boxTopLeft.x, 300) << "the rectangle's left edge (360 - 60)";
  EXPECT_GT(d.boxSize.x, eng::Fonts::MeasureText(t->text(), 30).x) << "wide enough not to wrap";
}

}  // namespace
