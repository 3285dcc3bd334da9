#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace eng {

// A stretch of text in one colour. Runs without a colour tag take the
// text's own colour.
struct RichRun {
  std::string text;
  bool hasColor = false;
  Color color;
  bool operator==(const RichRun&) const = default;
};

// Splits text at its colour tags, as the game writes them:
// <color=#86DC52>…</color>, <Color="#E7B05A">…</Color>; tag names in any
// letter case, the value quoted or not, #RRGGBB, #RRGGBBAA or a common
// colour name. Tags nest (the innermost colour wins). A tag left open
// colours the rest of the text; a closing tag with nothing open is dropped.
// Anything else in angle brackets is ordinary text. Adjacent runs of the
// same colour are merged and empty runs left out.
std::vector<RichRun> ParseRichText(std::string_view text);

// The text without its colour tags (what takes space on screen).
std::string StripRichText(std::string_view text);

}  // namespace eng
