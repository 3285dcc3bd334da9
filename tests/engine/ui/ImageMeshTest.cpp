/*
 * Checks the meshes an Image builds, by area, vertex positions, colours and texture coordinates,
 * with no drawing involved. A test makes an image on a fresh canvas, sets its fields or adds an
 * effect component to the same object, and then asks for a mesh. Effects act while the mesh is
 * built, so the mesh is requested again after each change of settings. With the centred pivot a
 * 200 × 100 image spans x -100..100 and y -50..50, and most expected numbers rest on that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using eng::Image;
using eng::Vec2;

class ImageMeshTest : public uitest::UiTest {
 protected:
  Image* MakeImage(Vec2 size = {200, 100}) {
    auto* canvas = MakeCanvas();
    return MakeElement<Image>("Img", canvas->gameObject(), size);
  }
  // GetMesh writes into the mesh it is given, so each call starts from an empty one. The result
  // already includes the work of effect components on the same object, which the later tests
  // depend on.
  static eng::UiMesh Mesh(const eng::Graphic& g) {
    eng::UiMesh m;
    g.GetMesh(m);
    return m;
  }
};

struct FillCase {
  Image::FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  float coveredShare;  // of the rectangle
  const char* name;
};

TEST_F(ImageMeshTest, FillsCoverTheirShareOfTheRectangle) {
  using M = Image::FillMethod;
  // Area cannot tell left from right or clockwise from counterclockwise, so these cases check the
  // amount alone. Half of a 90 degree fill covers half of this 2:1 rectangle because the sweep is
  // stretched with it and ends on the diagonal; a true 45 degree edge would cut off 100 × 100 / 2
  // = 5000 of 20000, a quarter.
  const FillCase cases[] = {
      {M::Horizontal, 0, true, 0.f, 0.f, "horizontal 0"},
      {M::Horizontal, 0, true, 0.25f, 0.25f, "horizontal 0.25"},
      {M::Horizontal, 1, true, 0.5f, 0.5f, "horizontal from the right 0.5"},
      {M::Horizontal, 0, true, 1.f, 1.f, "horizontal 1"},
      {M::Vertical, 0, true, 0.25f, 0.25f, "vertical 0.25"},
      {M::Vertical, 1, true, 0.5f, 0.5f, "vertical from the top 0.5"},
      {M::Radial90, 0, true, 0.5f, 0.5f, "radial 90 half"},
      {M::Radial90, 2, false, 0.5f, 0.5f, "radial 90 other corner"},
      {M::Radial90, 1, true, 1.f, 1.f, "radial 90 full"},
      {M::Radial90, 3, true, 0.f, 0.f, "radial 90 empty"},
      {M::Radial180, 0, true, 0.5f, 0.5f, "radial 180 half"},
      {M::Radial180, 3, false, 1.f, 1.f, "radial 180 full"},
      {M::Radial360, 0, true, 0.f, 0.f, "radial 360 0"},
      {M::Radial360, 0, true, 0.25f, 0.25f, "radial 360 quarter"},
      {M::Radial360, 2, false, 0.5f, 0.5f, "radial 360 half"},
      {M::Radial360, 1, true, 0.75f, 0.75f, "radial 360 three quarters"},
      {M::Radial360, 3, true, 1.f, 1.f, "radial 360 full"},
  };
  Image* img = MakeImage({200, 100});
  img->type = Image::Type::Filled;
  // One image serves all the cases, so each turn sets all four fill fields; one left out would
  // carry over from the case before.
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->set_fillAmount(c.amount);
    eng::UiMesh m = Mesh(*img);
    EXPECT_NEAR(m.Area(), c.coveredShare * 200 * 100, 1.f);
    // Triangles of no area would pass the area check, so an empty fill must also have no indices.
    if (c.amount == 0.f) {
      EXPECT_TRUE(m.indices.empty()) << "nothing to draw";
    }
  }
}

TEST_F(ImageMeshTest, RadialFillsSweepFromTheirOriginInTheirDirection) {
  Image* img = MakeImage({100, 100});  // local x, y in -50..50
  img->type = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillOrigin = static_cast<int>(Image::Origin360::Bottom);
  img->set_fillAmount(0.25f);
  // Builds the mesh afresh on each call, so the answer follows the fill settings of that moment.
  // Writing i + 2 < size keeps the loop out of an empty mesh, where size - 2 would wrap round.
  auto inside = [&](Vec2 p) {
    eng::UiMesh m = Mesh(*img);
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      Vec2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
           c = m.vertices[m.indices[i + 2]].position;
      float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
      // A point is outside a triangle when the cross products have mixed signs. This works for
      // either winding, and a zero, meaning a point on an edge line, counts for neither side.
      bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
      if (!(neg && pos)) return true;
    }
    return false;
  };
  img->fillClockwise = true;
  EXPECT_TRUE(inside({-30, -40})) << "clockwise from the bottom: the lower-left quarter";
  EXPECT_FALSE(inside({30, -40}));
  img->fillClockwise = false;
  EXPECT_TRUE(inside({30, -40})) << "counterclockwise: the lower-right quarter";
  EXPECT_FALSE(inside({-30, -40}));
  // Fill amounts outside 0..1 are kept inside.
  img->set_fillAmount(3);
  EXPECT_EQ(img->fillAmount(), 1.f);
  // NaN compares false with everything, so a clamp made of plain comparisons can let it through;
  // the setter has to turn it into 0.
  img->set_fillAmount(NAN);
  EXPECT_EQ(img->fillAmount(), 0.f);
}

TEST_F(ImageMeshTest, PreserveAspectFitsTheSpriteShape) {
  Image* img = MakeImage({200, 100});
  eng::Sprite wide;
  wide.key = "宽";
  wide.size = {400, 100};
  img->set_sprite(&wide);
  img->preserveAspect = true;
  // A 4:1 sprite in a 200 × 100 rectangle is limited by the width: 200 / 4 = 50 high. The
  // preferred size below stays that of the sprite, not of the fitted picture.
  EXPECT_NEAR(Mesh(*img).Area(), 200 * 50, 0.01f);
  EXPECT_EQ(img->preferredWidth(), 400.f);
  EXPECT_EQ(img->preferredHeight(), 100.f);
}

TEST_F(ImageMeshTest, GradientColoursFromBottomToTop) {
  Image* img = MakeImage();
  auto* grad = img->gameObject()->AddComponent<eng::VertexGradient>();
  grad->topColor = {1, 0, 0, 1};
  grad->bottomColor = {0, 0, 1, 1};
  eng::UiMesh m = Mesh(*img);
  ASSERT_EQ(m.vertices.size(), 4u);
  for (const auto& v : m.vertices) {
    if (v.position.y > 0) {
      EXPECT_EQ(v.color, grad->topColor);
    } else {
      EXPECT_EQ(v.color, grad->bottomColor);
    }
  }
  // A filled bar: the gradient spans the shown part only.
  img->type = Image::Type::Filled;
  // Half of a vertical fill from the bottom leaves y -50..0. The shown part's top vertices, at y
  // 0, must have the full top colour and not a blend halfway; -25 merely separates the two rows.
  img->fillMethod = Image::FillMethod::Vertical;
  img->set_fillAmount(0.5f);
  m = Mesh(*img);
  for (const auto& v : m.vertices) EXPECT_EQ(v.color, v.position.y > -25 ? grad->topColor : grad->bottomColor);
  grad->direction = eng::VertexGradient::Direction::Horizontal;
  grad->leftColor = {0, 1, 0, 1};
  grad->rightColor = {1, 1, 1, 1};
  img->type = Image::Type::Simple;
  m = Mesh(*img);
  for (const auto& v : m.vertices) EXPECT_EQ(v.color, v.position.x < 0 ? grad->leftColor : grad->rightColor);
}

TEST_F(ImageMeshTest, MirrorBuildsTheWholeFromAPart) {
  Image* img = MakeImage({200, 100});  // x -100..100, y -50..50
  auto* mirror = img->gameObject()->AddComponent<eng::MirrorEffect>();
  struct Case {
    eng::MirrorEffect::Type type;
    size_t quads;
  } cases[] = {{eng::MirrorEffect::Type::Horizontal, 2}, {eng::MirrorEffect::Type::Vertical, 2}, {eng::MirrorEffect::Type::Quarter, 4}};
  for (const Case& c : cases) {
    mirror->mirrorType = c.type;
    eng::UiMesh m = Mesh(*img);
    // Each quad has its own four vertices, so the horizontal case gives 8 and the quarter case 16.
    EXPECT_EQ(m.vertices.size(), c.quads * 4);
    EXPECT_NEAR(m.Area(), 200 * 100, 0.01f) << "the copies fill the rectangle without overlap";
  }
  // Horizontal: the picture's left edge (u = 0) shows at both outer edges.
  mirror->mirrorType = eng::MirrorEffect::Type::Horizontal;
  eng::UiMesh m = Mesh(*img);
  // The whole picture is squeezed into the left half, u running 0..1 over x -100..0, and the copy
  // runs back from 1 to 0 over x 0..100. Both halves therefore meet at u = 1.
  for (const auto& v : m.vertices) {
    if (std::fabs(v.position.x) == 100) {
      EXPECT_EQ(v.uv.x, 0.f);
    }
    if (v.position.x == 0) {
      EXPECT_EQ(v.uv.x, 1.f);
    }
  }
}

TEST_F(ImageMeshTest, FlipTurnsTheMeshOverThroughTheCentre) {
  Image* img = MakeImage({200, 100});
  img->rectTransform()->set_pivot({0, 0});  // rect x 0..200, y 0..100
  img->type = Image::Type::Filled;
  img->fillMethod = Image::FillMethod::Horizontal;
  img->set_fillAmount(0.25f);  // x 0..50
  auto* flip = img->gameObject()->AddComponent<eng::FlipEffect>();
  flip->flipType = eng::FlipEffect::Type::Horizontal;
  eng::UiMesh m = Mesh(*img);
  // Flipping about the centre at x 100 sends x to 200 - x, so 0..50 becomes 150..200. The corner
  // pivot matters here: a flip about the local origin would give -50..0 instead.
  for (const auto& v : m.vertices) EXPECT_GE(v.position.x, 150.f) << "now on the right";
}

TEST_F(ImageMeshTest, OutlineAddsShiftedCopiesBehindTheImage) {
  Image* img = MakeImage();
  auto* outline = img->gameObject()->AddComponent<eng::Outline>();
  outline->effectColor = {0, 0, 0, 0.5f};
  outline->effectDistance = {2, -2};
  eng::UiMesh m = Mesh(*img);
  // Four shifted copies of 4 vertices each come first, at 0..15, and the untouched image follows
  // at 16..19.
  ASSERT_EQ(m.vertices.size(), 20u);
  EXPECT_EQ(m.vertices[0].color.a, 0.5f);
  EXPECT_EQ(m.vertices[16].color, eng::Color::White()) << "the image itself comes last, on top";
}

}  // namespace
