#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/LargePages.h"

namespace {

// When the program restarts itself for large pages, and with what: once,
// only where the system leaves the choice to it, never against the
// player's own setting, keeping the tunables already set.
TEST(LargePagesTest, TheTunableIsAddedOnceAndOnlyWhereTheProgramChooses) {
  constexpr const char* kMadvise = "always [madvise] never\n";
  struct Case {
    const char* what;
    const char* current;
    const char* mode;
    bool optedOut;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"nothing set", nullptr, kMadvise, false, "glibc.malloc.hugetlb=1"},
      {"set but empty", "", kMadvise, false, "glibc.malloc.hugetlb=1"},
      {"other tunables kept", "glibc.malloc.arena_max=2", kMadvise, false,
       "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
      {"restarted already", "glibc.malloc.hugetlb=1", kMadvise, false, std::nullopt},
      {"the player's own choice", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", kMadvise, false, std::nullopt},
      {"every heap large already", nullptr, "[always] madvise never\n", false, std::nullopt},
      {"no large pages at all", nullptr, "always madvise [never]\n", false, std::nullopt},
      {"no such setting", nullptr, "", false, std::nullopt},
      {"opted out", nullptr, kMadvise, true, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::LargePages::Tunables(c.current, c.mode, c.optedOut), c.want) << c.what;
}

}  // namespace
