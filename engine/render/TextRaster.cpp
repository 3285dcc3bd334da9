/*
 * Lays text out, then paints its runs one by one into a transparent surface. The outline pass
 * covers the whole block before the fill pass starts, so no outline lands on a neighbouring run's
 * fill. CompositeOver does the blending for both passes, and the layout's block size and the
 * padding tell the caller where the text sits in the picture.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/ColorUtil.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLayout.h"

namespace eng {

void CompositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  if (!dst || !src) return;
  SDL_Surface* s = src;
  if (src->format->format != SDL_PIXELFORMAT_RGBA32) s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(dst->w, x + s->w), y1 = std::min(dst->h, y + s->h);
  for (int py = y0; py < y1; ++py) {
    auto* drow = static_cast<uint8_t*>(dst->pixels) + py * dst->pitch;
    // Clipping moves the start inside the source: with x = -3, column 0 of dst reads column 3 of
    // src.
    auto* srow = static_cast<const uint8_t*>(s->pixels) + (py - y) * s->pitch;
    for (int px = x0; px < x1; ++px) {
      const uint8_t* sp = srow + (px - x) * 4;
      uint8_t* dp = drow + px * 4;
      unsigned sa = sp[3];
      if (sa == 0) continue;
      if (sa == 255 || dp[3] == 0) {
        dp[0] = sp[0], dp[1] = sp[1], dp[2] = sp[2], dp[3] = static_cast<uint8_t>(sa);
        continue;
      }
      // Colours are weighted by coverage and divided by the total, as alpha is not premultiplied.
      // Alpha 128 over 128 gives 0.502 + 0.25, stored as 192.
      float a = sa / 255.f, b = dp[3] / 255.f * (1.f - a);
      float out = a + b;
      for (int k = 0; k < 3; ++k) dp[k] = static_cast<uint8_t>(std::lround((sp[k] * a + dp[k] * b) / out));
      dp[3] = static_cast<uint8_t>(std::lround(out * 255.f));
    }
  }
  if (s != src) SDL_FreeSurface(s);
}

RasterizedText RasterizeText(std::string_view richText, const TextStyle& style) {
  RasterizedText out;
  FontLibrary& lib = FontLibrary::Get();
  TextLayout layout = LayoutText(richText, style.fontSize, style.wrapWidth);
  out.block = {std::ceil(layout.width), layout.height};
  // The block size is already set here, so it is returned even without a surface.
  if (!lib.available() || layout.lines.empty() || layout.width <= 0) return out;

  int pad = style.outline ? std::clamp(static_cast<int>(std::ceil(style.outlineWidth)), 1, 16) : 0;
  out.padding = static_cast<float>(pad);
  const int limit = RenderSystem::kMaxTextureSide;
  int w = std::min(limit, static_cast<int>(out.block.x) + 2 * pad);
  int h = std::min(limit, static_cast<int>(std::ceil(out.block.y)) + 2 * pad);
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surf) return out;
  SDL_FillRect(surf, nullptr, 0);

  auto toSdl = [](Color c) {
    Rgba8 b = ToRgba8(c);
    return SDL_Color{b.r, b.g, b.b, b.a};
  };
  for (int pass = style.outline ? 0 : 1; pass < 2; ++pass) {
    bool outlinePass = pass == 0;
    TTF_Font* font = lib.Font(layout.pixelSize, outlinePass ? pad : 0);
    if (!font) continue;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
      const LaidLine& line = layout.lines[li];
      // In a block 100 wide, a line of 60 aligned at 0.5 starts 20 pixels past the padding.
      float lineX = pad + (out.block.x - line.width) * style.lineAlign;
      int y = pad + static_cast<int>(std::lround(li * layout.lineHeight));
      if (y >= h) break;
      for (const LaidRun& run : line.runs) {
        if (run.text.empty()) continue;
        // Untagged text is drawn opaque, while a tagged run keeps the alpha of its own colour.
        Color c = outlinePass ? style.outlineColor : (run.hasColor ? run.color : style.color.WithAlpha(1.f));
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), toSdl(c));
        if (!glyphs) continue;
        int x = static_cast<int>(std::lround(lineX + run.x));
        // Glyphs from the outlined font carry an extra border of pad pixels, so they start that
        // much earlier to stay centred under the fill.
        CompositeOver(surf, glyphs, outlinePass ? x - pad : x, outlinePass ? y - pad : y);
        SDL_FreeSurface(glyphs);
      }
    }
  }
  out.surface = surf;
  return out;
}

}  // namespace eng
