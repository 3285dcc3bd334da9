#pragma once

#include <numeric>

#include "player/User.h"

// The player-data service, as far as the core framework uses it.
class UserHelp {
 public:
  // The player level: the sum of the growth-track levels.
  static int Getlevel() {
    const auto& tracks = User::Instance().Level进度2;
    return std::accumulate(tracks.begin(), tracks.end(), 0);
  }
};
