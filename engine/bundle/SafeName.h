#pragma once

#include <string_view>

namespace eng {

inline constexpr size_t kMaxSafeNameLength = 128;

// Names that come from bundles, manifests or servers and end up as file
// names: only letters, digits, '_', '.' and '-'; not empty, not ".", no
// "..", at most 128 characters. Anything else never reaches the file system.
bool IsSafeName(std::string_view name);

// Asset names inside a bundle never touch the file system, and the design
// data names its art in Chinese ("黄龙0", "青龙_SkeletonData"): the rules of
// IsSafeName, with well-formed UTF-8 letters beyond ASCII allowed too (no
// control, separator or overlong sequences). At most 128 bytes.
bool IsSafeAssetName(std::string_view name);

}  // namespace eng
