#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace eng {

// Named base addresses of the servers the game talks to ("game", "report",
// "content", ...). They come from configuration, never from code; the first
// source that names one wins:
//   1. overrides the application sets from its command line: Set(name, url);
//   2. the environment variable DRAGON_SERVER_<NAME> (name upper-cased,
//      characters other than letters and digits as "_");
//   3. servers.json in the user dir: {"game": "https://host/api/", ...}.
// Only http and https addresses count; anything else is ignored with a
// warning. With none configured Get answers nothing and callers must fail
// cleanly. Per-context service; the static calls use the current context.
class ServerConfig {
 public:
  static void Set(const std::string& name, const std::string& url);
  static std::optional<std::string> Get(const std::string& name);

  void SetOverride(const std::string& name, const std::string& url);
  void ClearOverride(const std::string& name);
  std::optional<std::string> Lookup(const std::string& name);
  // The file read for source 3; default <user dir>/servers.json. Re-read on
  // the next lookup.
  void SetFile(const std::filesystem::path& file);
  std::filesystem::path File() const;

  static std::string EnvName(const std::string& name);

 private:
  void LoadFile();

  std::map<std::string, std::string> overrides_;
  std::map<std::string, std::string> file_values_;
  std::optional<std::filesystem::path> file_;
  bool file_loaded_ = false;
};

}  // namespace eng
