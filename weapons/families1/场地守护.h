#pragma once

class Base武器;

// Whether a weapon's lasting fields (stakes, lines, formations, landed
// fireballs) may stay on the battlefield: only while the weapon exists, is
// armed, is not sealed, and its hero has not fallen out of the level. A
// field whose weapon left play goes back to the pool at its next frame
// rather than dealing damage for a weapon that no longer fires.
class 场地守护 {
 public:
  static bool 武器在场(const Base武器* w);
};
