#pragma once

#include <set>
#include <string>

namespace test {

// A weapon family deployed headless with every affix its weapon reads.
struct WeaponFamily {
  const char* name;
  int weapon;
  const char* learn;
};

// Plays a minute of level 1010 through the game with the family deployed and
// its affixes learned, and checks that it ran, fired, learned every affix and
// logged no error line that the same level with the starting pistol alone
// does not log (numbers blanked), besides those in `allowed`.
void PlayWeaponFamily(const WeaponFamily& f, const std::set<std::string>& allowed = {});

}  // namespace test
