#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The heap in 2 MiB pages where the system leaves them to the program.
// The battle's frame walks tens of thousands of objects scattered over a
// heap of a hundred megabytes or more; in 4 KiB pages nearly every object
// costs an address translation miss on top of its cache miss, and the
// frame, the benchmarks and a world's teardown spend much of their time
// there. The C library puts its heap in large pages when its tunable asks
// for it, and reads tunables only when the process starts: so the program
// starts itself again, once, with the tunable added to its environment.
class LargePages {
 public:
  // First thing in main: may replace the process with itself (same
  // arguments, same environment plus the tunable) and return only when it
  // does not. Nothing is done under a sanitizer, off Linux with the GNU C
  // library, where the system gives large pages to every heap or to none,
  // when the tunable is already set either way, or when DRAGON_PLAIN_PAGES
  // is set (a debugger, a comparison).
  static void Prefer(char** argv);

  // The tunables the program restarts with, or none to go on as it is:
  // from the current GLIBC_TUNABLES (null when unset), the system's large
  // page mode (the contents of its "enabled" setting, the chosen mode in
  // brackets) and whether the player opted out.
  static std::optional<std::string> Tunables(const char* current, std::string_view systemMode, bool optedOut);
};

}  // namespace eng
