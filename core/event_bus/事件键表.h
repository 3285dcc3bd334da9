#pragma once

#include <string>

#include "core/event_bus/事件键.h"

class BaseWindow;

// Every key of the game's event bus, each with its payload, declared once
// here so that every layer (the framework is the lowest) raises and hears it
// with the same types. The texts are the design's. Keys made at run time
// (a radio-button group's key) stay texts.
namespace M0 {

// The player record's day handling, at load and at the boot object's day change.
inline constexpr 事件键<> EventKey_隔天触发{"EventKey_隔天触发"};
// The scene switch: before loading, and after it with the scene name.
inline constexpr 事件键<> EventKey_切换场景前{"EventKey_切换场景前"};
inline constexpr 事件键<std::string> EventKey_切换场景后{"EventKey_切换场景后"};
// Every window's open and close, with the window.
inline constexpr 事件键<BaseWindow*> EventKey_OpenWindow{"OpenWindow"};
inline constexpr 事件键<BaseWindow*> EventKey_CloseWindow{"CloseWindow"};
// The red-dot badges refresh.
inline constexpr 事件键<> EventKey_红点更新{"红点更新"};
// A stage reward was claimed.
inline constexpr 事件键<> EventKey_阶段奖励领取{"阶段奖励领取"};
// An item's amount changed: item key, new amount.
inline constexpr 事件键<int, int> EventKey_更新物品{"更新物品"};
// The player's level, after a talent upgrade.
inline constexpr 事件键<int> EventKey_等级变化{"等级变化"};
// The player's experience, after a gain.
inline constexpr 事件键<int> EventKey_经验值变化{"经验值变化"};
// A reward was granted.
inline constexpr 事件键<> EventKey_领取奖励{"领取奖励"};
// The reward popup closed (raised once).
inline constexpr 事件键<> EventKey_商店宝箱升级事件{"EventKey_商店宝箱升级事件"};
// The time scale changed: whether play stands still.
inline constexpr 事件键<bool> EventKey_时间暂停{"时间暂停"};
// After every rewarded-ad attempt: whether it succeeded.
inline constexpr 事件键<bool> EventKey_广告成功回调{"广告成功回调"};
// A rewarded action succeeded (an ad, a guard skill, a free affix refresh): its purpose.
inline constexpr 事件键<std::string> EventKey_广告行为成功不仅仅广告{"广告行为成功不仅仅广告"};
// Declared by the design, raised by nothing.
inline constexpr 事件键<> EventKey_游戏结束{"EventKey_游戏结束"};
inline constexpr 事件键<> EventKey_游戏开始{"EventKey_游戏开始"};
inline constexpr 事件键<> EventKey_设游戏模式{"EventKey_设游戏模式"};
inline constexpr 事件键<> EventKey_鼠标点击事件{"EventKey_鼠标点击事件"};

}  // namespace M0
