#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/战场坐标.h"
#include "battle/战场管理.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/battle/support/BattleTest.h"
#include "tests/battle/support/HudStandIn.h"
#include "tests/battle/support/TrainBuild.h"

namespace {

using test::CarRow;

// Battles drawn offscreen, their pictures read back by pixel.
class BattleLookTest : public test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
    hud = eng::Seam<战场Ui接口>::Install(std::make_unique<test::HudStandIn>());
  }
  // The picture's pixel at the centre of an object, in the screen's pixels
  // (top left first).
  static eng::Color PixelAt(const eng::GameObject* g) {
    eng::Canvas* c = eng::Canvas::Of(g);
    const eng::Vec2 s = c ? c->WorldToScreenPoint(g->transform().position()) : g->transform().position();
    // Screen points count y from the bottom while the picture counts rows from the top, so y 300
    // is read at row 980. The 1280 has to match the height given to UseOffscreen.
    return eng::Context::Current().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(s.x), 1280 - static_cast<int>(s.y));
  }
  static void Shot(const std::string& name) {
    eng::Context::Current().Service<eng::RenderSystem>().SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / name);
  }
  eng::Seam<战场Ui接口>::Registration hud;
};

TEST_F(BattleLookTest, TheCompanionStandsBesideTheRoadOfItsLevelsSkinnedForTheLevel) {
  战场管理* b = Battle();
  b->开始战场(1020).Forget();
  Frames(2);
  AssetBundle隐藏动效慢慢加载* figure = b->小师妹.Get(b);
  ASSERT_NE(figure, nullptr);
  ASSERT_TRUE(figure->gameObject()->activeInHierarchy()) << "the second chapter's road has a place for it";
  // At the place its path set marks, with the level's skin on the place.
  ASSERT_FALSE(b->all龙头.empty());
  龙路径集合* set = b->all龙头.front()->路径详情Obj.Get();
  ASSERT_NE(set, nullptr);
  eng::GameObject* spot = set->gameObject()->FindChild("环境/小师妹");
  ASSERT_NE(spot, nullptr);
  // The spot only lends its position and skin name. It stays inactive itself, so what is drawn
  // there is the figure.
  EXPECT_FALSE(spot->activeSelf());
  EXPECT_NEAR(figure->transform().position().x, spot->transform().position().x, 0.01f);
  EXPECT_NEAR(figure->transform().position().y, spot->transform().position().y, 0.01f);
  EXPECT_EQ(spot->GetComponent<eng::SkeletonGraphic>()->initialSkinName, "2") << "companion 1 of level 20";
  const eng::Vec2 at = 战场坐标::位置(figure->gameObject());
  EXPECT_NEAR(at.x, -290, 1) << "beside the lower end of the road";
  EXPECT_NEAR(at.y, -300, 1);
  // Drawn: its pink placeholder, a little above its centre (clear of the label).
  Shot("battle_companion.png");
  eng::GameObject* probe = eng::GameObject::Create("探针", figure->gameObject());
  probe->transform().set_localPosition({0, 52});
  const eng::Color px = PixelAt(probe);
  // Loose bounds for pink: strong red, a fair amount of blue and less green, so small changes of
  // shade still pass.
  EXPECT_GT(px.r, 0.9f);
  EXPECT_LT(px.g, 0.7f);
  EXPECT_GT(px.b, 0.6f);
  // A level whose road has no place for it: hidden.
  b->开始战场(1010).Forget();
  Frames(2);
  EXPECT_FALSE(figure->gameObject()->activeSelf());
}

TEST_F(BattleLookTest, ATrainsMaterialTintsAndGlowsItsSegments) {
  战场管理* b = Battle();
  龙头* h = test::LaidOutHead(b, {CarRow(100), CarRow(100)}, 4, 2, Line(500));
  Frames(2);
  小怪列车* seg = nullptr;
  // There is no break, so seg ends as the last segment that has a 车厢归属, a picture and an active
  // node. Segments without these give no body to sample.
  for (小怪列车* s : h->all列车s)
    if (s->车厢归属 && s->动画形象.Get(s) && s->gameObject()->activeInHierarchy()) seg = s;
  ASSERT_NE(seg, nullptr);
  eng::GameObject* body = seg->动画形象.Get(seg)->gameObject();
  // Read before any material is set: the tint and the return to the plain look are both measured
  // against it.
  const eng::Color plain = PixelAt(body);
  auto red = eng::Material::Create("测试红");
  red->set_color({1, 0, 0, 1});
  auto blue = eng::Material::Create("测试发光");
  blue->SetFloat("_Glow", 1);
  blue->SetColor("_GlowColor", {0, 0, 1, 1});
  for (小怪列车* s : h->all列车s) s->Set材质球(red);
  Frames(1);
  EXPECT_EQ(seg->动画形象.Get(seg)->material(), red);
  const eng::Color tinted = PixelAt(body);
  Shot("battle_material_tint.png");
  EXPECT_NEAR(tinted.g, 0, 0.05f) << "the red tint keeps only red";
  EXPECT_NEAR(tinted.b, 0, 0.05f);
  // The tint multiplies the channels: a plain (0.8, 0.6, 0.4) under (1, 0, 0) becomes (0.8, 0, 0),
  // so red must stay as it was.
  EXPECT_NEAR(tinted.r, plain.r, 0.05f);
  for (小怪列车* s : h->all列车s) s->Set材质球(blue);
  Frames(1);
  const eng::Color glowing = PixelAt(body);
  Shot("battle_material_glow.png");
  EXPECT_GT(glowing.b, 0.6f) << "the full glow turns the body to its colour";
  EXPECT_LT(glowing.r, 0.1f);
  EXPECT_LT(glowing.g, 0.1f);
  // No material: the plain look again.
  for (小怪列车* s : h->all列车s) s->Set材质球(nullptr);
  Frames(1);
  EXPECT_NEAR(PixelAt(body).g, plain.g, 0.05f);
}

}  // namespace
