/*
 * Keeps a library of sprites by key, one per context, filled by explicit registration, from image
 * files, or with placeholder art drawn in memory. Get() answers from the library first, then tries
 * a PNG under sprites/, then an entry of placeholders.json, and stores what it finds, so a key
 * that loads is loaded once. Pixels are handed to the RenderSystem, and a Sprite keeps just the
 * texture id and its geometry.
 */
#include "engine/render/Sprites.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/Fonts.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRaster.h"

namespace eng {

namespace {

constexpr int kMaxPlaceholderSide = 2048;

struct SpriteLibrary {
  // Sprites are held by pointer and rewritten in place when a key is registered again, so pointers
  // given out earlier stay valid and show the new picture.
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
  // Textures made for one key (placeholders, files), freed when redrawn.
  std::unordered_map<std::string, TextureId> owned;
  bool placeholdersRead = false;
  Json placeholders = Json::object();
};

SpriteLibrary& Library() { return Context::Current().Service<SpriteLibrary>(); }

RenderSystem& Render() { return Context::Current().Service<RenderSystem>(); }

void ReadPlaceholders(SpriteLibrary& lib) {
  if (lib.placeholdersRead) return;
  // Set before reading, so a missing or broken list is tried once and reported once.
  // `placeholders` then stays an empty object, which lookups can search as usual.
  lib.placeholdersRead = true;
  if (!Resources::Exists("sprites/placeholders.json")) return;
  auto text = Resources::LoadText("sprites/placeholders.json");
  if (!text) return;
  std::string error;
  auto j = ParseJson(*text, &error);
  if (!j || !j->is_object()) {
    Log::Error("占位图列表无效 sprites/placeholders.json: " + (j ? std::string("not an object") : error));
    return;
  }
  lib.placeholders = std::move(*j);
}

Sprite* Store(SpriteLibrary& lib, const std::string& key) {
  auto& slot = lib.sprites[key];
  if (!slot) slot = std::make_unique<Sprite>();
  slot->key = key;
  return slot.get();
}

// One entry of placeholders.json; false with a reason on a bad one.
bool ReadEntry(const Json& e, Color& color, Vec2& size, std::string& label, PlaceholderShape& shape, Vec2& pivot,
               float& ppu, std::string& why) {
  // Fields left out keep the values the caller passed in, so those must be set to defaults
  // beforehand.
  if (!e.is_object()) return why = "entry must be an object", false;
  try {
    if (auto c = e.find("color"); c != e.end()) from_json(*c, color);
    if (auto s = e.find("size"); s != e.end()) from_json(*s, size);
    if (auto p = e.find("pivot"); p != e.end()) from_json(*p, pivot);
  } catch (const std::exception& ex) {
    why = ex.what();
    return false;
  }
  if (auto l = e.find("label"); l != e.end()) {
    if (!l->is_string()) return why = "label must be a string", false;
    label = l->get<std::string>();
  }
  if (auto s = e.find("shape"); s != e.end()) {
    std::string v = s->is_string() ? s->get<std::string>() : "";
    if (v == "rect") shape = PlaceholderShape::Rect;
    else if (v == "rounded") shape = PlaceholderShape::Rounded;
    else if (v == "circle") shape = PlaceholderShape::Circle;
    else return why = "shape must be rect, rounded or circle", false;
  }
  if (auto p = e.find("pixelsPerUnit"); p != e.end()) {
    if (!p->is_number() || p->get<float>() <= 0) return why = "pixelsPerUnit must be a positive number", false;
    ppu = p->get<float>();
  }
  // Checked last, so it covers the default size as well as a given one.
  if (size.x < 1 || size.y < 1) return why = "size must be at least [1, 1]", false;
  return true;
}

// Signed distance (pixels, negative inside) of a pixel centre to the shape.
float ShapeDistance(PlaceholderShape shape, float px, float py, float w, float h) {
  float cx = w * 0.5f, cy = h * 0.5f;
  float dx = px - cx, dy = py - cy;
  if (shape == PlaceholderShape::Circle) {
    float rx = cx, ry = cy;
    float n = std::sqrt((dx * dx) / (rx * rx) + (dy * dy) / (ry * ry));
    // Exact for a true circle. For an ellipse it is an approximation, scaled by the shorter
    // radius.
    return (n - 1.f) * std::min(rx, ry);
  }
  float r = shape == PlaceholderShape::Rounded ? std::min(w, h) * 0.18f : 0.f;
  // qx and qy measure how far the point lies beyond the box shrunk by the corner radius; taking r
  // off at the end rounds the corners. In a 100×50 rect, the pixel centre (0.5, 24.5) has qx =
  // -0.5 and qy = -24.5, so the distance is -0.5.
  float qx = std::fabs(dx) - (cx - r), qy = std::fabs(dy) - (cy - r);
  float outside = std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - r;
}

}  // namespace

SDL_Surface* Sprites::DrawPlaceholder(Color color, Vec2 size, const std::string& label, PlaceholderShape shape) {
  // Rounded, then held to 1..2048, which stays under RenderSystem::kMaxTextureSide: a size of
  // 99.6×3000 gives a 100×2048 picture.
  int w = std::clamp(static_cast<int>(std::lround(size.x)), 1, kMaxPlaceholderSide);
  int h = std::clamp(static_cast<int>(std::lround(size.y)), 1, kMaxPlaceholderSide);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  const float border = std::clamp(std::round(std::min(fw, fh) / 24.f), 1.f, 6.f);
  const Color edge{color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, color.a};
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    // A slight top-to-bottom shade, so flat placeholders still read as shapes.
    float shade = 1.08f - 0.16f * (y + 0.5f) / fh;
    // The shade factor runs from about 1.08 at the top to 0.92 at the bottom, so bright channels
    // need the cap at 1.
    Color fill{std::min(1.f, color.r * shade), std::min(1.f, color.g * shade), std::min(1.f, color.b * shade), color.a};
    // Most pixels of a row are fully covered and either inside or on the
    // outline: their bytes are worked out once per row, by the same steps.
    const Rgba8 inner = ToRgba8(Color::Lerp(fill, edge, 0.f));
    const Rgba8 outline = ToRgba8(Color::Lerp(fill, edge, 1.f));
    for (int x = 0; x < w; ++x) {
      float d = ShapeDistance(shape, x + 0.5f, y + 0.5f, fw, fh);
      // Coverage fades over one pixel around the shape's edge, and inEdge likewise around the
      // inner side of the outline. With a border of 2, d = -1.5 gives inEdge 1 (outline) and d =
      // -2.5 gives 0 (fill), so a straight edge gets two outline pixels.
      float coverage = std::clamp(0.5f - d, 0.f, 1.f);
      float inEdge = std::clamp(d + border + 0.5f, 0.f, 1.f);  // 1 within the outline band
      Rgba8 b;
      if (coverage == 1.f && (inEdge == 0.f || inEdge == 1.f)) {
        b = inEdge == 0.f ? inner : outline;
      } else {
        Color c = Color::Lerp(fill, edge, inEdge);
        b = ToRgba8(c.WithAlpha(c.a * coverage));
      }
      uint8_t* p = row + x * 4;
      p[0] = b.r, p[1] = b.g, p[2] = b.b, p[3] = b.a;
    }
  }
  if (!label.empty() && Fonts::Available()) {
    float fontSize = std::min(fh * 0.32f, 40.f);
    Vec2 m = Fonts::MeasureText(label, fontSize);
    // Shrinks the label to 88% of the width: on a 100×100 picture the font starts at 32, and a
    // label measured 110 wide brings it to 32 × 88 / 110 = 25.6. Below 6 the label is left out.
    if (m.x > fw * 0.88f && m.x > 0) fontSize *= fw * 0.88f / m.x;
    if (fontSize >= 6.f) {
      TextStyle style;
      style.fontSize = fontSize;
      style.color = Color::White();
      style.outline = true;
      style.outlineColor = Color{0.1f, 0.1f, 0.12f, 0.85f};
      style.outlineWidth = fontSize >= 18.f ? 2.f : 1.f;
      style.lineAlign = 0.5f;
      RasterizedText t = RasterizeText(label, style);
      if (t.surface) {
        CompositeOver(s, t.surface, (w - t.surface->w) / 2, (h - t.surface->h) / 2);
        // The rasterised text belongs to this function once returned, so it is freed after
        // compositing.
        SDL_FreeSurface(t.surface);
      }
    }
  }
  return s;
}

