/*
 * Checks names character by character against a list of what is allowed, so anything unforeseen is
 * refused. IsSafeName takes ASCII only; IsSafeAssetName applies the same ASCII rules and also
 * decodes and checks multi-byte UTF-8.
 */
#include "engine/bundle/SafeName.h"

#include <cstdint>

namespace eng {

bool IsSafeName(std::string_view name) {
  if (name.empty() || name.size() > kMaxSafeNameLength || name == ".") return false;
  // Refuses two dots in a row anywhere, so "a..b" fails as well as "..".
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
              c == '-';
    if (!ok) return false;
  }
  return true;
}

bool IsSafeAssetName(std::string_view name) {
  if (name.empty() || name.size() > kMaxSafeNameLength || name == ".") return false;
  if (name.find("..") != std::string_view::npos) return false;
  for (size_t i = 0; i < name.size();) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the
    // comparison below.
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x80) {
      bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                c == '-';
      if (!ok) return false;
      ++i;
      continue;
    }
    // Lead byte: 2, 3 or 4 byte sequences; continuation bytes 10xxxxxx.
    size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // The length test keeps the loop below from reading past a sequence cut off at the end of the
    // name.
    if (len == 0 || i + len > name.size()) return false;
    uint32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(name[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // For E9 BE 99, cp goes 0x9, 0x27E, 0x9F99.
      cp = (cp << 6) | (cc & 0x3F);
    }
    const uint32_t minimum = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
    // Overlong forms, surrogates, beyond Unicode, and the C1 controls and
    // the no-break and other spaces of Latin-1 and general punctuation.
    if (cp < minimum || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    if (cp < 0xA1 || cp == 0x2028 || cp == 0x2029 || (cp >= 0x2000 && cp <= 0x200F) || cp == 0x3000 ||
        cp == 0xFEFF)
      return false;
    i += len;
  }
  return true;
}

}  // namespace eng
