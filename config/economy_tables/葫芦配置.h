#pragma once

#include <string>

#include "config/table_format/sprite_ref.h"
#include "config/table_format/table_reader.h"

// One gourd: what opening it gives and the spirit that takes it in the cycle.
struct 葫芦Data {
  int Id = 0;           // from 1
  int 奖励 = 0;         // reward id of the reward table
  int 产出灵气 = 0;     // spirit an opening yields
  int 获取条件值 = 0;   // spirit that takes it in the cycle; 0 or less: outside the cycle
  int 数量上限 = 0;     // most held at once
  std::string 图片;
  cfg::SpriteRef Icon;
  std::string 名字;  // text id
  std::string 骨骼;  // skeleton asset of the gourd card
  std::string 描述;  // text id

  static constexpr M1::Path转SpriteAttribute 图片_sprite{"Icon"};
};

// The next gourd of the cycle and the spirit gathered toward it. One object
// owned by the table and reused by every call.
struct 下个葫芦情况 {
  std::shared_ptr<葫芦Data> next;
  int 灵气 = 0;
  int need灵气 = 0;
};

// The gourds, taken in a fixed cycle: the rows with a positive 获取条件值,
// which stand first, in table order, the first again after the last.
class 葫芦配置 : public M1::BaseModel<葫芦配置, 葫芦Data> {
 public:
  static const cfg::TableSchema<葫芦配置, 葫芦Data>& Schema();
  CFG_TABLE_FROM_JSON(葫芦配置, 葫芦Data)

  // The next gourd and the progress toward it from the spirit ever earned and
  // the gourds taken so far; null, after logging "配置不对", when the cycle costs nothing.
  下个葫芦情况* Get下一个葫芦(int all灵气, int 领取个数);
  // Takes gourd number 领取个数 (from 0 over all ever taken) into the player
  // record and moves the state to the following gourd. Pays nothing, saves nothing.
  void 获取葫芦宝箱奖励(int 领取个数);

  // How many rows form the cycle, and their summed cost.
  int 循环数量() const;
  int 循环总价() const;

 private:
  下个葫芦情况 state_;
};
