#pragma once

#include <string>
#include <utility>

#include "config/config_enums.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"
#include "config/weapon_tables/武器词条配置.h"

class 战场管理接口;

// A chaos affix: two affixes of the affix table learned together. Rows below
// 2000 are the opening pool of a battle, rows from 2000 on the chaos chests'
// offers.
struct 混沌词条Data {
  static constexpr int 开局词条上限 = 2000;

  int Id = 0;
  int 词条1 = 0;  // 武器词条Data.Id
  int 词条2 = 0;
  std::string iconPath;
  cfg::SpriteRef 头像;
  ::品质 品质 = ::品质::绿色;  // card frame
  int 参数备用 = 0;             // draw weight in the chaos window; 0 or less: never drawn
  int 学习次数 = 1;             // takes allowed per battle

  static constexpr M1::Path转SpriteAttribute iconPath_sprite{"头像"};

  bool 是开局词条() const { return Id < 开局词条上限; }
  // The two affix rows (each null when the affix table has no such row).
  std::pair<武器词条配置::行, 武器词条配置::行> Get两词条() const;
  // The two descriptions joined by ","; the missing halves left out.
  std::string 全描述() const;
  // Applies the pair to the running battle: both affixes, first then second.
  void 处理词条() const;
  // Applies one affix: learned for the whole battle, and the one-shot
  // battle categories act at once. Nothing for null or when no battle runs.
  static void 事后处理词条(const 武器词条配置::行& data);
  static void 事后处理词条(const 武器词条配置::行& data, 战场管理接口* battle);
};

class 混沌词条配置 : public M1::BaseModel<混沌词条配置, 混沌词条Data> {
 public:
  static const cfg::TableSchema<混沌词条配置, 混沌词条Data>& Schema();
  CFG_TABLE_FROM_JSON(混沌词条配置, 混沌词条Data)
};
