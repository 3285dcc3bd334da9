/*
 * Renders three battle windows to an offscreen 720 by 1280 target and judges them by single
 * pixels. The fixture starts level 1010 and waits for a dragon head; a test then opens its window,
 * runs frames until the picture is ready, saves it and samples points. RectOf gives an element's
 * screen rectangle, Pixel reads a point of it, and Near compares the result with a Hex colour. The
 * saved pictures are for looking at and are not compared with anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "battle_ui/chaos_affix/混沌词条选择界面.h"
#include "battle_ui/chaos_affix/永久云霄飞剑.h"
#include "battle_ui/slot_machine/老虎机变化界面.h"
#include "config/neighbours/战斗界面接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

// Headless pictures of the chaos choice, the slot machine at its stop and
// the top-affix offer, checked by the pixels inside the elements' rectangles.
namespace {

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xE8B030 becomes 232, 176 and 48 over
// 255, about 0.91, 0.69 and 0.19.
eng::Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.f, static_cast<float>((rgb >> 8) & 0xFF) / 255.f,
          static_cast<float>(rgb & 0xFF) / 255.f, 1.f};
}

// Each channel may differ by less than 0.12, about 30 steps of 255. Alpha is not looked at.
bool Near(eng::Color a, eng::Color b, float tolerance = 0.12f) {
  return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

class ChaosScreenshotTest : public test::BattleUiTest {
 protected:
  void SetUp() override {
    BattleUiTest::SetUp();
    // The target is chosen before the battle opens, so its windows are laid out for this size.
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    b = Battle();
    ASSERT_NE(b, nullptr);
    b->开始战场(1010).Forget();
    for (int i = 0; i < 600 && b->all龙头.empty(); ++i) Frames(1);
    ASSERT_FALSE(b->all龙头.empty());
  }
  eng::Rect RectOf(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    return eng::UiQuery::ScreenRectOf(g);
  }
  // The pixel at a point of the screen, y up.
  eng::Color Pixel(float x, float y) {
    // Rectangles count y from the bottom and ReadPixel counts rows from the top: at a height of
    // 1280, y = 1000 reads row 280.
    return ctx().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(x), static_cast<int>(eng::Screen::height() - y));
  }
  eng::Color At(eng::GameObject* g) {
    const eng::Rect r = RectOf(g);
    return Pixel(r.x + r.width / 2, r.y + r.height / 2);
  }
  void Save(const std::string& name) {
    // A failed assertion leaves this helper alone; the calling test is marked as failed but goes
    // on to its pixel checks.
    ASSERT_TRUE(ctx().Service<eng::RenderSystem>().SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / name));
  }
  战场管理* b = nullptr;
};

TEST_F(ChaosScreenshotTest, TheChaosChoiceShowsThreeCardsFramedByTheirQuality) {
  const std::map<std::string, unsigned> frames = {
      {"绿色", 0x4CAF50}, {"蓝色", 0x3F7FE0}, {"紫色", 0x9B4FD0}, {"金色", 0xE8B030}, {"红色", 0xE04040}};
  b->主角.Get(b)->加武器(5000, nullptr);
  b->Show词条面板(宝箱类型::混沌宝箱);
  auto* w = M1::Window管理器::Instance()->getWindow<混沌词条选择界面>("混沌词条选择界面");
  ASSERT_NE(w, nullptr);
  Frames(45);
  Save("chaos_choice.png");
  ASSERT_EQ(w->显示词条Pool.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    eng::GameObject* card = w->显示词条Pool[i].Get();
    const std::string quality(cfg::EnumName(w->随机3[i]->品质));
    SCOPED_TRACE(quality);
    const eng::Rect r = RectOf(card);
    EXPECT_GT(r.width, 500) << "a card spans the window";
    // The frame's colour just inside the card's left edge, the dark panel inside.
    EXPECT_TRUE(Near(Pixel(r.x + 3, r.y + r.height / 2), Hex(frames.at(quality))));
    // Sampled 12 pixels above the card's lower edge and three quarters across. The three channels
    // together must stay below 0.8, while the icon below must exceed 1.2, so one colour cannot
    // pass as both.
    const eng::Color inner = Pixel(r.x + r.width * 0.75f, r.y + 12);
    EXPECT_LT(inner.r + inner.g + inner.b, 0.8f) << "the dark panel";
    // The pair's icon is drawn (a placeholder with its own colour, not the panel's).
    const eng::Rect ir = RectOf(card->FindChild("图标"));
    const eng::Color icon = Pixel(ir.x + ir.width / 2, ir.y + ir.height * 0.85f);
    EXPECT_GT(icon.r + icon.g + icon.b, 1.2f) << "above the icon's label";
  }
  // Three cards one under another.
  EXPECT_GT(RectOf(w->显示词条Pool[0].Get()).y, RectOf(w->显示词条Pool[1].Get()).y);
  EXPECT_GT(RectOf(w->显示词条Pool[1].Get()).y, RectOf(w->显示词条Pool[2].Get()).y);
}

TEST_F(ChaosScreenshotTest, TheSlotMachineAtItsStopShowsTheRolledElementInItsFrame) {
  const std::map<属性, unsigned> colours = {
      {属性::木, 0x3F9F48}, {属性::土, 0xB07A3A}, {属性::水, 0x3A7AD0}, {属性::火, 0xD0402A}, {属性::金, 0xE8C040}};
  eng::Seam<战斗界面接口>::Get().打开老虎机变化界面();
  auto* w = M1::Window管理器::Instance()->getWindow<老虎机变化界面>("老虎机变化界面");
  ASSERT_NE(w, nullptr);
  // The roll ends after a number of frames not fixed here, so the loop watches the state, with 600
  // frames as its limit.
  for (int i = 0; i < 600 && w->老虎机状态 == 0; ++i) Frames(1);
  ASSERT_EQ(w->老虎机状态, 1);
  Frames(2);
  Save("slot_machine_stop.png");
  // The centre of the window shows the rolled element's cell.
  eng::GameObject* centre = w->最近.Get(w);
  const eng::Rect c = RectOf(centre);
  const eng::Color mid = Pixel(c.x + c.width / 2 + 40, c.y + c.height / 2 + 30);
  // The result is random, so the expected colour is looked up by what the machine rolled.
  EXPECT_TRUE(Near(mid, Hex(colours.at(w->结果)))) << "the rolled element " << cfg::EnumName(w->结果);
  // The gold frame of the stop around it.
  eng::GameObject* glow = w->确认光效.Get(w);
  ASSERT_TRUE(glow->activeSelf());
  EXPECT_TRUE(Near(At(glow->FindChild("上")), Hex(0xFFE060)));
  EXPECT_TRUE(Near(At(glow->FindChild("左")), Hex(0xFFE060)));
}

TEST_F(ChaosScreenshotTest, TheTopAffixOfferShowsTheSwordsGoldCard) {
  auto* w = M1::Window管理器::Instance()->OpenWindow<永久云霄飞剑>();
  ASSERT_NE(w, nullptr);
  w->SetUp();
  Frames(45);
  Save("top_affix.png");
  eng::GameObject* card = w->顶级词条.Get(w);
  const eng::Rect r = RectOf(card);
  // Three pixels inside the left edge lies the frame, the same spot as on the chaos cards; the
  // colour is the one listed there for 金色.
  EXPECT_TRUE(Near(Pixel(r.x + 3, r.y + r.height / 2), Hex(0xE8B030))) << "the gold frame";
  const eng::Color ad = At(card->FindChild("广告"));
  EXPECT_TRUE(Near(ad, Hex(0x5DBB4A))) << "the green ad button";
}

}  // namespace
