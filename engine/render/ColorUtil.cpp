/*
 * Converts colours between float channels, 8-bit channels, hex or named text and JSON, and vectors
 * to and from JSON. The text parser reports failure by returning false, while the JSON readers
 * throw; a JSON string goes through that same parser. Readers assign their output only after the
 * whole input has been accepted, so a rejected value leaves the old one in place.
 */
#include "engine/render/ColorUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace eng {

namespace {

// Gives -1 for a non-digit, since 0 is a valid digit value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

bool ParseHtmlColor(std::string_view text, Color& out) {
  static const struct {
    const char* name;
    Color color;
  } kNamed[] = {
      {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},        {"yellow", {1, 0.92f, 0.016f, 1}},
      {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
      {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"clear", {0, 0, 0, 0}},
  };
  // Names are tried before hex because a name such as "orange" also has a valid hex length; a
  // leading '#' rules names out.
  if (!text.empty() && text[0] != '#') {
    for (const auto& n : kNamed)
      if (EqualsNoCase(text, n.name)) {
        out = n.color;
        return true;
      }
  }
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts opaque, so "FF8000" gives 255, 128, 0, 255.
  uint8_t bytes[4] = {0, 0, 0, 255};
  // The length is 6 or 8 here, so i + 1 stays in range.
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  return true;
}

std::string ToHtmlColor(Color c) {
  Rgba8 b = ToRgba8(c);
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b.r, b.g, b.b, b.a);
  return buf;
}

Rgba8 ToRgba8(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void to_json(Json& j, const Color& c) { j = Json::array({c.r, c.g, c.b, c.a}); }

void from_json(const Json& j, Color& c) {
  if (j.is_string()) {
    if (!ParseHtmlColor(j.get<std::string>(), c)) throw std::runtime_error("bad colour \"" + j.get<std::string>() + "\"");
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw std::runtime_error("colour must be \"#RRGGBB\" or [r, g, b, a]");
  // A three-number array keeps alpha at 1. Numbers are not clamped on reading.
  float v[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) throw std::runtime_error("colour channels must be numbers");
    v[i] = j[i].get<float>();
  }
  c = {v[0], v[1], v[2], v[3]};
}

void to_json(Json& j, const Vec2& v) { j = Json::array({v.x, v.y}); }

void from_json(const Json& j, Vec2& v) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    throw std::runtime_error("vector must be [x, y]");
  v = {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace eng
