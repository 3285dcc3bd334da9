#pragma once

namespace M1 {

// Marks a row field that holds a picture path with the name of the row's
// sprite field showing the same picture. Descriptive only: the running
// game never reads it.
//   static constexpr M1::Path转SpriteAttribute path_sprite{"Icon"};
struct Path转SpriteAttribute {
  const char* sType;
};

}  // namespace M1
