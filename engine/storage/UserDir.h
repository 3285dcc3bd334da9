#pragma once

#include <filesystem>
#include <string>

namespace eng {

// Where the player's saves, settings and logs live for this run.
class UserDir {
public:
  // First match wins: flagValue (the --user-dir flag) if not empty; $DRAGON_USER_DIR if set and
  // not empty; $XDG_DATA_HOME/dragon if XDG_DATA_HOME is absolute; $HOME/.local/share/dragon if
  // HOME is set and not empty; SDL's preference path for "dragon". The result is made absolute
  // and the directory is created. Returns an empty path, with the reason logged, if no location
  // can be determined or the directory cannot be created.
  static std::filesystem::path Resolve(const std::string& flagValue);

  // The directory chosen for this run; Get returns an empty path until Set is called.
  static void Set(const std::filesystem::path& dir);
  static const std::filesystem::path& Get();
};

}  // namespace eng
