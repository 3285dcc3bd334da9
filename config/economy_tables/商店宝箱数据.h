#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/level_tables/奖励配置.h"
#include "config/table_format/table_reader.h"

// One level of a shop chest: the chest experience that ends it, what one
// opening gives and the experience a purchase adds.
struct 商店宝箱Data {
  int Id = 0;  // consecutive within a chest, in level order
  std::string 宝箱id;  // "低级宝箱" or "高级宝箱"
  int 宝箱等级 = 0;
  int 升级经验 = 0;  // cumulative chest experience at which the level is left
  int 绿碎片 = 0;
  int 蓝碎片 = 0;
  int 紫碎片 = 0;
  int 金碎片 = 0;
  int 金碎片概率 = 0;  // 1 to 99: the gold fragments' chance in percent; else always
  int 购买获得经验 = 0;
  int 广告购买经验 = 0;
  int 直接获得武器 = 0;  // weapon granted when the level is reached; 0 for none
};

class 商店宝箱数据 : public M1::BaseModel<商店宝箱数据, 商店宝箱Data> {
 public:
  static constexpr const char* 低级宝箱 = "低级宝箱";
  static constexpr const char* 高级宝箱 = "高级宝箱";

  static const cfg::TableSchema<商店宝箱数据, 商店宝箱Data>& Schema();
  CFG_TABLE_FROM_JSON(商店宝箱数据, 商店宝箱Data)

  // What one opening of the chest gives at chest experience exp2 (new rows);
  // none, after logging "没有这个宝箱+" and the name, for a chest without rows.
  std::optional<std::vector<奖励配置::行>> Get奖励数据(const std::string& 宝箱, int exp2) const;
  // (current, next): next is the chest's level at that experience (its last
  // past the top), current the chest's level before it (null at its first).
  std::pair<行, 行> Get等级S(const std::string& 宝箱, int userExp) const;
  // The low and the high chest's rows of that level (null where absent).
  std::pair<行, 行> Get两个宝箱(int data宝箱等级) const;
  // The first milestone weapon not in the list, with its row; (0, null) when none is left.
  std::pair<int, 行> Get宝箱奖励下一个奖励(const std::vector<int>& 已经获得的奖励) const;

 private:
  // The chest's level row at that experience: the first whose 升级经验 is
  // above it, else the chest's last; null for a chest without rows.
  行 LevelAt(const std::string& 宝箱, int exp) const;
};