const Sprite* Sprites::RegisterPlaceholder(const std::string& key, Color color, Vec2 size, const std::string& label) {
  return RegisterPlaceholder(key, color, size, label, PlaceholderShape::Rect);
}

const Sprite* Sprites::RegisterPlaceholder(const std::string& key, Color color, Vec2 size, const std::string& label,
                                           PlaceholderShape shape) {
  SDL_Surface* art = DrawPlaceholder(color, size, label, shape);
  if (!art) return nullptr;
  RenderSystem& rs = Render();
  TextureId id = rs.RegisterTexture(art);
  // The size comes from the surface, not the request, so it includes the rounding and clamping. It
  // must be read before the surface is freed.
  Vec2 px{static_cast<float>(art->w), static_cast<float>(art->h)};
  SDL_FreeSurface(art);
  if (id == RenderSystem::kNoTexture) return nullptr;
  SpriteLibrary& lib = Library();
  // The old texture goes only after the new one is registered, so a failure above leaves the key's
  // earlier picture intact.
  if (auto it = lib.owned.find(key); it != lib.owned.end() && it->second != id) rs.ReleaseTexture(it->second);
  lib.owned[key] = id;
  // Pivot and pixels per unit are not touched here: a new sprite has the struct's defaults, a
  // redrawn one keeps its own.
  Sprite* sp = Store(lib, key);
  sp->texture = id;
  sp->size = px;
  sp->uvMin = {0, 0};
  sp->uvMax = {1, 1};
  return sp;
}

