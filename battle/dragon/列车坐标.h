#pragma once

#include "engine/core/Vec2.h"

// One sample of a sampled dragon path: a position in the arena (the battle
// canvas's own units, reference pixels of the 720 × 1280 design).
struct 列车坐标 {
  eng::Vec2 Pos;
};
