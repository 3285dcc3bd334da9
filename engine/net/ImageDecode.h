#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include <SDL.h>

namespace eng {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// A decoded image; registering it as a texture is the renderer's business.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Width and height read from a PNG or JPEG header without decoding; none
// for other or broken data.
std::optional<ImageSize> PeekImageSize(std::span<const uint8_t> bytes);

// Images wider or taller than this are refused before decoding: a few
// kilobytes of compressed data can otherwise ask for gigabytes of pixels.
inline constexpr int kMaxImageSide = 8192;

// Decodes PNG or JPEG bytes with SDL_image. Null, with a reason, for other
// formats, broken data or sides above maxSide. Main thread.
SurfacePtr DecodeImage(std::span<const uint8_t> bytes, std::string* error = nullptr, int maxSide = kMaxImageSide);

}  // namespace eng
