#pragma once

#include <tuple>
#include <utility>
#include <vector>

#include "config/misc_tables/保安技能配置.h"
#include "config/table_format/table_reader.h"

// One step of the system-level track, in track order: reached by ads watched,
// it lights one level of one of the owner's skills.
struct 系统等级Data {
  int Id = 0;         // neighbouring steps have consecutive ids
  int 技能Index = 0;  // matched against a skill's 技能Id mod 100
  int 等级 = 0;       // matched against the skill row's 等级
  int 所需广告 = 0;   // total ads at which the player moves past this step
};

class 系统等级配置 : public M1::BaseModel<系统等级配置, 系统等级Data> {
 public:
  static const cfg::TableSchema<系统等级配置, 系统等级Data>& Schema();
  CFG_TABLE_FROM_JSON(系统等级配置, 系统等级Data)

  using 技能行 = 保安技能配置::行;

  // One entry per owned skill, at its highest owned level.
  std::vector<技能行> 培养所得(int 谁的技能) const;
  // Every owned skill level.
  std::vector<技能行> 所有点亮(int 谁的技能) const;
  // Every skill of the owner once: its owned level lit, or its last level unlit.
  std::vector<std::pair<技能行, bool>> GetAll技能详情(int id) const;
  // (previous step, current step, next step); each null when missing, all null for an empty track.
  std::tuple<系统等级Data*, 系统等级Data*, 系统等级Data*> 当前等级() const;

 private:
  // Walks the owned steps (up to the one the player stands on) with the skill each lights.
  template <class Fn>
  void 走过(int 谁的技能, Fn&& fn) const;
};
