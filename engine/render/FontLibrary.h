#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

// The game's font at the sizes in use, process-wide (fonts are read-only
// files, not game state). Opened on first use; SDL_ttf needs no display.
class FontLibrary {
 public:
  static FontLibrary& Get();
  ~FontLibrary();

  bool available();
  const std::string& path();
  // The font at a pixel size, with the glyph outline in pixels (0 = none).
  // Null when no font is available. Valid until the next call.
  TTF_Font* Font(int pixelSize, int outline = 0);
  // Horizontal advance of one character; an estimate without a font.
  float Advance(int pixelSize, char32_t cp);
  float LineHeight(int pixelSize);

 private:
  FontLibrary() = default;
  void Init();

  bool inited_ = false;
  bool ttf_ok_ = false;
  std::string path_;
  // The font file's bytes, read once: every size opens from them (the file
  // read through a file handle costs tens of thousands of seeks and small
  // reads per font). Outlives the fonts; null when the read failed, and
  // the fonts are then opened from the path.
  std::unique_ptr<unsigned char[]> bytes_;
  size_t bytesSize_ = 0;
  struct Entry {
    TTF_Font* font = nullptr;
    uint64_t lastUse = 0;
  };
  std::map<std::pair<int, int>, Entry> fonts_;
  std::unordered_map<uint64_t, float> advances_;
  uint64_t clock_ = 0;
};

// Candidate font files, in order: known CJK font locations, then what
// fontconfig names for Simplified Chinese.
std::string FindCjkFont();

}  // namespace eng
