#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

struct SDL_Surface;

namespace eng {

struct TextStyle {
  float fontSize = 24.f;
  Color color = Color::White();  // alpha ignored: the drawn quad carries it
  bool outline = false;
  Color outlineColor = Color::Black();
  float outlineWidth = 1.f;
  float wrapWidth = 0.f;
  float lineAlign = 0.f;  // 0 left, 0.5 centre, 1 right, within the block
};

struct RasterizedText {
  SDL_Surface* surface = nullptr;  // RGBA32, caller frees; null when empty
  Vec2 block;      // laid-out text size
  float padding = 0;  // outline margin on every side of the block
};

// Draws rich text into a new surface: colour-tagged runs in their colours,
// the rest in the style's colour, an outline below when asked. Blocks
// larger than the texture limit are cut.
RasterizedText RasterizeText(std::string_view richText, const TextStyle& style);

// Straight-alpha "over" of src onto dst (both RGBA32) at (x, y), clipped.
void CompositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y);

}  // namespace eng