const Sprite* Sprites::Register(const std::string& key, TextureId texture, Vec2 pivot, float pixelsPerUnit) {
  Vec2 size = Render().TextureSize(texture);
  // An invalid texture id is not checked here; RegisterRegion() rejects it.
  return RegisterRegion(key, texture, {0, 0}, size, pivot, pixelsPerUnit);
}

const Sprite* Sprites::RegisterRegion(const std::string& key, TextureId texture, Vec2 topLeftPx, Vec2 sizePx, Vec2 pivot,
                                      float pixelsPerUnit) {
  RenderSystem& rs = Render();
  if (!rs.HasTexture(texture)) {
    Log::Warning("图片纹理无效: " + key);
    return nullptr;
  }
  Vec2 tex = rs.TextureSize(texture);
  // The half pixel of slack on the far edges absorbs rounding in computed regions.
  if (sizePx.x <= 0 || sizePx.y <= 0 || topLeftPx.x < 0 || topLeftPx.y < 0 || topLeftPx.x + sizePx.x > tex.x + 0.5f ||
      topLeftPx.y + sizePx.y > tex.y + 0.5f) {
    Log::Warning("图片区域超出纹理: " + key);
    return nullptr;
  }
  Sprite* sp = Store(Library(), key);
  sp->texture = texture;
  sp->size = sizePx;
  // Pixels become fractions of the texture: in a 256×128 texture, a 32×32 region at (64, 32) gets
  // uvMin (0.25, 0.25) and uvMax (0.375, 0.5).
  sp->uvMin = {topLeftPx.x / tex.x, topLeftPx.y / tex.y};
  sp->uvMax = {(topLeftPx.x + sizePx.x) / tex.x, (topLeftPx.y + sizePx.y) / tex.y};
  sp->pivot = pivot;
  sp->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.f;
  return sp;
}

// Loads no picture, so true is no promise that Get() succeeds: the file may not decode, or the
// placeholder entry may be invalid.
bool Sprites::Exists(const std::string& key) {
  if (key.empty()) return false;
  SpriteLibrary& lib = Library();
  if (lib.sprites.count(key)) return true;
  if (Resources::Exists("sprites/" + key + ".png")) return true;
  ReadPlaceholders(lib);
  return lib.placeholders.contains(key);
}

const Sprite* Sprites::Get(const std::string& key) {
  SpriteLibrary& lib = Library();
  if (auto it = lib.sprites.find(key); it != lib.sprites.end()) return it->second.get();
  if (!key.empty()) {
    if (auto file = Resources::Resolve("sprites/" + key + ".png"); file && Resources::Exists("sprites/" + key + ".png")) {
      RenderSystem& rs = Render();
      TextureId id = rs.LoadTextureFile(*file);
      // A picture that fails to load falls through to the placeholder list.
      if (id != RenderSystem::kNoTexture) {
        lib.owned[key] = id;
        return Register(key, id);
      }
    }
    ReadPlaceholders(lib);
    if (auto e = lib.placeholders.find(key); e != lib.placeholders.end()) {
      Color color{0.6f, 0.6f, 0.6f, 1.f};
      Vec2 size{100, 100}, pivot{0.5f, 0.5f};
      std::string label;
      PlaceholderShape shape = PlaceholderShape::Rect;
      float ppu = 100.f;
      std::string why;
      if (ReadEntry(*e, color, size, label, shape, pivot, ppu, why)) {
        if (const Sprite* s = RegisterPlaceholder(key, color, size, label, shape)) {
          // The same object as `s`, reached through the library because `s` is const. Pivot and
          // scale are set here since RegisterPlaceholder() does not take them.
          Sprite* sp = lib.sprites[key].get();
          sp->pivot = pivot;
          sp->pixelsPerUnit = ppu;
          return s;
        }
      } else {
        Log::Error("占位图 " + key + " 无效: " + why);
      }
    }
  }
  // Failures are not remembered, so each call for a missing key searches and warns again; callers
  // that ask every frame should keep the null, as SpriteRenderer does.
  Log::Warning("找不到图片: " + key);
  return nullptr;
}

}  // namespace eng
