#include "player/UserHelp应答.h"

#include <optional>
#include <utility>
#include <vector>

#include "config/growth_tables/Exp配置.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/weapon_tables/武器玩家接口.h"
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
}
