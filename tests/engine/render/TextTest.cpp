/*
 * Checks text from its measured size through its layout to the pixels drawn. The FontsTest cases
 * need no screen: they compare MeasureText with the lines and runs that LayoutText makes. The
 * TextDrawTest cases submit a text through TextDrawable or a TextMesh, run a frame, then count
 * screen pixels by colour or look into the draw list. Their screen is 240×120, and the pixel loops
 * have those numbers written in, so the two must change together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Fonts;

TEST(FontsTest, FindsTheCjkFont) {
  ASSERT_TRUE(Fonts::Available()) << "install fonts-wqy-microhei";
  EXPECT_FALSE(Fonts::FontPath().empty());
}

TEST(FontsTest, MeasureTextSanity) {
  const float size = 24;
  const float line = Fonts::LineHeight(size);
  ASSERT_GT(line, size * 0.8f);

  eng::Vec2 shortText = Fonts::MeasureText("屠龙", size);
  eng::Vec2 longText = Fonts::MeasureText("屠龙勇士出发了", size);
  EXPECT_GT(shortText.x, 0);
  // Seven characters against two: 3.5 times the width if they are equally wide, so 2.5 leaves room
  // for uneven ones.
  EXPECT_GT(longText.x, shortText.x * 2.5f);
  EXPECT_FLOAT_EQ(shortText.y, line);
  // Twice the font size should about double the width; 1.8 leaves room for rounding.
  EXPECT_GT(Fonts::MeasureText("屠龙", 48).x, shortText.x * 1.8f) << "bigger font, wider text";

  // Tags take no space, whatever their spelling.
  EXPECT_EQ(Fonts::MeasureText("<Color=#86DC52>通关关卡</Color>或在", size), Fonts::MeasureText("通关关卡或在", size));
  EXPECT_EQ(Fonts::MeasureText("<color=\"#E7B05A\">+{0}%</color>", size), Fonts::MeasureText("+{0}%", size));

  EXPECT_EQ(Fonts::MeasureText("", size), eng::Vec2(0, 0));
  EXPECT_FLOAT_EQ(Fonts::MeasureText("a\nb", size).y, 2 * line);
  EXPECT_FLOAT_EQ(Fonts::MeasureText("a\n", size).y, 2 * line) << "a closing line break leaves an empty line";
}

TEST(FontsTest, WrappingBreaksIntoMoreLinesWithinTheWidth) {
  const float size = 24;
  const float line = Fonts::LineHeight(size);
  const std::string cjk = "屠龙勇士踏上征途击败恶龙夺回宝藏";
  const std::string latin = "the quick brown fox jumps over the lazy dog";
  for (const std::string& text : {cjk, latin}) {
    SCOPED_TRACE(text);
    eng::Vec2 one = Fonts::MeasureText(text, size);
    // A third of the one-line width. Two lines of that width hold at most two thirds of the text,
    // so at least three are needed.
    float wrap = one.x / 3.f;
    eng::Vec2 wrapped = Fonts::MeasureText(text, size, wrap);
    EXPECT_GE(wrapped.y, 3 * line);
    EXPECT_LE(wrapped.x, wrap + 0.5f);
    EXPECT_FLOAT_EQ(Fonts::MeasureText(text, size, one.x + 10).y, line) << "fits on one line";
  }
  // Latin text breaks at spaces: no line starts or ends inside a word.
  eng::TextLayout l = eng::LayoutText(latin, size, Fonts::MeasureText("the quick brown", size).x + 1);
  ASSERT_GE(l.lines.size(), 3u);
  // The space at the break stays at the end of the first line instead of opening the next,
  // although the box has barely a pixel to spare after "brown".
  EXPECT_EQ(l.lines[0].runs[0].text, "the quick brown ");
  EXPECT_EQ(l.lines[1].runs[0].text.substr(0, 3), "fox");
  // A word wider than the box is split rather than overflowing.
  eng::Vec2 word = Fonts::MeasureText("abcdefghijklmnop", size, 40);
  EXPECT_LE(word.x, 40.5f);
  EXPECT_GT(word.y, line);
}

// Plain text is measured without laying it out: the size must be the
// layout's to the bit, wrapped or not, whatever spaces, breaks, tabs and
// malformed bytes it holds.
TEST(FontsTest, PlainTextMeasuresAsItsLayout) {
  // One literal is split before its b because a hex escape swallows the hex digits that follow,
  // and b is one. That text ends in 0xe4, which opens a three-byte UTF-8 sequence that is not
  // there.
  const char* texts[] = {"1.23", "12345678", "K", "  屠龙 ", "the quick brown fox jumps over the lazy dog",
                         "屠龙勇士踏上征途击败恶龙夺回宝藏", "a\tb\r\nc\n", "\n\n", "a\xff\xfe" "b\xe4",
                         "abcdefghijklmnop", "word    spaces   ", "a>b"};
  // 0 leaves the text unwrapped; 1 is narrower than a character, so it forces breaks inside words.
  const float wraps[] = {0.f, 1.f, 40.f, 97.5f, 200.f};
  for (float size : {24.f, 34.f}) {
    for (const char* text : texts) {
      for (float wrap : wraps) {
        eng::TextLayout l = eng::LayoutText(text, size, wrap);
        eng::Vec2 m = Fonts::MeasureText(text, size, wrap);
        // MeasureText rounds the width up to whole pixels, so the layout's width is rounded the
        // same way first. A tiny difference in the sum can still show: 40 stays 40, but 40.00001
        // becomes 41.
        EXPECT_EQ(m.x, std::ceil(l.width)) << text << " " << size << " " << wrap;
        EXPECT_EQ(m.y, l.height) << text << " " << size << " " << wrap;
      }
    }
  }
}

TEST(FontsTest, LayoutKeepsColouredRunsInOrder) {
  eng::TextLayout l = eng::LayoutText("红<color=#FF0000>色</color>字", 24);
  ASSERT_EQ(l.lines.size(), 1u);
  ASSERT_EQ(l.lines[0].runs.size(), 3u);
  EXPECT_FALSE(l.lines[0].runs[0].hasColor);
  EXPECT_TRUE(l.lines[0].runs[1].hasColor);
  EXPECT_EQ(l.lines[0].runs[1].text, "色");
  // A run's x counts from the start of its line, so it equals the widths of the runs before it
  // added up. A gap or overlap between colours would show here.
  EXPECT_FLOAT_EQ(l.lines[0].runs[1].x, l.lines[0].runs[0].width);
  EXPECT_FLOAT_EQ(l.lines[0].runs[2].x, l.lines[0].runs[0].width + l.lines[0].runs[1].width);
  // Malformed UTF-8 from outside never stalls the layout.
  EXPECT_EQ(eng::LayoutText(std::string("a\xff\xfe" "b\xe4"), 24).lines.size(), 1u);
}

class TextDrawTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A skip here leaves SetUp at once and keeps the test body from running, so the drawing tests
    // can take a font for granted.
    if (!Fonts::Available()) GTEST_SKIP() << "no CJK font";
    rs().UseOffscreen({240, 120});
    rs().set_clearColor(eng::Color::Black());
  }
  static eng::RenderSystem& rs() { return ctx().Service<eng::RenderSystem>(); }
};

// Submits its text as it stands whenever it is collected, so a test edits the field and runs
// another frame to see the change.
class TextDrawable : public eng::Drawable {
  ENG_COMPONENT(TextDrawable)
 public:
  eng::DrawText text;
  void CollectDraw(eng::DrawList& out, const eng::Camera*) override { out.Add(text); }
};

// Counts pixels of the screen inside a column range by their main colour.
struct Census {
  int red = 0, blue = 0, white = 0;
};
// The range is half open: x0 is counted and x1 is not, so 0 to 120 and 120 to 240 split the screen
// without counting a column twice.
Census Count(eng::RenderSystem& rs, int x0, int x1) {
  Census c;
  for (int y = 0; y < 120; ++y)
    for (int x = x0; x < x1; ++x) {
      test::Px p = test::Bytes(rs.ReadPixel(x, y));
      // The thresholds leave a gap, so the blended rim of a glyph, say red 100 on black, is not
      // counted. No pixel can meet two of the three tests.
      if (p.r > 150 && p.g < 80 && p.b < 80) ++c.red;
      if (p.b > 150 && p.r < 80 && p.g < 80) ++c.blue;
      if (p.r > 150 && p.g > 150 && p.b > 150) ++c.white;
    }
  return c;
}

TEST_F(TextDrawTest, ColourRunsAreDrawnInTheirColours) {
  auto* t = eng::GameObject::Create("t")->AddComponent<TextDrawable>();
  t->text.text = "<color=#FF0000>红红</color><Color=\"#0000FF\">蓝蓝</Color>";
  t->text.fontSize = 50;
  t->text.boxTopLeft = {0, 0};
  t->text.boxSize = {240, 120};
  t->text.align = eng::TextAlign::MiddleCenter;
  Frames(1);
  // Four characters of one width, centred in the box, put the change of colour at column 120, so
  // each half should hold a single colour.
  Census left = Count(rs(), 0, 120), right = Count(rs(), 120, 240);
  EXPECT_GT(left.red, 100);
  EXPECT_EQ(left.blue, 0);
  EXPECT_GT(right.blue, 100);
  EXPECT_EQ(right.red, 0);
  // A change of colour inside a text must not cost a draw call of its own.
  EXPECT_EQ(rs().lastFrameStats().drawCalls, 1);
}

TEST_F(TextDrawTest, AlignmentPlacesTheTextInItsBox) {
  auto* t = eng::GameObject::Create("t")->AddComponent<TextDrawable>();
  t->text.text = "字";
  t->text.fontSize = 30;
  t->text.color = eng::Color::White();
  t->text.boxTopLeft = {0, 0};
  t->text.boxSize = {240, 120};
  struct Case {
    eng::TextAlign align;
    int x0, x1;  // where the glyph must be, and nowhere else
  } cases[] = {{eng::TextAlign::UpperLeft, 0, 60}, {eng::TextAlign::MiddleCenter, 90, 150},
               {eng::TextAlign::LowerRight, 180, 240}};
  for (const Case& c : cases) {
    t->text.align = c.align;
    Frames(1);
    SCOPED_TRACE(static_cast<int>(c.align));
    EXPECT_GT(Count(rs(), c.x0, c.x1).white, 20);
    // The two counts agree only when no white pixel lies outside the expected columns.
    EXPECT_EQ(Count(rs(), 0, 240).white, Count(rs(), c.x0, c.x1).white);
  }
}

TEST_F(TextDrawTest, BoxWidthWrapsUnlessWrappingIsOff) {
  auto* t = eng::GameObject::Create("t")->AddComponent<TextDrawable>();
  t->text.text = "一二三四五六";
  t->text.fontSize = 20;
  t->text.color = eng::Color::White();
  t->text.boxTopLeft = {100, 0};
  t->text.boxSize = {40, 120};
  t->text.align = eng::TextAlign::UpperCenter;
  // Distance from the first to the last lit row and column. The start values lie beyond the
  // opposite ends, so the first lit pixel replaces all four; with nothing lit the result is -121
  // and -241. Red alone is enough to test, as the text is white.
  auto extent = [&] {
    int top = 120, bottom = -1, left = 240, right = -1;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 240; ++x)
        if (test::Bytes(rs().ReadPixel(x, y)).r > 150) {
          top = std::min(top, y), bottom = std::max(bottom, y);
          left = std::min(left, x), right = std::max(right, x);
        }
    return std::make_pair(bottom - top, right - left);
  };
  Frames(1);
  auto [wrappedH, wrappedW] = extent();
  t->text.wrap = false;
  Frames(1);
  auto [lineH, lineW] = extent();
  EXPECT_LE(wrappedW, 40);
  // Six characters of about 20 px in a 40 px box go two to a line and so take three lines, which
  // span more than twice the height of one.
  EXPECT_GT(wrappedH, 2 * lineH);
  // About 6 × 20 = 120 px in one line, three times the width of the box.
  EXPECT_GT(lineW, 100) << "one line, overflowing the box on both sides";
}

TEST_F(TextDrawTest, OutlineDrawsAroundTheGlyphs) {
  auto* t = eng::GameObject::Create("t")->AddComponent<TextDrawable>();
  t->text.text = "一";
  t->text.fontSize = 60;
  t->text.color = eng::Color::White();
  t->text.boxSize = {240, 120};
  Frames(1);
  int plainWhite = Count(rs(), 0, 240).white;
  t->text.outline = true;
  t->text.outlineColor = eng::Color(1, 0, 0);
  t->text.outlineWidth = 3;
  Frames(1);
  Census withOutline = Count(rs(), 0, 240);
  EXPECT_GT(withOutline.red, 50);
  // The outline belongs around the glyph and not over it, so the white area may change by no more
  // than a fifth.
  EXPECT_NEAR(withOutline.white, plainWhite, plainWhite * 0.2);
}

TEST_F(TextDrawTest, RenderedTextCacheStaysWithinItsBound) {
  rs().SetTextCacheLimits(4, 64u << 20);
  auto* t = eng::GameObject::Create("t")->AddComponent<TextDrawable>();
  t->text.fontSize = 20;
  t->text.boxSize = {240, 120};
  size_t texturesBefore = 0;
  for (int i = 0; i < 50; ++i) {
    t->text.text = "分数 " + std::to_string(i);
    Frames(1);
    EXPECT_LE(rs().textCacheSize(), 4u);
    if (i == 10) texturesBefore = rs().textureCount();
  }
  EXPECT_EQ(rs().textureCount(), texturesBefore) << "evicted texts give their textures back";
  EXPECT_GT(Count(rs(), 0, 240).white, 10) << "the current text is still drawn";
}

TEST_F(TextDrawTest, TextMeshSitsAtItsObjectAndScalesWithTheView) {
  auto* cam = eng::GameObject::Create("cam")->AddComponent<eng::Camera>();
  cam->orthographicSize = 0.6f;  // 100 px per unit on the 120 px high screen
  auto* g = eng::GameObject::Create("label");
  g->transform().set_position({0.5f, 0.f});
  auto* tm = g->AddComponent<eng::TextMesh>();
  tm->text = "字";
  tm->fontSize = 30;
  tm->anchor = eng::TextAlign::MiddleLeft;
  Frames(1);
  const auto& texts = rs().lastDrawList().texts();
  ASSERT_EQ(texts.size(), 1u);
  // The middle of the screen is (120, 60), and 0.5 units at 100 px per unit add 50 to x. With a
  // MiddleLeft anchor the text starts at that point.
  EXPECT_EQ(texts[0].boxTopLeft, eng::Vec2(170, 60));
  EXPECT_FLOAT_EQ(texts[0].fontSize, 30);
  EXPECT_GT(Count(rs(), 170, 205).white, 20) << "drawn to the right of its anchor";
  // Stops two columns short of the anchor at 170, so pixels right at the edge do not count against
  // it.
  EXPECT_EQ(Count(rs(), 0, 168).white, 0);
  cam->orthographicSize = 1.2f;  // zoomed out: half the size
  Frames(1);
  // Half the screen height, 60 px, now covers 1.2 units: 50 px per unit instead of 100, so size 30
  // becomes 15. The list is fetched again because texts was bound before this frame.
  EXPECT_FLOAT_EQ(rs().lastDrawList().texts()[0].fontSize, 15);
}

}  // namespace
