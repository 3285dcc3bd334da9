#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/level_tables/奖励配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/persisted_record/组合类.h"
#include "core/singleton/BaseSingleMono.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"

class Comp奖励Icon;

// The one door through which every reward reaches the player record. For
// each row it rolls the chance, scales the count by the production bonuses
// and the caller's ratio, writes through the record's operations and, when
// asked, makes one reward cell per thing granted (taken from the pool
// "奖励框"; the caller owns them and hands them back). It also makes cells of
// rewards that are only previewed.
//
// A grant reaches storage whole: the record saves its operations make, the
// gains that do not save themselves (experience, hero fragments, spirit),
// the guard id of a guarded grant and what the caller writes inside the same
// scope (M1::存档合并) go to the store in one transaction at its end.
class 奖励Help : public M0::BaseSingleMono<奖励Help> {
  ENG_COMPONENT(奖励Help)

 public:
  using 行 = 奖励配置::行;
  using 格子 = std::vector<Comp奖励Icon*>;

  奖励Help() = default;
  奖励Help(const 奖励Help& o) = default;

  // Template of a cell (a copy of the template "奖励框" when not set).
  eng::Ref<Comp奖励Icon> base模版;
  // The frame of a weapon or hero cell per quality; the first match wins.
  std::vector<组合类<武器品质枚举, cfg::SpriteRef>> 背景框;
  // The most distinct pieces one random equipment draw may yield.
  int 一次装备奖励最大 = 5;

  // ---- Grants --------------------------------------------------------------
  格子 getreward(const std::vector<行>& rows, float 比例, bool 金色, bool needComp, bool 允许加成);
  格子 手动确定奖励(const std::vector<行>& rows, bool needcomp, bool 允许加成, bool 金色传说, float 奖励p);
  // Guarded grants: 限制 ≥ 0 is a one-time guard id (User.Reward序号).
  格子 获得关卡阶段奖励(int Id, int 限制, float 比例, bool 金色, bool needComp, int 章节);
  格子 获得奖励(int Id, int 限制, float 比例, bool 金色传说, bool needComp, int 章节);
  格子 获得奖励2(int Id, int 限制, float 比例, bool 金色传说, bool needComp, bool 允许加成);
  void 获得奖励弹出弹窗(int Id, float big, 奖励来源 来源, int 章节);
  bool 离线奖励获得奖励弹出弹窗(int Id, float big, int 章节);
  void 指定奖励武器(const 武器单独Data& row);
  // What a cell showed it granted, granted once more as it stands (the
  // settlement's doubling): no chance roll, no bonus, no ratio, the very
  // pieces of equipment rather than a new draw; no cell.
  void 再次发放(奖励类型 type, int item, int count);

  // ---- Counts and draws ----------------------------------------------------
  int 最终加成数量(const 奖励Data& row, bool 允许词条加成) const;
  // Weapon id → count, in order of first draw.
  std::vector<std::pair<int, int>> 模拟一次随机武器(武器品质枚举 品质, int getCount) const;
  std::vector<std::pair<int, int>> 模拟一次随机装备(int getCount) const;

  // ---- Cells ---------------------------------------------------------------
  Comp奖励Icon* 获得奖励并获得Comp(奖励类型 type, const 奖励Data* data, int 参数, int 参数2, float 倍数);
  void 修改奖励Comp(Comp奖励Icon* com, 奖励类型 type, const 奖励Data* data, int 参数, int 参数2, float 倍数);
  格子 获取奖励Comp(const std::vector<行>& rows, float 比例, bool 金色, bool needComp, bool 允许加成);
  Comp奖励Icon* 离线奖励预设Comp(奖励类型 type, const 奖励Data& row, float 倍数);
  Comp奖励Icon* 模拟获得Comp(const 奖励Data& row, float 倍数);
  格子 模拟获得Comp(const std::vector<行>& rows, float 倍数);
  格子 只获得奖励预览(int 奖励Id);
  Comp奖励Icon* 单独奖励(奖励类型 type, int i, int count);

  // The frame of that quality in 背景框; none, logged, without an entry.
  const eng::Sprite* 背景框Of(武器品质枚举 q) const;

 protected:
  void AwakeInit() override;

 private:
  // A pooled cell, not parented; null without a template.
  Comp奖励Icon* 新格子();
  // The chance roll of a row: true when it takes part.
  static bool 掷概率(const 奖励Data& row);
  格子 守卫发放(int 限制, const std::vector<行>& rows, float 比例, bool 金色, bool needComp, bool 允许加成);
  void 打开弹窗(const 格子& cells);
  void 发放一行(const 奖励Data& row, float 比例, bool 金色, bool needComp, bool 允许加成, 格子& out);
};

ENG_FIELDS(奖励Help, 一次装备奖励最大)
