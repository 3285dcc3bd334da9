#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "config/config_enums.h"
#include "config/neighbours/玩家记录接口.h"
#include "config/table_format/table_reader.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"

// One experience level and one level of each growth track (row Id = track level + 1).
struct ExpData {
  int Id = 0;
  int 血量 = 0;
  int 攻击力加值 = 0;
  float 暴击率百分比 = 0;
  int 升级经验 = 0;
  std::string 升级货币;  // "金币" or "钻石"
  int 升级消耗 = 0;
  int 升级上限 = 0;  // talent level before the row counts for a track
  int 升级天赋 = 0;
};

class Exp配置 : public M1::BaseModel<Exp配置, ExpData> {
 public:
  static const cfg::TableSchema<Exp配置, ExpData>& Schema();
  CFG_TABLE_FROM_JSON(Exp配置, ExpData)

  int 到达天赋n需要几级(int i) const;
  行 Get等级(int userExp) const;
  行 Get等级() const { return Get等级(eng::Seam<玩家记录接口>::Get().经验()); }
  std::pair<行, 行> Get等级S(int userExp) const;
  std::pair<行, 行> Get专项等级s(int level) const;
  bool 真满级(int index) const;
  // 1 raised, 0 not allowed, -1 not paid.
  int 专项升级(int i) const;
  bool 专项升级条件(int i) const;
  std::tuple<int, int, float> Get培养总值() const;
  std::map<玩家常用属性, float> Get加成() const;

 private:
  const ExpData* Row(int id) const;
};
