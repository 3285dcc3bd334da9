#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace 启动 {

// Where the content server is. Its base address is the server address
// "content" (eng::ServerConfig: command line, DRAGON_SERVER_CONTENT, or
// servers.json in the user directory). With none configured it is the
// built-in content (eng::Resources::ContentDir: the shipped data packed in
// the server's layout), read as a file: address through the web client, so
// the version file, the checks and the saved copies work as with a server.
class 内容地址 {
 public:
  static constexpr const char* kServer = "content";
  // Overrides of the build entry's ABPath and Url, looked up the same way.
  static constexpr const char* kDataServer = "content_data";
  static constexpr const char* kVersionServer = "content_versions";

  // The content address without a trailing "/": the configured server, else
  // the built-in content; none when there is neither.
  static std::optional<std::string> 基址();
  // The configured "content" address alone; none when not configured.
  static std::optional<std::string> 服务器基址();
  // The built-in content folder and its file: address (which the web client
  // is then allowed to read); none when the data has no pack.
  static std::optional<std::filesystem::path> 内置目录();
  static std::optional<std::string> 内置基址();
  // The address a configured value names: the override `serverName` when
  // configured, else `value` itself when it is a whole http(s) address, else
  // the content address followed by `value` when it is a path ("/AB").
  // None when nothing usable is configured.
  static std::optional<std::string> 解析(std::string_view value, const std::string& serverName);
  // Percent-encodes one path segment (every byte outside A-Z a-z 0-9 - . _ ~),
  // so a name can never add a path, a query or a fragment.
  static std::string 编码(std::string_view segment);
  // A bundle name that may become a file name and an address part: only
  // a-z 0-9 _ . - (at most 128, no ".."), or the manifest bundle's name
  // "StreamingAssets".
  static bool 可用包名(std::string_view name);
};

}  // namespace 启动
