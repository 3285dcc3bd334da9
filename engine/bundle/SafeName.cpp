#include "engine/bundle/SafeName.h"

namespace eng {

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxSafeNameLength || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-';
    if (!ok) return false;
  }
  return true;
}

}  // namespace eng
