#include "player/UserHelp应答.h"

#include <optional>
#include <utility>
#include <vector>

#include "config/growth_tables/Exp配置.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/weapon_tables/武器玩家接口.h"
#include "core/dialogs/通用提示.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"

void UserHelp应答::安装() {
  auto& weapons = 武器玩家接口::Current();
  weapons.拥有武器 = [](int id) { return UserHelp::Instance().Get拥有武器(id); };
  weapons.武器等级 = [](int id) -> std::optional<int> {
    UserHelp& h = UserHelp::Instance();
    if (!h.Get拥有武器(id)) return std::nullopt;
    return h.Get武器等级(id);
  };
  weapons.拥有碎片 = [](int id) { return UserHelp::Instance().Get拥有碎片(id); };
  weapons.货币 = [](货币枚举 c) { return UserHelp::Instance().Get货币(c); };
  weapons.物品数量 = [](int key) { return User::Instance().Get货币(key); };
  weapons.关卡进度 = [](int 关卡序号) -> std::optional<int> {
    for (const auto& e : User::Instance().Finish)
      if (e.t1 == 关卡序号) return e.t2;
    return std::nullopt;
  };
  weapons.侧边栏 = [] { return User::Instance().侧边栏; };
  weapons.关卡宝箱已领取 = [](int target) {
    for (const auto& e : Task数据::Instance().ListLevelSelectReward)
      if (e.taskType == 6 && e.targetLevel == target && e.alreadyReceived) return true;
    return false;
  };
  weapons.提示 = [](const std::string& format, const std::string& arg, int iconKind) {
    通用提示::Play2(format, {文本参数(arg)}, static_cast<提示类型>(iconKind));
  };

  auto& growth = 成长玩家接口::Current();
  growth.经验 = [] { return User::Instance().exp; };
  growth.天赋等级 = [] { return User::Instance().Light; };
  growth.专项等级 = [](int track) {
    const auto& tracks = User::Instance().Level进度2;
    return track >= 0 && track < static_cast<int>(tracks.size()) ? tracks[track] : 0;
  };
  growth.设置专项等级 = [](int track, int level) {
    if (track < 0) return;
    auto& tracks = User::Instance().Level进度2;
    if (static_cast<int>(tracks.size()) <= track) tracks.resize(track + 1, 0);
    tracks[track] = level;
  };
  growth.货币 = [](货币枚举 c) { return UserHelp::Instance().Get货币(c); };
  growth.消耗货币 = [](货币枚举 c, int amount) { return UserHelp::Instance().消耗货币(c, amount); };
  growth.保存 = [] { User::Instance().及时保存数据(true); };

  auto& record = 玩家记录接口::Current();
  record.已装备 = [] {
    std::vector<std::pair<int, int>> slots;
    for (const auto& e : User::Instance().equip1) slots.emplace_back(e.t1, e.t2);
    return slots;
  };
  record.Get拥有装备数量 = [](int id, int level, bool worn) {
    return UserHelp::Instance().Get拥有装备数量(id, level, worn);
  };
  record.Get主角等级 = [](int id) { return UserHelp::Instance().Get主角等级(id); };
  record.Get当日限次 = [](const std::string& key) { return UserHelp::Instance().Get当日限次(key); };
  record.exp2 = [] { return User::Instance().exp2; };
  record.allQ = [] { return User::Instance().allQ; };
  record.消耗灵气获得宝箱 = [](int id, int cost) { User::Instance().消耗灵气获得宝箱(id, cost); };
  record.有货币条目 = [](int key) {
    for (const auto& e : User::Instance().D)
      if (e.t1 == key) return true;
    return false;
  };
  record.追加货币条目 = [](int key, int amount) { User::Instance().D.push_back({key, amount}); };
}
