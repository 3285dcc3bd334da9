#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace eng {

// A picture to draw: a rectangle of a texture. `size` is in pixels; the
// world size is size / pixelsPerUnit. The pivot is a fraction of the size
// from the lower-left corner. uvMin / uvMax bound the rectangle in texture
// coordinates as SDL takes them: (0, 0) is the texture's top-left corner,
// so uvMin.y is the picture's top edge.
struct Sprite {
  std::string key;
  TextureId texture = 0;
  Vec2 size;  // pixels
  Vec2 uvMin{0, 0};
  Vec2 uvMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.f;

  Vec2 worldSize() const { return pixelsPerUnit > 0 ? size / pixelsPerUnit : size; }
};

}  // namespace eng
