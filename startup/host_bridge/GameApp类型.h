#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "startup/host_bridge/枚举名表.h"

namespace startup {

// Analytics events of the host; the event name sent is the member's name.
#define STARTUP_HOST_EVENT_(X) \
  X(login, 0) X(app_touch, 1) X(user_guide, 2) X(start_game_level, 3) X(end_game_level, 4) X(item_upgrade, 5) \
  X(resource_change, 6)
enum class GameApp打点类型 : int { STARTUP_HOST_EVENT_(CFG_ENUM_MEMBER_) };

// Why a resource changed: the "change_type" of "resource_change", sent as
// the member's name.
#define STARTUP_RESOURCE_REASON_(X)                                                                              \
  X(shop_free_coin, 0) X(shop_ad_coin, 1) X(Jade_Redeem, 2) X(level_pass_first, 3) X(level_sweep, 4)            \
  X(level_chest, 5) X(daily_active, 6) X(weekly_active, 7) X(gourd_open, 8) X(Tower, 9) X(main_quest, 10)         \
  X(weapon_upgrade, 11) X(talent_life_upgrade, 12) X(talent_attack_upgrade, 13)                                  \
  X(talent_critical_damage_upgrade, 14) X(equipment_upgrade, 15) X(shop_free_jade, 16) X(shop_ad_jade, 17)       \
  X(shop_buy_fragment, 18) X(shop_buy_blue_chest, 19) X(shop_buy_purple_chest, 20) X(ad_stamina, 21)             \
  X(auto_recover, 22) X(level_consume, 23) X(tower_restart, 24) X(sweep_consume, 25) X(sweep, 26) X(coin_buy, 27) \
  X(jade_buy, 28) X(open_blue_chest, 29) X(open_purple_chest, 30)
enum class 资源变化原因 : int { STARTUP_RESOURCE_REASON_(CFG_ENUM_MEMBER_) };

// The host's ad-place codes ("ad_place", sent as the number). The names are
// the rewarded-ad purposes; the numbers are the host's own, not theirs.
#define STARTUP_AD_PLACE_(X)                                                                                     \
  X(无, 0) X(刷新词条, 1) X(词条全要, 2) X(失败复活, 3) X(系统技能激励, 4) X(双倍奖励, 5) X(每日商店钻石, 6)      \
  X(每日商店金币, 7) X(刷新每日商店, 8) X(商店宝箱0, 9) X(商店宝箱1, 10) X(七日签到, 11) X(每日商店广告券, 12)   \
  X(加体力, 14) X(离线扫荡, 15) X(小师妹, 16) X(绿葫芦, 17) X(对龙减速, 18) X(顶级词条武器, 19) X(直接广告, 20)  \
  X(倍数2, 21) X(刷新武器, 100) X(刷新开局, 101) X(挑战扫荡, 102) X(刷新武器商店, 103) X(副本2加子弹, 104)      \
  X(顶级词条, 105) X(换形天赋, 107)
enum class 广告目的枚举 : int { STARTUP_AD_PLACE_(CFG_ENUM_MEMBER_) };

// Host callback payloads: JSON objects of texts. A missing member (or a
// JSON null) reads as none; a number or a flag is taken as its text.
struct 回调解析初始化 {
  std::optional<std::string> googleAdid;
  std::optional<std::string> androidAdid;
  // The host's launch scene number (a sidebar launch is 1104 or 1271).
  std::optional<std::string> launchScene;
  static std::optional<回调解析初始化> 解析(const std::string& data);
};

struct 回调解析登入成功 {
  std::optional<std::string> userId;
  std::optional<std::string> time;
  std::optional<std::string> token;
  static std::optional<回调解析登入成功> 解析(const std::string& data);
};

struct 回调解析广告播放成功 {
  std::optional<std::string> code;
  std::optional<std::string> errorCode;
  std::optional<std::string> errorMsg;
  static std::optional<回调解析广告播放成功> 解析(const std::string& data);
};

struct 回调解析支付成功 {
  std::optional<std::string> message;
  std::optional<std::string> itemId;
  static std::optional<回调解析支付成功> 解析(const std::string& data);
};

struct 回调解析是否有广告 {
  std::optional<std::string> isBanner;
  std::optional<std::string> isInter;
  std::optional<std::string> isReward;
  static std::optional<回调解析是否有广告> 解析(const std::string& data);
};

}  // namespace startup

STARTUP_ENUM_NAMES(startup::GameApp打点类型, GameApp打点类型, STARTUP_HOST_EVENT_)
STARTUP_ENUM_NAMES(startup::资源变化原因, 资源变化原因, STARTUP_RESOURCE_REASON_)
STARTUP_ENUM_NAMES(startup::广告目的枚举, 广告目的枚举, STARTUP_AD_PLACE_)
