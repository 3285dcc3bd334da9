#pragma once

#include <vector>

#include "config/config_enums.h"
#include "config/weapon_tables/武器配置.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class Image;
}

// A row of breakthrough marks: lit marks take the icon of a quality
// followed by "勾玉", the others "黑色勾玉". Weapons show up to six marks
// (the sixth from purple up); equipment and heroes show a count of lit
// marks out of a maximum.
class Comp品质勾玉 : public eng::Component {
  ENG_COMPONENT(Comp品质勾玉)

 public:
  Comp品质勾玉() = default;
  Comp品质勾玉(const Comp品质勾玉& o);

  std::vector<场景引用<eng::Image>> 勾玉;
  场景引用<eng::Image> 第六个;

  // Weapons: 突破 lit marks of quality max(原来的品质, 突破 - 1).
  void SetUp(::突破等级 突破, 武器品质枚举 原来的品质);
  // Equipment and heroes: 等级 lit marks of quality 星级 - 1; marks from
  // max等级 on are hidden.
  void SetUp(int 等级, int 星级, int max等级);

  // The icon name a mark shows now ("" when none); for the screens' tests.
  std::string 图标名(size_t i) const;
};

ENG_FIELDS(Comp品质勾玉, 勾玉, 第六个)
