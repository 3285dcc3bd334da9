/*
 * Renders a localised label and a title picture offscreen, once in Chinese and once in English,
 * and measures the label's white pixels in the saved pictures. Shot draws a frame, writes it to a
 * file and loads that file again; TextBox then scans the band around the label. The comparison
 * rests on widths and not on exact pixels, so it shows that text was drawn and that it changed
 * with the language.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/localization/本地化组件txt.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/ui/support/UiKitTest.h"
#include "ui/localization/本地化管理器.h"
#include "ui/localization/本地化组件Image.h"
#include "ui/localization/翻译检查.h"

namespace {

using ZanvLocalization::本地化管理器;

// A label and a title picture of the shipped tables, drawn in two
// languages into offscreen pictures of the game's size.
class 本地化截图Test : public test::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // Labels translate through the framework's seam, as the game installs it.
    ui层::安装();
  }
  struct Box {
    // The value -1 means that no text pixel has been found, which gives a width of 0. The edges
    // are inclusive, hence the + 1: from 10 to 12 is 3 pixels.
    int left = -1, right = -1, top = -1, bottom = -1;
    int width() const { return left < 0 ? 0 : right - left + 1; }
  };

  // The box of the white text pixels inside the label's band.
  static Box TextBox(SDL_Surface* png) {
    Box b;
    // The label is 120 high and centred in 1280, so it covers rows 580 to 700. The band adds 20 on
    // either side and stays clear of the title picture.
    for (int y = 560; y < 720; ++y)
      for (int x = 0; x < png->w; ++x) {
        test::Px p = test::SurfacePixel(png, x, y);
        // Asks for all three channels to be bright, which leaves out the dark background and the
        // dimmer edges of the glyphs.
        if (p.r < 200 || p.g < 200 || p.b < 200) continue;
        if (b.left < 0 || x < b.left) b.left = x;
        b.right = std::max(b.right, x);
        // Rows are scanned downwards, so the first hit is the top and the latest one the bottom.
        // Columns start afresh in each row and need a real minimum and maximum.
        if (b.top < 0) b.top = y;
        b.bottom = y;
      }
    return b;
  }

  // The caller owns the returned surface and has to free it. It is null when the picture cannot be
  // loaded, so callers check it before measuring.
  SDL_Surface* Shot(const std::string& name) {
    eng::RenderSystem& rs = eng::Context::Current().Service<eng::RenderSystem>();
    rs.RenderFrame();
    const std::filesystem::path file = std::filesystem::path(DRAGON_TEST_BINARY_DIR) / name;
    EXPECT_TRUE(rs.SaveScreenshot(file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    EXPECT_NE(png, nullptr) << IMG_GetError();
    return png;
  }
};

TEST_F(本地化截图Test, ALocalisedLabelIsDrawnInEachLanguage) {
  eng::Context::Current().Service<eng::RenderSystem>().UseOffscreen({720, 1280});
  本地化管理器::放置(ZanvLocalization::文本清单::文本表文件, ZanvLocalization::文本清单::图片表文件);
  本地化管理器::设置当前语言("中文");

  eng::RectTransform* back = Element({0, 0}, {720, 1280});
  back->gameObject()->AddComponent<eng::Image>()->set_color(eng::Color::FromBytes(40, 40, 60));
  eng::RectTransform* labelRect = Element({0, 0}, {680, 120});
  auto* text = labelRect->gameObject()->AddComponent<eng::Text>();
  text->fontSize = 64;
  text->alignment = eng::TextAlign::MiddleCenter;
  auto* label = labelRect->gameObject()->AddComponent<ZanvLocalization::本地化组件txt>();
  label->Set词条ID("开始游戏");
  // Renders the label in the current language now; after the switch to English below it is not
  // asked again.
  label->刷新();
  eng::RectTransform* titleRect = Element({0, 300}, {360, 120});
  titleRect->gameObject()->AddComponent<eng::Image>();
  titleRect->gameObject()->AddComponent<本地化组件Image>()->词条ID = "游戏标题";
  Frames(2);

  SDL_Surface* zh = Shot("localised_label_zh.png");
  ASSERT_TRUE(zh);
  const Box zhBox = TextBox(zh);
  本地化管理器::设置当前语言("英文");
  Frames(1);
  EXPECT_EQ(label->显示文本(), "Start Game");
  SDL_Surface* en = Shot("localised_label_en.png");
  ASSERT_TRUE(en);
  const Box enBox = TextBox(en);

  // Four CJK glyphs of 64 px against ten Latin letters and a space.
  EXPECT_NEAR(zhBox.width(), 4 * 64, 24) << "the Chinese label is drawn";
  EXPECT_GT(enBox.width(), zhBox.width() + 40) << "the English label is drawn, wider";
  EXPECT_GT(zhBox.bottom - zhBox.top, 40);
  EXPECT_GT(enBox.bottom - enBox.top, 30);
  SDL_FreeSurface(zh);
  SDL_FreeSurface(en);
}

}  // namespace
