#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace eng {

enum class PlaceholderShape { Rect, Rounded, Circle };

// Sprites by key, per context; the pointers stay valid until the context
// goes. A key resolves, in this order, to one registered in code, to
// data/sprites/<key>.png, or to generated placeholder art listed in
// data/sprites/placeholders.json:
//   {"宝箱": {"color": "#D9A441", "size": [96, 96], "shape": "rounded", "label": "宝箱"}}
// (shape "rect", "rounded" or "circle"; optional "pivot": [x, y] and
// "pixelsPerUnit").
class Sprites {
 public:
  // Null, with the warning "找不到图片: <key>", when the key is unknown.
  static const Sprite* Get(const std::string& key);
  // True when Get would find the key (no warning).
  static bool Exists(const std::string& key);
  // Generated art: the shape in the colour with a darker outline and the
  // label written on it. Registering a key again redraws it in place.
  static const Sprite* RegisterPlaceholder(const std::string& key, Color color, Vec2 size,
                                           const std::string& label = "");
  static const Sprite* RegisterPlaceholder(const std::string& key, Color color, Vec2 size, const std::string& label,
                                           PlaceholderShape shape);
  // A sprite over a texture of the render system (decoded downloads,
  // bundles); the whole texture unless a pixel rectangle (top-left origin)
  // is given.
  static const Sprite* Register(const std::string& key, TextureId texture, Vec2 pivot = {0.5f, 0.5f},
                                float pixelsPerUnit = 100.f);
  static const Sprite* RegisterRegion(const std::string& key, TextureId texture, Vec2 topLeftPx, Vec2 sizePx,
                                      Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f);

  // The generated picture alone, for other art makers (RGBA32; caller frees).
  static SDL_Surface* DrawPlaceholder(Color color, Vec2 size, const std::string& label, PlaceholderShape shape);
};

}  // namespace eng
