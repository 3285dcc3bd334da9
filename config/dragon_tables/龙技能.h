#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/neighbours/战场管理接口.h"
#include "config/table_format/table_reader.h"

// One dragon skill: when (a window of lost hit points) and how likely a
// dragon fires one of its own weapons while it is being damaged.
struct 龙技能Data {
  int 技能 = 0;    // skill group; a group may hold several rows
  int 技能Id = 0;  // the row's own id
  武器枚举 武器名 = 武器枚举::无;
  int 触发血量min = 0;  // lost hit points in percent, exclusive
  int 触发血量 = 0;     // lost hit points in percent, inclusive
  int 触发概率 = 0;     // out of 10000, tried at each hit inside the window
  int 攻击限制 = 0;     // path points before the end within which the skill stays quiet; 0: none
  std::string 技能资源;
};

// A dragon head's trigger of one skill row.
class 龙技能随机参数 {
 public:
  武器枚举 武器 = 武器枚举::无;
  int 触发概率 = 0;
  int 技能 = 0;
  int 攻击限制 = 0;
  std::shared_ptr<龙技能Data> curdata;  // the source row, shared with the table

  void Set武器(std::shared_ptr<龙技能Data> data);

  // Whether the skill fires after a hit that leaves `血量` (0 to 1) of the
  // dragon's total hit points lost, in the battle given (the running one by
  // default; null: no battle). Hit-point fractions arrive as floats, so a
  // percentage within 1/1000 of a whole percent counts as that percent.
  bool 随机触发(float 血量) const { return 随机触发(血量, 战场管理接口::临时Instance()); }
  bool 随机触发(float 血量, const 战场管理接口* 战场) const;

  // Fires the skill from the head: Head is the battle's dragon head, with
  // 差多少单位到底(), 装备的武器 (pointers to weapons carrying their id in ID),
  // 触发武器(index, 技能资源) and 装备武器并执行(武器枚举, 技能资源).
  template <class Head>
  void 执行(Head& 龙头) const {
    if (攻击限制 > 0) {
      int d = 龙头.差多少单位到底();
      if (d > 0 && 攻击限制 >= d) return;
    }
    const std::string& res = curdata ? curdata->技能资源 : kNoResource;
    const auto& weapons = 龙头.装备的武器;
    for (size_t i = 0; i < weapons.size(); ++i)
      if (weapons[i] && static_cast<int>(weapons[i]->ID) == static_cast<int>(武器)) {
        龙头.触发武器(static_cast<int>(i), res);
        return;
      }
    龙头.装备武器并执行(武器, res);
  }

 private:
  static inline const std::string kNoResource;
};

// The dragon-skill table.
class 龙技能 : public M1::BaseModel<龙技能, 龙技能Data> {
 public:
  static const cfg::TableSchema<龙技能, 龙技能Data>& Schema();
  CFG_TABLE_FROM_JSON(龙技能, 龙技能Data)

  // The rows of a skill group, in table order.
  std::vector<行> Get龙技能s(int id) const;
};
