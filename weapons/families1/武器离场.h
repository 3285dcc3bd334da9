#pragma once

class 子弹;

// Whether a lasting area (a field, a pool, a fire column) has outlived the
// weapon that laid it: the weapon is gone, disarmed or sealed. Such an area
// must go back to the pool at once rather than keep hurting or holding what
// it touches for a weapon that no longer fires.
class 武器离场 {
 public:
  static bool 已离场(const 子弹& b);
};
