#include "config/misc_tables/占位图片.h"

#include <cstdio>

#include "engine/render/Sprites.h"

CFG_REGISTER_TABLE(占位图片)

namespace {

bool ParseColor(const std::string& text, eng::Color& out) {
  unsigned r = 0, g = 0, b = 0;
  char tail = 0;
  if (text.size() != 7 || std::sscanf(text.c_str(), "#%2x%2x%2x%c", &r, &g, &b, &tail) != 3) return false;
  out = eng::Color(r / 255.f, g / 255.f, b / 255.f, 1.f);
  return true;
}

bool ParseShape(const std::string& text, eng::PlaceholderShape& out) {
  if (text == "rect") return out = eng::PlaceholderShape::Rect, true;
  if (text == "rounded") return out = eng::PlaceholderShape::Rounded, true;
  if (text == "circle") return out = eng::PlaceholderShape::Circle, true;
  return false;
}

void CheckPlaceholderRow(const 占位图片Data& r, cfg::RowContext& ctx) {
  eng::Color c;
  eng::PlaceholderShape shape;
  if (!ParseColor(r.color, c)) ctx.Error("color", "expected \"#RRGGBB\", got \"" + r.color + "\"");
  if (r.size.size() != 2 || r.size[0] <= 0 || r.size[1] <= 0 || r.size[0] > 4096 || r.size[1] > 4096)
    ctx.Error("size", "expected [width, height], each from 1 to 4096 pixels");
  if (!ParseShape(r.shape, shape)) ctx.Error("shape", "expected \"rect\", \"rounded\" or \"circle\"");
  if (r.key.empty()) ctx.Error("key", "empty");
}

}  // namespace

占位图片Data* 占位图片::Find(const std::string& key) const {
  for (const auto& r : Datas)
    if (r->key == key) return r.get();
  return nullptr;
}

const eng::Sprite* 占位图片::Register(const 占位图片Data& row) {
  eng::Color c;
  eng::PlaceholderShape shape;
  if (!ParseColor(row.color, c) || !ParseShape(row.shape, shape) || row.size.size() != 2) return nullptr;
  return eng::Sprites::RegisterPlaceholder(
      row.key, c, {static_cast<float>(row.size[0]), static_cast<float>(row.size[1])}, row.label, shape);
}

const cfg::TableSchema<占位图片, 占位图片Data>& 占位图片::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<占位图片, 占位图片Data>();
    s.rows()
        .Add("key", &占位图片Data::key).Key(cfg::kSpriteSpace)
        .Add("color", &占位图片Data::color)
        .Add("size", &占位图片Data::size)
        .Add("shape", &占位图片Data::shape)
        .Add("label", &占位图片Data::label)
        .Check(CheckPlaceholderRow);
    return s;
  }();
  return schema;
}
