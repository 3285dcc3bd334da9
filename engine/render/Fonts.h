#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace eng {

// Text metrics of the game's font (a CJK font from the system), so
// interface layout can size texts before they are drawn. Rich-text colour
// tags take no space.
class Fonts {
 public:
  // Size in pixels of the text at the font size, wrapped at wrapWidth when
  // it is above 0.
  static Vec2 MeasureText(const std::string& text, float fontSize, float wrapWidth = 0.f);
  // Path of the font file in use (empty when none was found).
  static const std::string& FontPath();
  // Height of one line at the font size, in pixels.
  static float LineHeight(float fontSize);
  // False when no usable font file was found; texts are then measured with
  // an estimate and not drawn.
  static bool Available();
};

}  // namespace eng
