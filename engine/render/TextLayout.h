#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace eng {

// Text broken into lines of coloured runs, positions in pixels from the top
// left of the text block. Shared by measuring and drawing so both agree.
struct LaidRun {
  std::string text;  // valid UTF-8
  bool hasColor = false;
  Color color;
  float x = 0;      // from the start of the line
  float width = 0;
};

struct LaidLine {
  std::vector<LaidRun> runs;
  float width = 0;  // without trailing spaces
};

struct TextLayout {
  std::vector<LaidLine> lines;
  float width = 0;       // widest line
  float height = 0;      // lines × lineHeight
  float lineHeight = 0;
  int pixelSize = 0;     // font size used
};

// Lays rich text out at the font size; wrapWidth > 0 breaks lines at
// spaces, or between any two CJK characters, so that no line is wider than
// the box (a single word wider than the box is split by characters). "\n"
// always breaks.
TextLayout LayoutText(std::string_view richText, float fontSize, float wrapWidth = 0.f);

// Font size in whole pixels as drawn: rounded, at least 1 and at most 512
// (larger requests would allocate huge glyph surfaces).
int FontPixelSize(float fontSize);

}  // namespace eng
