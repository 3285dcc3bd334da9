#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Folders on disk read through the web client as if a file server served
// them ("file:" addresses), with the rules of the content server.

// "file://" and the absolute path, every byte other than A-Z a-z 0-9 - . _ ~
// and "/" percent-encoded (so spaces and 汉字 in a path are fine).
std::string FileUrl(const std::filesystem::path& path);

// The absolute path a "file:///..." address names, percent-decoded. Fails
// (with a reason) on another form, a host, a query or fragment, control
// characters or spaces, a bad escape or an encoded NUL.
std::optional<std::string> ParseFileUrl(std::string_view url, std::string* error = nullptr);

// The file a served path ("/CDN/x", '/'-separated, decoded) names under
// root; none when it is refused or there is no such file. Paths with "..",
// ".", empty or backslash segments, or leading outside root (also through a
// symbolic link), are refused. A path naming a folder names the file of the
// folder's own name inside it ("/CDN/StreamingAssets" is
// CDN/StreamingAssets/StreamingAssets).
std::optional<std::filesystem::path> ResolveServedFile(const std::filesystem::path& root, std::string_view path);

}  // namespace eng
