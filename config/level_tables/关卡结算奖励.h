#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/level_tables/奖励配置.h"
#include "config/table_format/table_reader.h"

// One settlement reward of a level (its stage rewards and its sweep).
struct 关卡结算Data {
  int id = 0;
  std::string 类型;  // label only
  int 金币 = 0;
  int 绿碎片 = 0;
  int 蓝碎片 = 0;
  int 紫碎片 = 0;
  int 金碎片 = 0;
  int 红碎片 = 0;
  int 概率 = 0;  // chance carried by the gold and red fragment rows
  int 角色经验 = 0;
  int 装备碎片 = 0;
  int 体力 = 0;
  int 钻石 = 0;
  std::vector<int> 换形;      // hero fragments, a pair of options per unlocked hero
  std::vector<int> 换形概率;  // the options' weights

  // The 关卡序号 of the first level naming this row (stage or sweep reward); 0 when none does.
  int 归属关卡() const;
};

class 关卡结算奖励 : public M1::BaseModel<关卡结算奖励, 关卡结算Data> {
 public:
  static const cfg::TableSchema<关卡结算奖励, 关卡结算Data>& Schema();
  CFG_TABLE_FROM_JSON(关卡结算奖励, 关卡结算Data)

  float 困难加成 = 1.5f;
  float 噩梦加成 = 2.5f;

  // The content of settlement reward `id` as new rows. 关卡Id (the level's
  // chapter) picks the heroes whose fragments 换形 gives; 预览 shows their
  // fixed preview counts instead of drawing them. Empty (logged) for an id without a row.
  std::vector<奖励配置::行> Get奖励内容(int id, int 关卡Id, bool 预览) const;
  关卡结算Data* Find(int id) const;
};
