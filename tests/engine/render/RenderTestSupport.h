/*
 * Gives render tests a drawable whose place, colour, texture and sort key are plain fields, and
 * turns float colours and raw surface pixels into the same integer struct, so that a screen
 * read-back and a saved picture can be compared channel by channel.
 */
#pragma once

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace test {

// Submits one axis-aligned quad in SDL pixels, as a drawable would.
class QuadDrawable : public eng::Drawable {
  ENG_COMPONENT(QuadDrawable)
 public:
  float x = 0, y = 0, w = 10, h = 10;
  eng::Color color = eng::Color::White();
  eng::TextureId texture = 0;
  eng::SortKey sort;
  int enables = 0;

  void CollectDraw(eng::DrawList& out, const eng::Camera*) override {
    eng::DrawQuad q;
    // Lower left, upper left, upper right, lower right: y grows downwards, so y + h is the bottom
    // edge.
    q.corners[0] = {x, y + h};
    q.corners[1] = {x, y};
    q.corners[2] = {x + w, y};
    q.corners[3] = {x + w, y + h};
    q.color = color;
    q.texture = texture;
    q.sort = sort;
    out.Add(q);
  }

 protected:
  void OnDrawableEnable() override { ++enables; }
};

// Channels of a pixel as bytes, for readable expectations.
struct Px {
  int r, g, b, a;
};
inline Px Bytes(eng::Color c) {
  // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, where truncation alone
  // would give 127.
  auto ch = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

inline Px SurfacePixel(SDL_Surface* s, int x, int y) {
  Uint32 v = 0;
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
  std::memcpy(&v, p, s->format->BytesPerPixel);
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

}  // namespace test
