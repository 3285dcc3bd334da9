#pragma once

#include <vector>

#include "battle_ui/affix_draws/词条抽取局面.h"
#include "battle_ui/affix_draws/词条报价.h"
#include "config/config_enums.h"

namespace eng {
class Random;
}

// The rules that fill an affix offer, by chest kind: the weapon draw (high
// chest), the gold draw (gold chest), the skill draw (every other kind),
// the guaranteed replacement, the shuffle and the top push. They read the
// battle through a 词条抽取局面 and write the offer; every draw comes from
// the generator handed in.
class 词条抽取 {
 public:
  using 行 = 词条报价::行;

  词条抽取(词条报价& 报价, const 词条抽取局面& 局面, eng::Random& 随机);

  // What the window does after 组成.
  enum class 结果 {
    完成,
    // Make the offer again as a 初级宝箱 with the refresh flag 重做刷新.
    改为初级,
  };
  // The draws of one set-up for that chest kind: the kind's draw, the
  // guaranteed replacement, the shuffle and the top slot. 无顶级 (the
  // tutorial level) hides the top slot.
  结果 组成(宝箱类型 宝箱, bool 刷新, bool 无顶级);
  bool 重做刷新 = false;

  // Each returns whether it found candidates (the weapon draw: weapon
  // rows; when not, it has run the skill draw).
  bool 武器宝箱处理();
  bool 金色宝箱处理();
  void 技能宝箱处理(bool 刷新);
  // A row of that weapon from the candidates, preferring 优先品质 and lower
  // qualities down to blue, then any quality from green up; the row leaves
  // the candidates. Null (logged) when the weapon has none.
  行 知道武器随机可选品质(int id, std::vector<行>& 武器相关data, 品质 优先品质);
  // One uniformly chosen fill-in row of the hero's weapons (it may already
  // be on offer); none (logged) when there is none.
  void 全随机补充();
  品质 随机品质();
  // The guaranteed chest's replacement of the first offered row.
  void 保底替换();
  void 顶级推送词条(宝箱类型 宝箱);
  // The offer in a random order (a key 0..99 per row, stable for equal keys).
  void 打乱();

  // The first entry whose running sum of weights exceeds a draw below the
  // total; `无` when nothing is drawn.
  static 品质 权重抽取(const std::vector<组合类<品质, int>>& 权重, eng::Random& 随机, 品质 无);

 private:
  // The pool rows that are affixes of a held weapon, in a random order.
  std::vector<行> 持有武器的词条();
  std::vector<行> 随机排序(std::vector<行> rows);

  词条报价& o_;
  const 词条抽取局面& s_;
  eng::Random& r_;
};
