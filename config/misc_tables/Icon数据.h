#pragma once

#include <string>
#include <utility>

#include "config/config_enums.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// A named interface picture.
struct IconData {
  int Id = 0;
  Icon枚举 name = Icon枚举::金币;
  std::string path;  // resource path of the picture; not read at run time
  cfg::SpriteRef Icon;

  static constexpr M1::Path转SpriteAttribute path_sprite{"Icon"};
};

// The icon table: every Icon枚举 key has its picture; helpers build a key's
// name from another enum's member name.
class Icon数据 : public M1::BaseModel<Icon数据, IconData> {
 public:
  static const cfg::TableSchema<Icon数据, IconData>& Schema();
  CFG_TABLE_FROM_JSON(Icon数据, IconData)

  static constexpr const char* R金币 = "Icons/金币";
  static constexpr const char* R钻石 = "Icons/灵玉";
  static constexpr const char* R体力 = "Icons/体力";
  static constexpr const char* R券 = "Icons/券";
  static constexpr const char* R视频黑 = "Icons/视频";

  // The key's picture; none, after logging "找不到Icon" and the key, when no row has it.
  const eng::Sprite* GetIcon(Icon枚举 name) const;
  const eng::Sprite* Get武器背景(武器品质枚举 type) const;
  const eng::Sprite* Get装备背景(武器品质枚举 type) const;
  const eng::Sprite* Get品质背景(武器品质枚举 type) const;
  const eng::Sprite* Get属性背景(::属性 type) const;
  // The picture of "装备词条" + the category's name; none, logged, when missing.
  const eng::Sprite* Get装备词条Icon(词条类别 t) const;
  // The talent's picture (the output-fragment talent by quality p); the second is always none.
  std::pair<const eng::Sprite*, const eng::Sprite*> get天赋Icon(天赋类型 v, int p) const;
  // The picture named like the bonus kind; none when no key bears its name.
  const eng::Sprite* Get装备加成图标(装备加成类型 data加成类型) const;
  // The merged-bullet badge of a level and its background; none where missing.
  std::pair<const eng::Sprite*, const eng::Sprite*> Get合成子弹背景(int level) const;

 private:
  const IconData* Find(std::string_view memberName) const;
  const eng::Sprite* WithFallback(const std::string& name, Icon枚举 fallback) const;
};
