#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/table_reader.h"
#include "engine/async/Task.h"

namespace eng {
struct Sprite;
}

// The six slots the hero wears equipment in.
#define CFG_EQUIP_SLOT_(X) X(法宝, 0) X(项链, 1) X(戒指, 2) X(头冠, 3) X(衣服, 4) X(靴子, 5)
CFG_DEFINE_ENUM(装备位置, CFG_EQUIP_SLOT_)

// One equipment item (Id below 1000): its slot, upgrade line, set and look.
struct 装备配置Data {
  static constexpr const char* 图标包 = "zhuanbei";

  int Id = 0;
  装备位置 位置 = 装备位置::法宝;
  int 养成 = 0;  // 装备养成Data.装备: the upgrade line
  std::string 名字;
  std::string 套装;  // set name, matched by text with 套装Data.装备套装
  ::属性 属性 = ::属性::普;
  武器品质枚举 品质 = 武器品质枚举::绿色;
  std::string path;
  const eng::Sprite* icon = nullptr;  // loaded from the art bundle at run time
  std::string IconGui;                // asset name in that bundle: the three characters after path's last "/"

  // Loads icon from the bundle when it is still empty.
  eng::Task<> 等待加载装备();
};

class 装备配置 : public M1::BaseModel<装备配置, 装备配置Data> {
 public:
  static const cfg::TableSchema<装备配置, 装备配置Data>& Schema();
  CFG_TABLE_FROM_JSON(装备配置, 装备配置Data)

  const 装备配置Data* Get装备(int id) const;
  // The item's quality; 绿色, after logging "错误的装备Id" and the id, for an unknown item.
  武器品质枚举 Get装备品质(int id) const;
  // Every item under its set name, in table order (sets in order of their first item).
  std::vector<std::pair<std::string, std::vector<行>>> Get分类的装备() const;
  // Loads every empty icon, one load at a time, in table order.
  eng::Task<> 等待加载装备();
  void editor检查数据() override;

  // The three characters after the last "/" of a path (IconGui of the editor check).
  static std::string 图标名(const std::string& path);
};
