#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/json/Json.h"

namespace eng {

// "#RRGGBB", "#RRGGBBAA" (the '#' optional) or one of the common colour
// names (red, green, blue, white, black, yellow, cyan, magenta, grey, gray,
// orange, purple, brown, clear). False, `out` untouched, on anything else.
bool ParseHtmlColor(std::string_view text, Color& out);
// "#RRGGBBAA".
std::string ToHtmlColor(Color c);

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};
Rgba8 ToRgba8(Color c);

// JSON forms used by data-configurable fields: a colour is "#RRGGBB[AA]" or
// [r, g, b] / [r, g, b, a] with channels in [0, 1]; a vector is [x, y].
// Colours are written as four-number arrays so values survive exactly.
void to_json(Json& j, const Color& c);
void from_json(const Json& j, Color& c);
void to_json(Json& j, const Vec2& v);
void from_json(const Json& j, Vec2& v);

}  // namespace eng
