#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/table_reader.h"
#include "config/多语言文本.h"

struct 装备配置Data;

// One affix; a row whose Id is a multiple of 100 is a weapon's base row and
// carries the weapon's quality.
struct 武器词条Data {
  int Id = 0;
  int 专属武器ID = 0;
  int 参数1 = 0;
  int 参数2 = 0;
  int 参数3 = 0;
  int 依赖 = 0;
  int 可学习次数 = 1;
  std::string 词条描述;  // {0} {1} {2}: 参数1..3; a backslash and n is a line break
  std::string 品质;      // a 武器品质枚举 member name
  std::string 词条类型;  // a 词条类别 member name; anything else reads as 专属
  std::string 词条名字;
  int 推送词条 = 0;
  int 补充词条 = 0;
  int 解锁 = 0;  // non-zero: never drawn into random offers

  bool IsBase() const { return Id % 100 == 0; }
  词条类别 Get词条类型() const;
  std::map<玩家常用属性, float> 转常用属性() const;
  std::string Get详情() const;
  多语言文本 Get详情多语言() const;
  // Whether the owning weapon has reached the level row that unlocks this affix.
  bool is解锁() const;
  // Whether an equipment upgrade level has reached the upgrade row of line
  // 专属武器ID that unlocks this affix (true when no row does); the item is not read.
  bool is装备解锁(const 装备配置Data* data单独, int level) const;
};

class 武器词条配置 : public M1::BaseModel<武器词条配置, 武器词条Data> {
 public:
  static const cfg::TableSchema<武器词条配置, 武器词条Data>& Schema();
  CFG_TABLE_FROM_JSON(武器词条配置, 武器词条Data)

  // The affix pool of the player's weapons, in table order.
  std::vector<行> Get已解锁词条() const;
  const 武器词条Data* GetOne词条(int Id) const;
  // The same row as a shared row, for callers that keep it (learned affixes).
  行 Get词条行(int Id) const;
  // Non-base affixes of these weapons with that quality, in table order.
  std::vector<行> Get已学习武器的词条技能(const std::vector<int>& 武器, 武器品质枚举 p) const;
};
