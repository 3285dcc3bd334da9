#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

#include "tests/support/TestPaths.h"

namespace test {

// A new record's first launch goes to the first-run battle; every later one
// opens the main screen. Runs the shipped first-launch script in `cwd` on the
// user directory `userDir` (relative to it) so that a script after it starts
// on the main screen; the game's exit status.
inline int FirstLaunch(const std::filesystem::path& cwd, const std::string& userDir = "user") {
  const auto quote = [](const std::string& s) { return "'" + s + "'"; };
  const std::filesystem::path script =
      std::filesystem::path(DRAGON_TEST_SOURCE_DIR).parent_path() / "tools" / "ui_scripts" / "first_launch.txt";
  const std::string cmd = "cd " + quote(cwd.string()) + " && " + quote(DRAGON_GAME_EXE) +
                          " --headless --frames 3000 --log-level off --user-dir " + quote(userDir) + " --ui-script " +
                          quote(script.string()) + " > first_out 2> first_err";
  const int status = std::system(("( " + cmd + " )").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
