#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <vector>

namespace test {

// PNG bytes of a w×h image whose pixel (x, y) is (x*40, y*40, 200, 255).
inline std::vector<uint8_t> MakePng(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* px = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      px[0] = static_cast<uint8_t>(x * 40);
      px[1] = static_cast<uint8_t>(y * 40);
      px[2] = 200;
      px[3] = 255;
    }
  std::vector<uint8_t> buf(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
  int rc = IMG_SavePNG_RW(s, rw, 0);
  Sint64 size = SDL_RWtell(rw);
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  if (rc != 0 || size <= 0) return {};
  buf.resize(static_cast<size_t>(size));
  return buf;
}

// RGBA of pixel (x, y) of any surface.
inline SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  auto* px = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
  SDL_Color c{px[0], px[1], px[2], px[3]};
  SDL_FreeSurface(rgba);
  return c;
}

}  // namespace test
