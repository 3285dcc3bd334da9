// bundle_packer --name NAME --version N --out FILE [--dep NAME]... FOLDER
//
// Packs the files of FOLDER into one bundle (format and naming rules in
// engine/bundle/Bundle.h and BundleWriter.h). Exits 0 on success, 1 on a bad
// input with a message on stderr, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/bundle/AtomicFile.h"
#include "engine/bundle/BundleWriter.h"

namespace {

// Returns the exit code for bad arguments, so a caller can report and leave main in one statement.
int Usage(const std::string& why) {
  std::fprintf(stderr, "bundle_packer: %s\n", why.c_str());
  std::fprintf(stderr, "usage: bundle_packer --name NAME --version N --out FILE [--dep NAME]... FOLDER\n");
  return 2;
}

bool ParseVersion(const std::string& text, int64_t& out) {
  // At most 18 digits: 999999999999999999 fits in 64 bits, so std::stoll cannot overflow and
  // throw. A sign is refused like any other non-digit, so "-1" fails on its first character.
  if (text.empty() || text.size() > 18) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  out = std::stoll(text);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  eng::PackOptions options;
  std::string out, folder;
  bool haveVersion = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Moves i on to the option's value, so the loop's own ++i then skips it. With nothing left on
    // the command line it returns false and leaves dst alone.
    auto value = [&](std::string& dst) {
      if (i + 1 >= argc) return false;
      dst = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--name") {
      if (!value(options.name)) return Usage("--name needs a value");
    } else if (arg == "--version") {
      if (!value(v) || !ParseVersion(v, options.version)) return Usage("--version needs a whole number >= 0");
      // 0 is a valid version, so a flag and not the number tells whether one was given.
      haveVersion = true;
    } else if (arg == "--out") {
      if (!value(out)) return Usage("--out needs a file");
    } else if (arg == "--dep") {
      if (!value(v)) return Usage("--dep needs a bundle name");
      options.dependencies.push_back(v);
    } else if (arg.starts_with("--")) {
      // Tested before the folder case, so a mistyped option is not taken for the folder.
      return Usage("unknown option " + arg);
    } else if (folder.empty()) {
      folder = arg;
    } else {
      return Usage("more than one folder given");
    }
  }
  if (options.name.empty()) return Usage("--name is required");
  if (!haveVersion) return Usage("--version is required");
  if (out.empty()) return Usage("--out is required");
  if (folder.empty()) return Usage("no folder given");

  std::string error;
  auto bytes = eng::PackFolder(folder, options, error);
  if (!bytes) {
    std::fprintf(stderr, "bundle_packer: %s\n", error.c_str());
    return 1;
  }
  // Reached with the whole bundle in memory: a failed pack has returned above, before the output
  // path is touched.
  if (!eng::WriteFileAtomic(out, *bytes, error)) {
    std::fprintf(stderr, "bundle_packer: cannot write %s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  std::printf("%s: %zu bytes\n", out.c_str(), bytes->size());
  return 0;
}
