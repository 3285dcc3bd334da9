#pragma once

#include <string_view>

namespace eng {

inline constexpr size_t kMaxSafeNameLength = 128;

// Names that come from bundles, manifests or servers and end up as file
// names: only letters, digits, '_', '.' and '-'; not empty, not ".", no
// "..", at most 128 characters. Anything else never reaches the file system.
bool IsSafeName(std::string_view name);

}  // namespace eng
