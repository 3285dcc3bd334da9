#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Command-line options of the game executable.
struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  int frames = -1;  // run this many frames, then exit; -1 runs until closed
  std::optional<uint64_t> seed;
  std::string userDir;
  std::string dataDir;
  std::string logLevel;
  std::string screenshot;  // PNG of the last frame (or of screenshotFrame)
  int screenshotFrame = 0;  // the frame the screenshot shows, from 1; 0 the last
  std::string hostScript;  // how the desktop host answers (DesktopHost options JSON)
  bool checkData = false;

  // Parses argv; on a bad flag returns nullopt and sets the message.
  static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
  static std::string HelpText();
  // Why the folder --data-dir names cannot be the data (none, or empty);
  // empty when it can, or when no folder was named.
  std::string DataDirProblem() const;
};

// "--name=value" → name "--name" and its value (true); anything else stays
// whole (false). Shared by every parser of the game's command line.
bool SplitInlineOption(std::string& arg, std::string& value);

}  // namespace eng
