#include "engine/platform/LargePages.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__ANDROID__)
#include <unistd.h>
#define ENG_LARGE_PAGES_BY_TUNABLE 1
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer brings its own allocator: the tunable would change nothing.
#undef ENG_LARGE_PAGES_BY_TUNABLE
#endif

namespace eng {

namespace {
constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
}  // namespace

std::optional<std::string> LargePages::Tunables(const char* current, std::string_view systemMode, bool optedOut) {
  if (optedOut) return std::nullopt;
  // Only where each program asks for itself: "always" gives every heap large
  // pages already, "never" none whatever is asked.
  if (systemMode.find("[madvise]") == std::string_view::npos) return std::nullopt;
  const std::string_view now = current ? current : "";
  // Set either way already: the player's choice, or this program restarted.
  if (now.find(kTunable) != std::string_view::npos) return std::nullopt;
  std::string out(now);
  if (!out.empty()) out += ':';
  out += kTunable;
  out += "=1";
  return out;
}

void LargePages::Prefer(char** argv) {
#ifdef ENG_LARGE_PAGES_BY_TUNABLE
  std::ifstream f("/sys/kernel/mm/transparent_hugepage/enabled");
  const std::string mode((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const char* was = std::getenv("GLIBC_TUNABLES");
  const auto tunables = Tunables(was, mode, std::getenv("DRAGON_PLAIN_PAGES") != nullptr);
  if (!tunables || !argv || !argv[0]) return;
  const std::string before = was ? was : "";
  // By its own path, so the process keeps its name (started through
  // /proc/self/exe it would be called "exe").
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return;
  self[n] = '\0';
  if (setenv("GLIBC_TUNABLES", tunables->c_str(), 1) != 0) return;
  execv(self, argv);
  // Not restarted (no /proc, say): it goes on in small pages, and the
  // children it starts see the environment it was given.
  if (was) {
    setenv("GLIBC_TUNABLES", before.c_str(), 1);
  } else {
    unsetenv("GLIBC_TUNABLES");
  }
#else
  (void)argv;
#endif
}

}  // namespace eng
