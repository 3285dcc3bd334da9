#include "engine/storage/UserDir.h"

#include <cstdlib>
#include <system_error>

#include <SDL.h>

#include "engine/log/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

std::string EnvOrEmpty(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

fs::path SdlPrefPath() {
  char* raw = SDL_GetPrefPath("dragon", "dragon");
  if (!raw) {
    Log::Error(std::string("无法确定用户数据目录: ") + SDL_GetError());
    return {};
  }
  fs::path p(raw);
  SDL_free(raw);
  // SDL ends the path with a separator; drop it so the path compares equal to its directory.
  if (!p.has_filename() && p.has_parent_path()) p = p.parent_path();
  return p;
}

fs::path Choose(const std::string& flagValue) {
  if (!flagValue.empty()) return fs::path(flagValue);
  if (std::string env = EnvOrEmpty("DRAGON_USER_DIR"); !env.empty()) return fs::path(env);
  if (fs::path xdg = EnvOrEmpty("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "dragon";
  if (std::string home = EnvOrEmpty("HOME"); !home.empty()) {
    return fs::path(home) / ".local" / "share" / "dragon";
  }
  return SdlPrefPath();
}

fs::path& Current() {
  static fs::path dir;
  return dir;
}

}  // namespace

fs::path UserDir::Resolve(const std::string& flagValue) {
  fs::path dir = Choose(flagValue);
  if (dir.empty()) return dir;
  std::error_code ec;
  // Absolute so a later change of working directory cannot move the player's data.
  fs::path abs = fs::absolute(dir, ec);
  if (!ec) dir = abs;
  fs::create_directories(dir, ec);
  if (ec) {
    Log::Error("无法创建用户数据目录 " + dir.string() + ": " + ec.message());
    return {};
  }
  return dir;
}

void UserDir::Set(const fs::path& dir) { Current() = dir; }

const fs::path& UserDir::Get() { return Current(); }

}  // namespace eng
