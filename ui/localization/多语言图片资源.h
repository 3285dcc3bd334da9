#pragma once

#include <string>
#include <vector>

#include "core/persisted_record/组合类.h"
#include "engine/render/Sprite.h"

// A list of (text id, sprite) pairs kept as a data asset; nothing reads it.
struct 多语言图片资源 {
  std::vector<组合类<std::string, const eng::Sprite*>> All;
};
