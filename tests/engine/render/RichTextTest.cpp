/*
 * Checks how colour-tagged text is split into runs, what is left of it once the tags are stripped,
 * and how a colour's text becomes channel values. The run table builds its expectations with Plain
 * and Tinted; Tinted gets its colour from ParseHtmlColor, so that table leans on the byte values
 * which HtmlColours checks separately.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ColorUtil.h"

namespace {

using eng::Color;
using eng::RichRun;

RichRun Plain(const char* t) { return {t, false, Color{}}; }
RichRun Tinted(const char* t, const char* hex) {
  Color c;
  // EXPECT rather than ASSERT: a failed ASSERT returns without a value, which does not compile in
  // a function that returns a RichRun.
  EXPECT_TRUE(eng::ParseHtmlColor(hex, c)) << hex;
  return {t, true, c};
}

TEST(RichTextTest, RunsAndColours) {
  struct Case {
    const char* text;
    // In text order. An empty text gives no runs at all, not one empty run.
    std::vector<RichRun> runs;
  } cases[] = {
      {"plain", {Plain("plain")}},
      {"", {}},
      {"<Color=#86DC52>通关关卡</Color>或在<Color=#86DC52>挑战</Color>",
       {Tinted("通关关卡", "#86DC52"), Plain("或在"), Tinted("挑战", "#86DC52")}},
      {"<color=\"#E7B05A\">+{0}%</color>", {Tinted("+{0}%", "#E7B05A")}},
      {"<COLOR='#0000ff'>q</COLOR>", {Tinted("q", "#0000FF")}},
      {"<color = #FF0000 >r</color >", {Tinted("r", "#FF0000")}},
      {"<color=#FF000080>half</color>", {Tinted("half", "#FF000080")}},
      {"<color=red>named</color>", {Tinted("named", "#FF0000")}},
      // Nesting: the innermost colour wins, the outer one comes back.
      {"a<color=#FF0000>b<color=#00FF00>c</color>d</color>e",
       {Plain("a"), Tinted("b", "#FF0000"), Tinted("c", "#00FF00"), Tinted("d", "#FF0000"), Plain("e")}},
      // Left open: colours the rest.
      {"x<color=#FF0000>y", {Plain("x"), Tinted("y", "#FF0000")}},
      // Closing with nothing open: dropped, the text joins up.
      {"x</color>y", {Plain("xy")}},
      // Same colour next to itself: one run.
      {"<color=#FF0000>a</color><color=#FF0000>b</color>", {Tinted("ab", "#FF0000")}},
      // Not colour tags: ordinary text.
      {"<color=#GG0000>z</color>", {Plain("<color=#GG0000>z")}},
      {"<color=\"#FF0000>z", {Plain("<color=\"#FF0000>z")}},
      {"<b>bold</b> a < b > c", {Plain("<b>bold</b> a < b > c")}},
      {"<color=#FF0000", {Plain("<color=#FF0000")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(eng::ParseRichText(c.text), c.runs);
  }
}

TEST(RichTextTest, StrippedTextIsWhatTakesSpace) {
  EXPECT_EQ(eng::StripRichText("<Color=#86DC52>通关</Color>或<color=\"#E7B05A\">在</color>"), "通关或在");
  // The stray closing tag goes, but a tag whose colour cannot be read stays as visible text and so
  // takes space.
  EXPECT_EQ(eng::StripRichText("a</color>b<color=#zzzzzz>"), "ab<color=#zzzzzz>");
}

TEST(RichTextTest, HtmlColours) {
  struct Case {
    const char* text;
    bool ok;
    // Channels from 0 to 255. Six hex digits leave alpha at 255. Where ok is false these are
    // fillers that no check reads.
    int r, g, b, a;
  } cases[] = {
      {"#86DC52", true, 0x86, 0xDC, 0x52, 255}, {"E7B05A", true, 0xE7, 0xB0, 0x5A, 255},
      {"#11223344", true, 0x11, 0x22, 0x33, 0x44}, {"#12345", false, 0, 0, 0, 0},
      {"#1234567", false, 0, 0, 0, 0}, {"#GGGGGG", false, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0}, {"White", true, 255, 255, 255, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A half-transparent grey that no row of the table stands for, so a failed parse that wrote to
    // its output would show.
    Color out = Color(0.5f, 0.5f, 0.5f, 0.5f);
    ASSERT_EQ(eng::ParseHtmlColor(c.text, out), c.ok);
    auto b = eng::ToRgba8(out);
    if (c.ok) {
      EXPECT_EQ(b, (eng::Rgba8{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                               static_cast<uint8_t>(c.a)}));
    } else {
      EXPECT_EQ(out, Color(0.5f, 0.5f, 0.5f, 0.5f)) << "untouched on failure";
    }
  }
}

}  // namespace
