#pragma once

#include "config/config_enums.h"

// Purposes of rewarded ads; the daily, per-run and all-time counters of the
// player record are keyed by the member's name.
#define PLAYER_AD_PURPOSE_(X) \
  X(无, 0) X(刷新武器, 1) X(刷新词条, 2) X(刷新开局, 3) X(词条全要, 4) X(商店宝箱0, 5) X(商店宝箱1, 6) \
  X(离线扫荡, 7) X(刷新武器商店, 8) X(刷新每日商店, 9) X(每日商店钻石, 10) X(每日商店金币, 11) \
  X(每日商店广告券, 12) X(七日签到, 13) X(加体力, 14) X(副本2加子弹, 15) X(倍数2, 16) X(顶级词条, 17) \
  X(直接广告, 18) X(失败复活, 19) X(挑战扫荡, 20) X(双倍奖励, 21) X(顶级词条武器, 22) X(换形天赋, 23) \
  X(绿葫芦, 24) X(小师妹, 25)
CFG_DEFINE_ENUM(广告目的, PLAYER_AD_PURPOSE_)

// How long an ad's count matters: only 一局游戏 also counts it for the run.
#define PLAYER_AD_SCOPE_(X) X(一次性, 0) X(一局游戏, 1) X(每日, 2)
CFG_DEFINE_ENUM(广告时效, PLAYER_AD_SCOPE_)
