#pragma once

#include "core/event_bus/事件键表.h"

namespace startup {

// The rewarded-ad events are declared once, with every other key, in the
// framework's key table; the ad service raises them under these names.
// With the purpose after every successful watched ad (the guard skills and
// the free affix refresh raise it too); the battlefield counts them per
// battle.
using M0::EventKey_广告行为成功不仅仅广告;
// With true after every successful watched ad, after the event above; the
// task record counts it.
using M0::EventKey_广告成功回调;

}  // namespace startup
