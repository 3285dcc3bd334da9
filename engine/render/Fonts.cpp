/*
 * Finds a CJK font, measures its characters and breaks text into lines. Text is decoded into a
 * flat list of glyphs, each carrying its run and advance; BreakLines cuts that list into ranges,
 * which LayoutText turns into coloured runs and MeasureText only sizes. Both take their metrics
 * from the one FontLibrary, which looks for the font on the first query and then keeps opened
 * fonts and character advances for reuse.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/log/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

namespace eng {

namespace {

constexpr size_t kMaxOpenFonts = 24;
constexpr size_t kMaxCachedAdvances = 200000;

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool IsFile(const std::string& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Decodes one UTF-8 sequence at s[i]; malformed bytes give U+FFFD and
// advance by one, so outside text can never stall or overrun.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or an
  // invalid lead. The size check comes before any continuation byte is read.
  int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t cp = c & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char cc = byte(i + k);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Smallest code point allowed for each length. It rejects overlong forms: C0 80 decodes to 0,
  // below the 0x80 a two-byte sequence must reach. Surrogates and values past U+10FFFF are refused
  // as well.
  static const char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += len;
  return cp;
}

// The inverse of DecodeUtf8, whose results never exceed U+10FFFF, so four bytes are enough. U+4E2D
// takes the three-byte branch and becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Characters between which a line may break without a space.
bool IsCjk(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool IsSpace(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

}  // namespace

// The first known path that exists wins; fontconfig is asked only when none does. An empty result
// means no font.
std::string FindCjkFont() {
  static const char* kKnown[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
      "/usr/share/fonts/truetype/arphic/uming.ttc",
  };
  for (const char* p : kKnown)
    if (IsFile(p)) return p;
  // fontconfig knows where the distribution put its Chinese fonts.
  std::string found;
  if (FILE* f = popen("fc-match -f '%{file}' 'sans:lang=zh-cn' 2>/dev/null", "r")) {
    std::array<char, 512> buf{};
    size_t n = fread(buf.data(), 1, buf.size() - 1, f);
    pclose(f);
    found.assign(buf.data(), n);
    while (!found.empty() && (found.back() == '\n' || found.back() == '\r')) found.pop_back();
  }
  // The command's output is checked as a path too, since it may be empty or name something that is
  // not a regular file.
  return IsFile(found) ? found : std::string();
}

FontLibrary& FontLibrary::Get() {
  static FontLibrary lib;
  return lib;
}

// Fonts must be closed before TTF_Quit, and before the members go, because fonts opened from
// memory still read from bytes_.
FontLibrary::~FontLibrary() {
  for (auto& [k, e] : fonts_)
    if (e.font) TTF_CloseFont(e.font);
  fonts_.clear();
  if (ttf_ok_) TTF_Quit();
}

// The flag is set before the work, so a failed start is not retried and its warning is logged
// once. Every later query then sees an unavailable font.
void FontLibrary::Init() {
  if (inited_) return;
  inited_ = true;
  path_ = FindCjkFont();
  if (path_.empty()) {
    Log::Warning("找不到中文字体，文字不会显示");
    return;
  }
  if (TTF_Init() != 0) {
    Log::Warning(std::string("字体库初始化失败: ") + TTF_GetError());
    path_.clear();
    return;
  }
  ttf_ok_ = true;
  std::ifstream in(path_, std::ios::binary);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path_, ec);
  // The upper bound keeps the size within the int that Font passes to SDL.
  if (in && !ec && size > 0 && size < (1u << 30)) {
    // Not zeroed first: the read fills it.
    bytes_.reset(new unsigned char[static_cast<size_t>(size)]);
    bytesSize_ = static_cast<size_t>(size);
    if (!in.read(reinterpret_cast<char*>(bytes_.get()), static_cast<std::streamsize>(bytesSize_))) {
      bytes_.reset();
      bytesSize_ = 0;
    }
  }
}

bool FontLibrary::available() {
  Init();
  return ttf_ok_ && !path_.empty();
}

const std::string& FontLibrary::path() {
  Init();
  return path_;
}

// Keeps one open font per pair of size and outline. A failed open is stored as null too, so it is
// neither retried nor logged again while its entry remains.
TTF_Font* FontLibrary::Font(int pixelSize, int outline) {
  if (!available()) return nullptr;
  auto key = std::make_pair(pixelSize, outline);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    // At the limit the least recently used entry goes and its font is closed, which is why a
    // returned pointer must not be held across calls.
    if (fonts_.size() >= kMaxOpenFonts) {
      auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                     [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
      if (oldest->second.font) TTF_CloseFont(oldest->second.font);
      fonts_.erase(oldest);
    }
    TTF_Font* f = nullptr;
    if (bytes_) {
      // The font closes its reader; the bytes stay with the library.
      if (SDL_RWops* rw = SDL_RWFromConstMem(bytes_.get(), static_cast<int>(bytesSize_)))
        f = TTF_OpenFontIndexRW(rw, 1, pixelSize, 0);
    } else {
      f = TTF_OpenFontIndex(path_.c_str(), pixelSize, 0);
    }
    if (!f) {
      Log::Warning("无法打开字体 " + path_ + ": " + TTF_GetError());
    } else {
      // Runs are measured glyph by glyph, so drawing must not kern either.
      TTF_SetFontKerning(f, 0);
      TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
      if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    it = fonts_.emplace(key, Entry{f, 0}).first;
  }
  // A counter rather than a time: each request gets a higher stamp, so the lowest one marks the
  // eviction candidate.
  it->second.lastUse = ++clock_;
  return it->second.font;
}

// The key holds the pixel size in the high 32 bits and the character in the low 32, so the same
// character is cached separately for each size.
float FontLibrary::Advance(int pixelSize, char32_t cp) {
  uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | cp;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  float adv;
  TTF_Font* f = Font(pixelSize);
  int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
  if (f && TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &a) == 0) {
    adv = static_cast<float>(a);
  } else {
    // Estimate for a missing font or failed metrics: at 24 pixels an ASCII character counts as 12
    // wide, any other as 24.
    adv = pixelSize * (cp < 0x80 ? 0.5f : 1.f);
  }
  // The cache is emptied whole at its limit; entries are measured again when next needed.
  if (advances_.size() >= kMaxCachedAdvances) advances_.clear();
  advances_.emplace(key, adv);
  return adv;
}

float FontLibrary::LineHeight(int pixelSize) {
  if (TTF_Font* f = Font(pixelSize)) return static_cast<float>(TTF_FontLineSkip(f));
  return std::ceil(pixelSize * 1.2f);
}

// Written as a negated comparison so that NaN also gives 1. Otherwise 23.6 becomes 24, 0.3 is
// raised to 1 and 900 is cut to 512.
int FontPixelSize(float fontSize) {
  if (!(fontSize > 0)) return 1;
  return std::clamp(static_cast<int>(std::lround(fontSize)), 1, 512);
}

namespace {

struct Glyph {
  char32_t cp;
  int run;
  float advance;
};

// Dropping '\r' makes "\r\n" a single break. Tabs are measured as spaces, and '\n' stays in the
// list at zero width for BreakLines to find.
void AddGlyphs(FontLibrary& lib, int pixelSize, std::string_view t, int run, std::vector<Glyph>& glyphs) {
  for (size_t i = 0; i < t.size();) {
    char32_t cp = DecodeUtf8(t, i);
    if (cp == '\r') continue;
    if (cp == '\t') cp = ' ';
    float adv = cp == '\n' ? 0.f : lib.Advance(pixelSize, cp);
    glyphs.push_back({cp, run, adv});
  }
}

// Breaks the glyphs into lines, handing each line's range [begin, end) to
// `line` in order: laying out and measuring break alike.
template <class F>
void BreakLines(const std::vector<Glyph>& glyphs, float wrapWidth, F&& line) {
  const bool wrap = wrapWidth > 0;
  const size_t n = glyphs.size();
  size_t i = 0;
  while (true) {
    // SIZE_MAX means this line has no break opportunity yet.
    size_t begin = i, end = n, breakAt = SIZE_MAX;
    float width = 0;
    bool hardBreak = false;
    while (i < n) {
      const Glyph& g = glyphs[i];
      if (g.cp == '\n') {
        end = i++;
        hardBreak = true;
        break;
      }
      // Records the latest place to break: after a space, or on either side of a CJK character.
      if (i > begin && (IsSpace(glyphs[i - 1].cp) || IsCjk(g.cp) || IsCjk(glyphs[i - 1].cp))) breakAt = i;
      // Spaces never force a wrap; they may hang past the edge. Requiring i > begin gives each
      // line at least one glyph, so a very narrow width still makes progress. The small tolerance
      // absorbs float rounding.
      if (wrap && i > begin && !IsSpace(g.cp) && width + g.advance > wrapWidth + 0.01f) {
        // Without a break opportunity the word is split before the glyph that did not fit. With
        // advances of 10 and a width of 50, "hello world" overflows at 'w' and breaks there,
        // leaving the space on the first line.
        end = i = breakAt != SIZE_MAX ? breakAt : i;
        // A wrapped line does not start with the spaces it broke at.
        while (i < n && IsSpace(glyphs[i].cp)) ++i;
        break;
      }
      width += g.advance;
      ++i;
    }
    line(begin, end);
    if (hardBreak && i == n) {
      line(n, n);  // a closing "\n" leaves an empty last line
      break;
    }
    if (i == n && !hardBreak) break;
  }
}

}  // namespace

// Glyphs of all runs are joined before breaking, so a colour change does not itself create a
// break. Empty text returns no lines and zero height, but with the line height set.
TextLayout LayoutText(std::string_view richText, float fontSize, float wrapWidth) {
  FontLibrary& lib = FontLibrary::Get();
  TextLayout out;
  out.pixelSize = FontPixelSize(fontSize);
  out.lineHeight = lib.LineHeight(out.pixelSize);

  std::vector<RichRun> runs = ParseRichText(richText);
  std::vector<Glyph> glyphs;
  for (size_t r = 0; r < runs.size(); ++r) AddGlyphs(lib, out.pixelSize, runs[r].text, static_cast<int>(r), glyphs);
  if (glyphs.empty()) return out;

  BreakLines(glyphs, wrapWidth, [&](size_t b, size_t e) {
    LaidLine line;
    float x = 0;
    float contentEnd = 0;
    for (size_t k = b; k < e; ++k) {
      const Glyph& g = glyphs[k];
      // A run that wraps is started afresh on the next line, with x counted from that line's
      // start.
      if (k == b || glyphs[k - 1].run != g.run) {
        LaidRun lr;
        lr.hasColor = runs[g.run].hasColor;
        lr.color = runs[g.run].color;
        lr.x = x;
        line.runs.push_back(std::move(lr));
      }
      LaidRun& cur = line.runs.back();
      AppendUtf8(cur.text, g.cp);
      cur.width += g.advance;
      x += g.advance;
      // Trailing spaces stay in the run's text and width but do not count towards the line width.
      if (!IsSpace(g.cp)) contentEnd = x;
    }
    line.width = contentEnd;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
  });
  out.height = out.lineHeight * static_cast<float>(out.lines.size());
  return out;
}

Vec2 Fonts::MeasureText(const std::string& text, float fontSize, float wrapWidth) {
  // Text with a tag is laid out in full; plain text (every number the
  // interface shows) is one run, measured without building its lines into a
  // scratch list that keeps its capacity.
  if (text.find('<') != std::string::npos) {
    TextLayout l = LayoutText(text, fontSize, wrapWidth);
    // Widths are rounded up so that a box of this size still holds the text.
    return {std::ceil(l.width), l.height};
  }
  FontLibrary& lib = FontLibrary::Get();
  const int pixelSize = FontPixelSize(fontSize);
  const float lineHeight = lib.LineHeight(pixelSize);
  thread_local std::vector<Glyph> glyphs;
  glyphs.clear();
  AddGlyphs(lib, pixelSize, text, 0, glyphs);
  if (glyphs.empty()) return {0.f, 0.f};
  float width = 0;
  size_t lines = 0;
  // Must add up widths and trim trailing spaces as LayoutText does, or plain and tagged text would
  // measure differently.
  BreakLines(glyphs, wrapWidth, [&](size_t b, size_t e) {
    float x = 0;
    float contentEnd = 0;
    for (size_t k = b; k < e; ++k) {
      x += glyphs[k].advance;
      if (!IsSpace(glyphs[k].cp)) contentEnd = x;
    }
    width = std::max(width, contentEnd);
    ++lines;
  });
  return {std::ceil(width), lineHeight * static_cast<float>(lines)};
}

const std::string& Fonts::FontPath() { return FontLibrary::Get().path(); }

float Fonts::LineHeight(float fontSize) { return FontLibrary::Get().LineHeight(FontPixelSize(fontSize)); }

bool Fonts::Available() { return FontLibrary::Get().available(); }

}  // namespace eng
