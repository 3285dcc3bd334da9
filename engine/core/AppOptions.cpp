/*
 * Turns the command line into an AppOptions value, stopping at the first bad flag with a message.
 * Parse splits "--name=value" with SplitInlineOption, takes the value from there or from the next
 * argument, and reads numbers with ReadNumber. Rules that involve two flags are checked after the
 * loop, since flags may come in any order. The data folder is looked at separately, by
 * DataDirProblem.
 */
#include "engine/core/AppOptions.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <utility>

namespace eng {

namespace {
// A whole number of the flag's range, or the message naming what is wrong
// with it: not a number, or one beyond the range.
template <class T>
bool ReadNumber(const std::string& flag, const std::string& v, T least, T& out, std::string& error) {
  // out is written only on success, so a refused value leaves the option's default in place.
  T n{};
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // The parse must use up the whole text: "12x" stops at the x. An empty text would also end at
  // its end, hence the separate test.
  const bool whole = !v.empty() && p == v.data() + v.size();
  // cmp_less compares by value even if the two types differ in sign.
  if (whole && ec == std::errc() && !std::cmp_less(n, least)) {
    out = n;
    return true;
  }
  const std::string range =
      std::to_string(least) + " to " + std::to_string(std::numeric_limits<T>::max());
  // On overflow from_chars still moves past all the digits, so a number too big for T counts as
  // whole and gets the range message. So does -1 for --frames; for the unsigned --seed the minus
  // sign does not parse, which gives the other message.
  if (whole && (ec == std::errc::result_out_of_range || std::cmp_less(n, least))) {
    error = flag + " " + v + " is out of range (" + range + ")";
  } else {
    error = flag + " needs a whole number from " + range + ", got \"" + v + "\"";
  }
  return false;
}
}  // namespace

// Splits at the first '=', so "--user-dir=a=b" gives the value "a=b". When it returns false, both
// strings are untouched.
bool SplitInlineOption(std::string& arg, std::string& value) {
  const auto eq = arg.find('=');
  if (arg.rfind("--", 0) != 0 || eq == std::string::npos) return false;
  // The value has to be taken before arg is cut down to the name.
  value = arg.substr(eq + 1);
  arg = arg.substr(0, eq);
  return true;
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    const bool inlineValue = SplitInlineOption(a, value);
    // Taking the next argument advances the loop's own i, so that argument is not read again as a
    // flag.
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
      if (!ReadNumber(a, v, 0, o.frames, error)) return std::nullopt;
    } else if (a == "--seed") {
      if (!needValue(v)) return std::nullopt;
      uint64_t s = 0;
      // The type is spelled out because the literal 0 is an int and would clash with s in
      // deduction.
      if (!ReadNumber<uint64_t>(a, v, 0, s, error)) return std::nullopt;
      // Stays unset without the flag, which lets Application::Run tell a seed of 0 from no seed
      // and use the clock.
      o.seed = s;
    } else if (a == "--user-dir" || a == "--data-dir") {
      std::string& dir = a == "--user-dir" ? o.userDir : o.dataDir;
      if (!needValue(dir)) return std::nullopt;
      // An empty value would quietly fall back to the default folder.
      if (dir.empty()) {
        error = a + " needs a folder, got an empty value";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!needValue(o.screenshot)) return std::nullopt;
    } else if (a == "--screenshot-frame") {
      if (!needValue(v)) return std::nullopt;
      // Starts at 1 because 0 is the default that stands for the last frame.
      if (!ReadNumber(a, v, 1, o.screenshotFrame, error)) return std::nullopt;
    } else if (a == "--host-script") {
      if (!needValue(o.hostScript)) return std::nullopt;
      if (o.hostScript.empty()) {
        error = "--host-script needs a file";
        return std::nullopt;
      }
    } else if (a == "--log-level") {
      // Only stored here; Application::Run checks the name with Log::ParseLevel.
      if (!needValue(o.logLevel)) return std::nullopt;
    } else {
      // Quotes args[i] because a has already lost any "=value" part.
      error = "unknown option \"" + args[i] + "\" (see --help)";
      return std::nullopt;
    }
  }
  if (o.screenshotFrame > 0 && o.screenshot.empty()) {
    error = "--screenshot-frame needs --screenshot FILE";
    return std::nullopt;
  }
  // Applies only when --frames was given, as -1 sets no end. With --frames 10, frame 10 is
  // accepted and 11 refused.
  if (o.screenshotFrame > 0 && o.frames >= 0 && o.screenshotFrame > o.frames) {
    error = "--screenshot-frame " + std::to_string(o.screenshotFrame) + " is after the last of --frames " +
            std::to_string(o.frames);
    return std::nullopt;
  }
  return o;
}

// Application::Run calls this before it locates the data, so a mistyped folder ends the run with
// its own message.
std::string AppOptions::DataDirProblem() const {
  if (dataDir.empty()) return {};
  std::error_code ec;
  if (!std::filesystem::is_directory(dataDir, ec)) return "--data-dir " + dataDir + ": no such folder";
  if (std::filesystem::is_empty(dataDir, ec)) return "--data-dir " + dataDir + ": the folder is empty";
  return {};
}

// Kept in step with Parse by hand: a new flag needs a branch there and a line here.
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
