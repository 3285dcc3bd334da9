#pragma once

#include <string>
#include <vector>

#include "config/table_format/table_reader.h"

// Generated placeholder art for pictures the tables name that have no art
// file yet: drawn on first use (a coloured shape, outline and label).
struct 占位图片Data {
  std::string key;  // the sprite key
  std::string color;  // "#RRGGBB"
  std::vector<int> size;  // width, height in pixels
  std::string shape;  // "rect", "rounded" or "circle"
  std::string label;
};

class 占位图片 : public M1::BaseModel<占位图片, 占位图片Data> {
 public:
  static const cfg::TableSchema<占位图片, 占位图片Data>& Schema();
  CFG_TABLE_FROM_JSON(占位图片, 占位图片Data)

  占位图片Data* Find(const std::string& key) const;
  // Draws the placeholder of a row; null when the row's values do not draw.
  static const eng::Sprite* Register(const 占位图片Data& row);
};
