/*
 * Finds the base address for a server name by asking the overrides, then the environment, then a
 * JSON file, and checks the address it found before giving it out. The static calls forward to the
 * current context's service, which holds the overrides and the values read from the file. The file
 * is read at the first lookup that gets as far as the third source and then stays cached until
 * another file is set.
 */
#include "engine/net/ServerConfig.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Context.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/Url.h"
#include "engine/storage/UserDir.h"

namespace eng {

namespace {

// Files bigger than this are not a list of addresses.
constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

// Runs at every lookup, not when a value is stored, so a bad address is accepted silently by
// SetOverride and logs its warning each time it is asked for.
std::optional<std::string> Usable(const std::string& name, const std::string& url, const char* source) {
  std::string why;
  if (!ParseUrl(url, &why)) {
    Log::Warning("服务器地址无效 (" + std::string(source) + ") " + name + ": " + why);
    return std::nullopt;
  }
  return url;
}

}  // namespace

void ServerConfig::Set(const std::string& name, const std::string& url) {
  Context::Current().Service<ServerConfig>().SetOverride(name, url);
}

std::optional<std::string> ServerConfig::Get(const std::string& name) {
  return Context::Current().Service<ServerConfig>().Lookup(name);
}

void ServerConfig::SetOverride(const std::string& name, const std::string& url) { overrides_[name] = url; }

void ServerConfig::ClearOverride(const std::string& name) { overrides_.erase(name); }

void ServerConfig::SetFile(const std::filesystem::path& file) {
  file_ = file;
  // Both the flag and the old values must go, or names found only in the previous file would still
  // answer.
  file_loaded_ = false;
  file_values_.clear();
}

std::filesystem::path ServerConfig::File() const {
  if (file_) return *file_;
  const auto& dir = UserDir::Get();
  return dir.empty() ? std::filesystem::path() : dir / "servers.json";
}

std::string ServerConfig::EnvName(const std::string& name) {
  std::string out = "DRAGON_SERVER_";
  for (char ch : name) {
    unsigned char c = static_cast<unsigned char>(ch);
    // "cdn-eu" gives DRAGON_SERVER_CDN_EU. Names that differ only in case or punctuation, such as
    // "a-b" and "A_b", share one variable.
    out += std::isalnum(c) && c < 0x80 ? static_cast<char>(std::toupper(c)) : '_';
  }
  return out;
}

void ServerConfig::LoadFile() {
  if (file_loaded_) return;
  // Set before reading, so a missing or broken file is tried and warned about once, not at each
  // lookup.
  file_loaded_ = true;
  std::filesystem::path file = File();
  std::error_code ec;
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return;
  auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxFileBytes) {
    Log::Warning("服务器配置文件过大或不可读: " + file.string());
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string why;
  auto j = ParseJson(ss.str(), &why);
  if (!j || !j->is_object()) {
    Log::Warning("服务器配置文件无效: " + file.string() + (j ? ": expected an object" : ": " + why));
    return;
  }
  for (auto it = j->begin(); it != j->end(); ++it) {
    if (!it.value().is_string()) {
      Log::Warning("服务器配置文件无效: " + file.string() + ": " + it.key() + " is not a string");
      // One bad entry is skipped; the other names in the file still count.
      continue;
    }
    file_values_[it.key()] = it.value().get<std::string>();
  }
}

// The first source that has the name decides even when its address is unusable: the result is then
// none and later sources are not asked. An empty override therefore hides the file's entry, while
// an empty environment variable counts as unset.
std::optional<std::string> ServerConfig::Lookup(const std::string& name) {
  if (auto it = overrides_.find(name); it != overrides_.end()) return Usable(name, it->second, "override");
  if (const char* env = std::getenv(EnvName(name).c_str()); env && *env) return Usable(name, env, "environment");
  LoadFile();
  if (auto it = file_values_.find(name); it != file_values_.end()) return Usable(name, it->second, "servers.json");
  return std::nullopt;
}

}  // namespace eng
