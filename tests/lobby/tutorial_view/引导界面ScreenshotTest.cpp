/*
 * Renders the tutorial overlay and the feature announcement offscreen and judges the picture by
 * brightness and colour at chosen points, not against a stored image. The fixture sets up the
 * renderer, the text tables and a battle; each test opens a window, steps frames until it has
 * settled, saves a screenshot and then reads pixels. Points come from the elements' own screen
 * rectangles, so a moved element is still found, while the small offsets depend on its inner
 * layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/misc_tables/引导配置.h"
#include "core/window_manager/Window管理器.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"
#include "lobby/feature_unlock/新功能解锁界面.h"
#include "lobby/lobby层.h"
#include "lobby/tutorial_view/引导界面.h"
#include "tests/battle_ui/support/BattleUiTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/翻译检查.h"

// Headless pictures of the tutorial overlay over a battle and of the
// new-system announcement, checked by the pixels inside the elements'
// rectangles.
namespace {

class 引导界面ScreenshotTest : public test::BattleUiTest {
 protected:
  // The base set-up comes first because the context it leaves behind supplies the render system.
  // The battle is asked for last and must exist, since the dimming checks need something bright
  // behind the overlay.
  void SetUp() override {
    BattleUiTest::SetUp();
    ctx().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
    ZanvLocalization::本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
    lobby层::安装();
    ASSERT_NE(Battle(), nullptr);
  }
  // Screen points count y from the bottom and the picture's rows from the top, hence the flip:
  // with a height of 1280, y 1000 reads row 280.
  eng::Color At(eng::Vec2 screen) {
    return ctx().Service<eng::RenderSystem>().ReadPixel(static_cast<int>(screen.x),
                                                         static_cast<int>(eng::Screen::height() - screen.y));
  }
  eng::Color At(eng::GameObject* g, eng::Vec2 offset = {}) {
    // Layout is brought up to date first, or the centre could come from an old rectangle.
    eng::Canvas::ForceUpdateCanvases();
    return At(eng::UiQuery::ScreenCenterOf(g) + offset);
  }
  // How many sampled pixels inside the element's rectangle are ink on a
  // pale panel.
  int DarkPixels(eng::GameObject* g) {
    eng::Canvas::ForceUpdateCanvases();
    const eng::Rect r = eng::UiQuery::ScreenRectOf(g);
    int n = 0;
    // Every second pixel in both directions is enough to find text: a 100 x 40 rectangle gives 50
    // x 20 = 1000 samples.
    for (float x = r.x; x < r.x + r.width; x += 2)
      for (float y = r.y; y < r.y + r.height; y += 2) {
        const eng::Color c = At(eng::Vec2{x, y});
        n += Light(c) < 0.55f;
      }
    return n;
  }
  static float Light(eng::Color c) { return (c.r + c.g + c.b) / 3; }
  void Save(const std::string& name) {
    ASSERT_TRUE(ctx().Service<eng::RenderSystem>().SaveScreenshot(std::filesystem::path(DRAGON_TEST_BINARY_DIR) / name));
  }
};

TEST_F(引导界面ScreenshotTest, TheSystemDialogueOverTheDimmedBattleThenTheGuardsOverTheUpperMask) {
  // Taken before any dialogue opens; it is the undimmed reference for the whole test.
  const eng::Color before = At(eng::Vec2{360, 1000});
  引导配置::Instance()->设置对话("步骤二", 0, 0);
  Frames(5);
  auto* w = M1::Window管理器::Instance()->getWindow<引导界面>("引导界面");
  ASSERT_NE(w, nullptr);
  Save("tutorial_system_dialogue.png");
  const eng::Color box = At(w->系统对话框.Get(w), {0, -70});
  EXPECT_GT(Light(box), 0.8f) << "the pale system box";
  EXPECT_GT(DarkPixels(w->系统对话文本.Get(w)->gameObject()), 50) << "its dark text";
  // At most half the old brightness, with 0.02 of slack so that a nearly black spot can still
  // pass: 0.6 before allows less than 0.32 now.
  EXPECT_LT(Light(At(eng::Vec2{360, 1000})), Light(before) * 0.5f + 0.02f) << "the battle dimmed above";
  EXPECT_LT(Light(At(eng::Vec2{100, 60})), 0.3f) << "and below";

  引导配置::Instance()->设置对话("步骤三", 3, 0);
  Frames(5);
  Save("tutorial_guard_dialogue.png");
  EXPECT_GT(Light(At(w->保安对话框.Get(w), {0, -70})), 0.8f) << "the pale guard box";
  // The offset leaves the text and lands on the portrait; orange shows as red well above blue.
  const eng::Color head = At(w->保安对话框.Get(w), {250, 10});
  EXPECT_GT(head.r, head.b + 0.2f) << "the guard's orange portrait on the right";
  EXPECT_LT(Light(At(eng::Vec2{360, 1000})), Light(before) * 0.5f + 0.02f) << "the upper half stays dim";

  // The rescue: no mask, the gold flying-sword button.
  引导配置::Instance()->设置对话("轩辕剑", 2, 0);
  Frames(5);
  Save("tutorial_sword_dialogue.png");
  const eng::Color sword = At(w->使用轩辕剑按钮.Get(w), {-100, 30});
  EXPECT_GT(sword.r, 0.8f);
  EXPECT_LT(sword.b, 0.35f) << "the gold button";
  EXPECT_GT(DarkPixels(w->使用轩辕剑按钮.Get(w)->FindChild("文字")), 20) << "its caption";
  EXPECT_NEAR(Light(At(eng::Vec2{360, 1000})), Light(before), 0.02f) << "the battle undimmed";
}

TEST_F(引导界面ScreenshotTest, TheNewSystemAnnouncement) {
  auto* w = M1::Window管理器::Instance()->OpenWindow<新功能解锁界面>();
  ASSERT_NE(w, nullptr);
  w->设置功能解锁数据(新功能解锁界面::功能列表::解锁角色系统);
  Frames(60);
  Save("feature_unlock.png");
  const eng::Color icon = At(w->功能图标.Get(w)->gameObject());
  EXPECT_GT(icon.b, icon.r + 0.2f) << "the blue character-system icon";
  EXPECT_GT(DarkPixels(w->新功能文本.Get(w)->gameObject()), 20) << "the name is written";
  EXPECT_GT(DarkPixels(w->新功能说明文本.Get(w)->gameObject()), 20) << "and the unlock line";
}

}  // namespace
