/*
 * Reads the size of a PNG or JPEG from its header bytes and, when both sides are within a limit,
 * has SDL_image decode the data into a surface. The size check comes first, so data without a
 * readable header or with too long sides never reaches the decoder. Nothing is kept between calls.
 */
#include "engine/net/ImageDecode.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>

namespace eng {

namespace {

uint32_t Be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t Be16(const uint8_t* p) { return uint16_t((p[0] << 8) | p[1]); }

std::optional<ImageSize> PngSize(std::span<const uint8_t> b) {
  static const uint8_t kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The 8-byte signature, then chunk length, type, width and height at 4 bytes each make 24, so
  // the reads below stay inside the span.
  if (b.size() < 24 || !std::equal(kSig, kSig + 8, b.begin())) return std::nullopt;
  // The first chunk must be IHDR: length 13, then width and height.
  if (Be32(&b[8]) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
  uint32_t w = Be32(&b[16]), h = Be32(&b[20]);
  // A side above 0x7FFFFFFF would not fit the int fields of the result.
  if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
  return ImageSize{int(w), int(h)};
}

std::optional<ImageSize> JpegSize(std::span<const uint8_t> b) {
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (b[i] != 0xFF) return std::nullopt;
    uint8_t marker = b[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers have no length field; reading one would take the following marker for a
    // length.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    uint16_t len = Be16(&b[i + 2]);
    if (len < 2) return std::nullopt;
    // C4, C8 and CC fall in the frame range but are no frame headers, so their bytes must not be
    // taken for a size.
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (i + 9 > b.size()) return std::nullopt;
      uint16_t h = Be16(&b[i + 5]), w = Be16(&b[i + 7]);
      if (w == 0 || h == 0) return std::nullopt;
      return ImageSize{w, h};
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before the data
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 puts
    // the next marker at 20.
    i += 2 + size_t(len);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> PeekImageSize(std::span<const uint8_t> bytes) {
  if (auto s = PngSize(bytes)) return s;
  return JpegSize(bytes);
}

SurfacePtr DecodeImage(std::span<const uint8_t> bytes, std::string* error, int maxSide) {
  auto size = PeekImageSize(bytes);
  if (!size) {
    if (error) *error = "not a PNG or JPEG image";
    return nullptr;
  }
  if (size->width > maxSide || size->height > maxSide) {
    if (error)
      *error = "image " + std::to_string(size->width) + "x" + std::to_string(size->height) + " exceeds " +
               std::to_string(maxSide) + " pixels per side";
    return nullptr;
  }
  if (bytes.size() > size_t(INT_MAX)) {
    if (error) *error = "image data too large";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  // The 1 hands rw to SDL_image, which closes it on failure too.
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) {
    if (error) *error = std::string("image decode failed: ") + IMG_GetError();
    return nullptr;
  }
  return SurfacePtr(s);
}

}  // namespace eng
