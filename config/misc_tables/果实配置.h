#pragma once

#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/table_reader.h"
#include "config/多语言文本.h"
#include "core/persisted_record/组合类3.h"

// A companion fruit: a timed effect on the player.
struct 果实配置Data {
  int Id = 0;
  Icon枚举 Icon = Icon枚举::金币;
  int Quality = 0;
  int Weight = 0;    // 0: never drawn
  int BuffType = 0;  // a 果实配置常量 kind
  int Buffnum = 0;
  int Buff时效 = 0;  // minutes
  int 参数2 = 0;
  std::string Buff说明;  // with the placeholder "[Buffnum]"
};

class 果实配置 : public M1::BaseModel<果实配置, 果实配置Data> {
 public:
  static const cfg::TableSchema<果实配置, 果实配置Data>& Schema();
  CFG_TABLE_FROM_JSON(果实配置, 果实配置Data)

  // The table's own rows (not a copy).
  const std::vector<行>& 获取所有果实数据() const { return Datas; }
  果实配置Data* 根据果实Id获取数据(int Id) const;
  // A fruit drawn by weight among those whose effect kind no held fruit has
  // (held: seat, fruit id as text, time; an empty text holds nothing).
  // Null, logged, when no fruit is left to draw.
  果实配置Data* 根据权重随机一个数据(const std::vector<组合类3<int, std::string, std::string>>& held) const;
  std::string 根据果实获取buff说明(int Id) const;
  多语言文本 根据果实获取buff说明多语言(int Id) const;
};
