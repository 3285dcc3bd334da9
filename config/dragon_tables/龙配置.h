#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/dragon_tables/龙技能.h"
#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"
#include "engine/anim/SkeletonData.h"
#include "engine/async/Task.h"

// What a dragon is: the head's art, speed, attack, path and skills.
struct 龙Data {
  int Id = 0;
  int 攻击力 = 0;
  std::string 路径详情;  // template of the dragon's path, taken from the object pool
  std::string 龙头动作;  // the head's skeleton and the body kind; empty: a head of 2D sprites
  eng::SkeletonDataAsset 龙头动作文件;  // filled by 动态Set动作
  std::string 龙头;      // 2D head sprite in the art bundle (AB2d)
  std::string 龙尾;
  cfg::SpriteRef 龙头Icon;  // 2D head sprite held in the table, or loaded by Get龙头Icon
  cfg::SpriteRef 龙尾Icon;
  int 龙间隔几帧 = 0;
  float 龙移速 = 0;
  int 小怪容量 = 0;
  int 子弹攻击 = 0;
  ::属性 属性 = ::属性::普;
  std::string 龙特点;
  std::vector<int> 龙技能;  // skill groups of the 龙技能 table
  std::vector<cfg::SpriteRef> Bodys;  // not read
  std::vector<cfg::SpriteRef> BodysWhite;
  bool AB2d = false;
  std::string assetbundle;
  std::string assetName;

  // A new row for a dragon head to own: every field but Bodys and
  // BodysWhite, its own skill list; pictures and skeleton shared.
  std::shared_ptr<龙Data> 手动Copy() const;
  // One trigger per skill row of each skill group, in order.
  std::vector<龙技能随机参数> Get随机参数() const;
  // The 2D head and tail pictures; with AB2d loaded once from the art
  // bundle assetbundle + "2" and kept in the row.
  eng::Task<const eng::Sprite*> Get龙头Icon();
  eng::Task<const eng::Sprite*> Get龙尾Icon();
  // Loads the head's skeleton from the art bundle (every call) into 龙头动作文件.
  eng::Task<eng::SkeletonDataAsset> 动态Set动作(bool 自动清理 = false);
};

// The dragon table. Row 100 is the dung beetle of the dung-beetle mode.
class 龙配置 : public M1::BaseModel<龙配置, 龙Data> {
 public:
  static const cfg::TableSchema<龙配置, 龙Data>& Schema();
  CFG_TABLE_FROM_JSON(龙配置, 龙Data)

  static constexpr int k屎壳郎 = 100;

  // The first row with that id, or null.
  龙Data* GetOneData(int id) const;
};
