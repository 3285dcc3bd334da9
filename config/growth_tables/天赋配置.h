#pragma once

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/table_reader.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/多语言文本.h"

// One talent, lit when the player's talent level reaches its Id.
struct 天赋Data {
  int Id = 0;
  天赋类型 Type = 天赋类型::攻击力;
  float 参数1 = 0;  // percentage kinds: a fraction
  int 参数2 = 0;    // 关卡产出碎片: the fragment quality (武器品质枚举 value)
  std::string 标题;
  int 所需金币 = 0;
  std::string 货币类型;  // "金币", "钻石" or "等级"
  bool 大加成 = false;

  // Stat kinds add up over every lit talent; the others hold running totals.
  bool IsStat() const;
  std::string Get内容() const;
  多语言文本 Get多语言内容() const;
  天赋Data Copy() const;
};

class 天赋配置 : public M1::BaseModel<天赋配置, 天赋Data> {
 public:
  static const cfg::TableSchema<天赋配置, 天赋Data>& Schema();
  CFG_TABLE_FROM_JSON(天赋配置, 天赋Data)

  // What the first `light` talents give: summed stats, and the latest row of each other kind and quality.
  std::pair<std::map<玩家常用属性, float>, std::vector<行>> GetAll天赋获得(int light) const;
  std::pair<行, 行> GetNext天赋(int level) const;
  std::tuple<行, 行, int> Get附近的天赋(int level) const;
  // The text of rows of one kind with their amounts summed; `datas` is not empty.
  static 多语言文本 Get内容合成(const std::vector<行>& datas);
};
