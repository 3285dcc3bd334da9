#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"
#include "config/多语言文本.h"
#include "engine/core/Vec2.h"

// How a weapon is obtained; 获得条件 is the parameter.
#define CFG_WEAPON_ACTIVATION_(X) \
  X(不激活, 0) X(初始获得, 1) X(关卡获得, 2) X(碎片获得, 3) X(商店获得, 4) X(挑战获得, 5) X(指定武器, 6) \
  X(收藏获得, 7) X(全通奖励, 8)
CFG_DEFINE_ENUM(激活类型, CFG_WEAPON_ACTIVATION_)

// Weapon and equipment families.
#define CFG_SET_KIND_(X) X(无, 0) X(剑, 1) X(阵, 2) X(唤, 3) X(杵, 4) X(名器, 5) X(江湖套, 6) X(原始人, 7)
CFG_DEFINE_ENUM(套装类型, CFG_SET_KIND_)

#define CFG_BREAKTHROUGH_(X) X(突0, 0) X(突1, 1) X(突2, 2) X(突3, 3) X(突4, 4) X(突5, 5) X(突6, 6)
CFG_DEFINE_ENUM(突破等级, CFG_BREAKTHROUGH_)

// The quality of a weapon: the 品质 text of its base affix row (weapon × 100);
// the first hero weapon is always green.
std::optional<武器品质枚举> 武器品质(int 武器ID);

// One weapon: names, element, how it is obtained, family and view placement.
struct 武器单独Data {
  int 武器ID = 0;
  std::string 武器名;
  std::string 显示名称;
  std::string Icon;
  cfg::SpriteRef GetIcon;
  ::属性 属性 = ::属性::普;
  激活类型 激活 = 激活类型::不激活;
  int 获得条件 = 0;
  float 界面角度 = 0;
  float 界面大小 = 1;
  std::vector<float> 界面偏移;
  float 商店界面角度 = 0;
  float 商店界面大小 = 1;
  std::string 极短介绍;
  std::vector<float> 商店界面偏移;
  std::string 射程;
  套装类型 套装 = 套装类型::无;

  std::optional<武器品质枚举> Get品质() const { return 武器品质(武器ID); }
  eng::Vec2 Get商店界面偏移() const;
  std::string 解锁条件() const;
  多语言文本 解锁条件多语言() const;
  std::string Get挑战获得解锁条件() const;
};

class 武器单独配置 : public M1::BaseModel<武器单独配置, 武器单独Data> {
 public:
  static const cfg::TableSchema<武器单独配置, 武器单独Data>& Schema();
  CFG_TABLE_FROM_JSON(武器单独配置, 武器单独Data)

  // Owned weapons of that quality, in table order.
  std::vector<行> Get有效数据(武器品质枚举 品质) const;
  // Owned weapons, in table order.
  std::vector<行> Get有效数据() const;
  // Obtainable weapons not owned yet, in table order.
  std::vector<行> Get未解锁数据() const;
  // Whether the weapon's obtain condition is met; false for an unknown weapon.
  bool 解锁情况(int 武器Id) const;
  void editor检查数据();
  // The first row of that weapon, or null.
  const 武器单独Data* Find(int 武器ID) const;
};

// One level of one weapon: its stats and the cost of reaching it.
struct 武器Data {
  int Id = 0;
  int 等级 = 0;
  int 显示等级 = 0;
  ::突破等级 突破等级 = ::突破等级::突0;
  int 武器ID = 0;
  int 攻击 = 0;
  float 冷却 = 0;
  int 射程 = 0;
  int 解锁词条 = 0;
  int 所需碎片 = 0;
  int 所需金钱 = 0;
  int 所需钻石 = 0;
  float 基础速度 = 0;
  int 参数1 = 0;
  int 参数2 = 0;
  int 参数3 = 0;
  ::属性 属性 = ::属性::普;

  武器品质枚举 Get品质() const { return 武器品质(武器ID).value_or(武器品质枚举::绿色); }
  const eng::Sprite* GetIcon() const;
  std::string Get射程() const;
  // Whether the player can pay this row's costs; with 并提示 each shortfall shows a toast.
  bool 资源足够(bool 并提示) const;
};

class 武器配置 : public M1::BaseModel<武器配置, 武器Data> {
 public:
  static const cfg::TableSchema<武器配置, 武器Data>& Schema();
  CFG_TABLE_FROM_JSON(武器配置, 武器Data)

  // The rows of the weapon at level i and i + 1; at the top level both are
  // the row at i; both null when there is no row at i.
  std::pair<行, 行> get武器Data(int 单独Data武器id, int i) const;
  // 显示等级 of the weapon's last row; 0 without rows.
  int MaxLevel(const 武器单独Data& da) const;
};
