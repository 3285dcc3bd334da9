#pragma once

#include <string>

#include "core/event_bus/事件键.h"

namespace startup {

// Raised with the purpose after every successful watched ad (the guard
// skills and the free affix refresh raise it too); the battlefield counts
// them per battle.
inline constexpr M0::事件键<std::string> EventKey_广告行为成功不仅仅广告{"广告行为成功不仅仅广告"};
// Raised with true after every successful watched ad, after the event
// above; the task record counts it.
inline constexpr M0::事件键<bool> EventKey_广告成功回调{"广告成功回调"};

}  // namespace startup
