#include "engine/core/AppOptions.h"

#include <charconv>

namespace eng {

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    bool inlineValue = false;
    if (auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      inlineValue = true;
    }
    auto needValue = [&](std::string& out) {
      if (inlineValue) {
        out = value;
        return true;
      }
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--check-data") {
      o.checkData = true;
    } else if (a == "--frames") {
      if (!needValue(v)) return std::nullopt;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number >= 0, got \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!needValue(v)) return std::nullopt;
      uint64_t s = 0;
      if (!ParseNumber(v, s)) {
        error = "--seed needs a whole number >= 0, got \"" + v + "\"";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--user-dir") {
      if (!needValue(o.userDir)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!needValue(o.dataDir)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!needValue(o.screenshot)) return std::nullopt;
    } else if (a == "--screenshot-frame") {
      if (!needValue(v)) return std::nullopt;
      if (!ParseNumber(v, o.screenshotFrame) || o.screenshotFrame < 1) {
        error = "--screenshot-frame needs a whole number >= 1, got \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--host-script") {
      if (!needValue(o.hostScript)) return std::nullopt;
      if (o.hostScript.empty()) {
        error = "--host-script needs a file";
        return std::nullopt;
      }
    } else if (a == "--log-level") {
      if (!needValue(o.logLevel)) return std::nullopt;
    } else {
      error = "unknown option \"" + args[i] + "\" (see --help)";
      return std::nullopt;
    }
  }
  if (o.screenshotFrame > 0 && o.screenshot.empty()) {
    error = "--screenshot-frame needs --screenshot FILE";
    return std::nullopt;
  }
  if (o.screenshotFrame > 0 && o.frames >= 0 && o.screenshotFrame > o.frames) {
    error = "--screenshot-frame " + std::to_string(o.screenshotFrame) + " is after the last of --frames " +
            std::to_string(o.frames);
    return std::nullopt;
  }
  return o;
}

std::string AppOptions::HelpText() {
  return "Usage: dragon [options]\n"
         "  --help              show this text\n"
         "  --version           print the version\n"
         "  --headless          run without a window (also when no display is found)\n"
         "  --frames N          run N frames, then exit (headless: N steps of 1/60 s)\n"
         "  --seed N            seed of the shared random generator\n"
         "  --user-dir DIR      user data directory (stored settings, logs, downloads)\n"
         "  --data-dir DIR      built-in data directory\n"
         "  --log-level LEVEL   info, warning, error or off\n"
         "  --screenshot FILE   write a PNG of the last frame (headless, the only frame drawn)\n"
         "  --screenshot-frame N  the screenshot shows frame N (from 1) instead\n"
         "  --host-script FILE  how the desktop host answers ads (JSON, see README;\n"
         "                      also $DRAGON_HOST_SCRIPT)\n"
         "  --check-data        check the design data and exit\n";
}

}  // namespace eng
