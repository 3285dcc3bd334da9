#include "engine/net/FileUrl.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Compares whole components, so /srv/ab is not inside /srv/a although the text begins alike. The
// root counts as inside itself.
bool IsInside(const fs::path& root, const fs::path& p) {
  auto q = p.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++q)
    if (q == p.end() || *q != *r) return false;
  return true;
}

}  // namespace

std::string FileUrl(const fs::path& path) {
  std::error_code ec;
  const std::string s = fs::absolute(path, ec).lexically_normal().generic_string();
  std::string out = "file://";
  for (char ch : s) {
    // Bytes above 127 may be negative as char, which would break the ranges and the kHex index. A
    // space (0x20) becomes %20.
    unsigned char c = static_cast<unsigned char>(ch);
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~' || c == '/';
    if (keep) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::optional<std::string> ParseFileUrl(std::string_view url, std::string* error) {
  constexpr std::string_view kScheme = "file://";
  if (!url.starts_with(kScheme)) return Fail(error, "not a file address"), std::nullopt;
  std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() != '/') return Fail(error, "file address names a host"), std::nullopt;
  std::string out;
  for (size_t i = 0; i < rest.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(rest[i]);
    // Only raw bytes are tested here; an escaped space, %20, is decoded below and accepted.
    if (c <= 0x20 || c == 0x7F) return Fail(error, "address contains a space or control character"), std::nullopt;
    if (c == '?' || c == '#') return Fail(error, "file address with a query or fragment"), std::nullopt;
    if (c != '%') {
      out += rest[i];
      continue;
    }
    // Both digits must lie within the text, so "%4" at the end gives -1 and is refused.
    int hi = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
    int lo = i + 2 < rest.size() ? HexValue(rest[i + 2]) : -1;
    if (hi < 0 || lo < 0) return Fail(error, "malformed escape in file address"), std::nullopt;
    char decoded = static_cast<char>(hi * 16 + lo);
    if (decoded == '\0') return Fail(error, "file address contains NUL"), std::nullopt;
    out += decoded;
    i += 2;
  }
  return out;
}

std::optional<fs::path> ResolveServedFile(const fs::path& root, std::string_view path) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  fs::path p = root;
  size_t i = 1;
  // Running up to and including path.size() makes a trailing slash yield an empty last segment, so
  // "/a/" is refused, as are "/" and "/a//b".
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    std::string_view seg = path.substr(i, j - i);
    if (seg.empty() || seg == "." || seg == ".." || seg.find('\\') != std::string_view::npos ||
        seg.find('\0') != std::string_view::npos)
      return std::nullopt;
    p /= std::string(seg);
    i = j + 1;
  }
  std::error_code ec;
  // A folder stands for the file of the same name inside it: docs becomes docs/docs.
  if (fs::is_directory(p, ec)) p /= p.filename();
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  // A symbolic link must not lead out of the folder.
  fs::path real = fs::canonical(p, ec);
  if (ec) return std::nullopt;
  // The root is resolved as well, since it may itself run through a link and then would not match
  // the file's real path.
  fs::path realRoot = fs::canonical(root, ec);
  if (ec || !IsInside(realRoot, real)) return std::nullopt;
  return real;
}

}  // namespace eng
