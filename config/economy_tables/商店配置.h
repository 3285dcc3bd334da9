#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/level_tables/奖励配置.h"
#include "config/table_format/table_reader.h"
#include "engine/core/Vec2.h"

namespace eng {
struct Sprite;
}
struct 武器单独Data;

#define CFG_SHOP_KIND_(X) X(武器商店, 0) X(每日商店, 1) X(宝箱商店, 2) X(金币商店, 3)
CFG_DEFINE_ENUM(商店类型, CFG_SHOP_KIND_)

// One good of one of the four shops.
struct 商店Data {
  int Id = 0;
  ::商店类型 商店类型 = ::商店类型::每日商店;
  std::string 名字;
  int 货架位置 = 0;  // daily shop: shelf 1 to 6; gold shop: pack position
  int 免费次数 = 0;
  int 广告次数 = 0;
  int 购买总次数 = 0;
  货币枚举 货币 = 货币枚举::金币;
  int price = 0;
  // Weapon shop: the weapon id; chest shop: the chest name; daily and gold
  // shops: "金币", "灵玉", "钻石", "广告券" or a quality followed by "碎片".
  std::string 奖励类型;
  int 奖励数量 = 0;
  int 奖励递增 = 0;  // extra per purchase of this shelf today; 0 or less: none
  int 权重 = 0;
  std::vector<int> 折扣;  // possible discounts in tenths (10: none)
  int 指定武器 = 0;       // the weapon of a fragment good; 0: chosen elsewhere

  bool 是碎片商品() const;
  // What one purchase grants (new rows).
  std::vector<奖励配置::行> Get奖励内容() const;
  // The weapon the good sells (weapon shop) or whose fragments it sells; null otherwise.
  const 武器单独Data* 武器商店武器Id() const;
  // (discounted, tenths): one of 折扣 drawn at random; (false, 10) without any.
  std::pair<bool, int> Get折扣() const;
};

// The sprites of a shop card: background, item icon, quality index, ad-card background.
struct 商店卡片图标 {
  const eng::Sprite* 背景 = nullptr;
  const eng::Sprite* 图标 = nullptr;
  int 品质 = 0;
  const eng::Sprite* 视频背景 = nullptr;
};

class 商店配置 : public M1::BaseModel<商店配置, 商店Data> {
 public:
  static constexpr const char* 广告券 = "广告券";
  static constexpr const char* 每日一次广告券 = "每日一次广告券";
  static constexpr int 每日货架数 = 6;
  // Past this many ad-ticket grants the daily shop offers no tickets.
  static constexpr int 广告券发放上限 = 13;

  static const cfg::TableSchema<商店配置, 商店Data>& Schema();
  CFG_TABLE_FROM_JSON(商店配置, 商店Data)

  // A copy of the good, which the caller may change; null when none.
  行 Copy商品(int id) const;
  行 Get金币商店商品(int 位置) const;
  // Weapon-shop goods of weapons the player does not own, in table order.
  std::vector<行> Get有效武器商品() const;
  // The day's daily goods: at most one per shelf 1 to 6, in shelf order.
  std::vector<行> Get有效每日商品() const;
  // One good drawn by 权重; null, after logging "随机商品数量不足", from an empty list.
  行 进行商品随机(const std::vector<行>& res) const;
  商店卡片图标 只要输出Icon(const 商店Data& d, int 每日指定武器) const;
  // (scale, angle, offset) of the card picture.
  std::tuple<float, float, eng::Vec2> 只要输出IconSize(const 商店Data& d, int 每日指定武器) const;
  // The reward of one purchase of a daily or gold good.
  static 奖励配置::行 Get每日奖励数据(const 商店Data& curdata, int 指定武器);

  // The daily key counting today's purchases of the good's shelf.
  static std::string 购买次数Key(const 商店Data& d);
};
