#pragma once

#include "core/singleton/BaseSingle.h"

namespace startup {

// The owner of sharing for the mini-game hosts. No mini-game host is
// connected, and the settlement's share goes through the boot object's
// share hook, so it has nothing to do yet.
class 游戏分享 : public BaseSingle<游戏分享> {
 public:
  游戏分享() = default;
};

}  // namespace startup
