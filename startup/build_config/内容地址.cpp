/*
 * Works out the base address content is fetched from and vets the parts appended to it. A
 * configured server wins; otherwise the built-in folder is resolved to its real path, opened to
 * the web client and returned as a file address. 解析 builds on that base for path values, while 编码
 * and 可用包名 guard the bundle names that callers add afterwards.
 */
#include "startup/build_config/内容地址.h"

#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/net/FileUrl.h"
#include "engine/net/ServerConfig.h"
#include "engine/net/WebClient.h"

namespace 启动 {

namespace {

std::string WithoutTrailingSlash(std::string s) {
  while (!s.empty() && s.back() == '/') s.pop_back();
  return s;
}

bool IsWholeAddress(std::string_view v) { return v.starts_with("http://") || v.starts_with("https://"); }

}  // namespace

std::optional<std::string> 内容地址::基址() {
  if (auto server = 服务器基址()) return server;
  return 内置基址();
}

std::optional<std::string> 内容地址::服务器基址() {
  auto url = eng::ServerConfig::Get(kServer);
  if (!url) return std::nullopt;
  return WithoutTrailingSlash(*url);
}

std::optional<std::filesystem::path> 内容地址::内置目录() { return eng::Resources::ContentDir(); }

std::optional<std::string> 内容地址::内置基址() {
  auto dir = 内置目录();
  if (!dir) return std::nullopt;
  // The web client compares the address with the folder's real path.
  std::error_code ec;
  const std::filesystem::path real = std::filesystem::canonical(*dir, ec);
  if (ec) return std::nullopt;
  // The folder is registered before its address is handed out, since the web client reads only
  // from folders it was given.
  eng::Context::Current().Service<eng::WebClient>().AddFileRoot(real);
  return WithoutTrailingSlash(eng::FileUrl(real));
}

std::optional<std::string> 内容地址::解析(std::string_view value, const std::string& serverName) {
  if (auto over = eng::ServerConfig::Get(serverName)) return WithoutTrailingSlash(*over);
  if (IsWholeAddress(value)) return WithoutTrailingSlash(std::string(value));
  if (!value.starts_with("/")) return std::nullopt;
  auto base = 基址();
  if (!base) return std::nullopt;
  return WithoutTrailingSlash(*base + std::string(value));
}

std::string 内容地址::编码(std::string_view segment) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(segment.size());
  for (char ch : segment) {
    // Plain char may be signed, and a negative value would index outside kHex. As unsigned, byte
    // 0xE4 gives "%E4".
    unsigned char c = static_cast<unsigned char>(ch);
    bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~';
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

bool 内容地址::可用包名(std::string_view name) {
  // Tested first because its capital letters would fail the loop below.
  if (name == "StreamingAssets") return true;
  if (name.empty() || name.size() > 128 || name == "." || name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-')) return false;
  return true;
}

}  // namespace 启动
