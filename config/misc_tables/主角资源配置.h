#pragma once

#include <string>
#include <vector>

#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"

// A playable hero: where its skeleton comes from, its pictures, and from
// which chapter on it is unlocked.
struct 主角资源Data {
  int Id = 0;  // a 主角Enum value
  std::string Name;
  std::string resourcesPath;  // skeleton among the built-in resources; empty: from an art bundle
  std::string assetbundleName;
  std::string assetName;
  std::string 立绘bundle;
  std::string 奖励path;  // path of 奖励Icon; not read at run time
  int 解锁 = 0;          // compared with the chapter the settlement passes
  cfg::SpriteRef 奖励Icon;

  static constexpr M1::Path转SpriteAttribute 奖励path_sprite{"奖励Icon"};
};

class 主角资源配置 : public M1::BaseModel<主角资源配置, 主角资源Data> {
 public:
  static const cfg::TableSchema<主角资源配置, 主角资源Data>& Schema();
  CFG_TABLE_FROM_JSON(主角资源配置, 主角资源Data)

  // The hero's skeleton; none for an id without a row or a failed load.
  eng::Task<eng::SkeletonDataAsset> Get主角资源(int id) const;
  // Ids of the heroes whose 解锁 is at most `关卡`, in table order.
  std::vector<int> 解锁的角色s(int 关卡) const;
};
