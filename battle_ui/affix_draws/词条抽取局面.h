#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct 武器词条Data;
class Base武器;

// What the offer draws read of the battle and the player record, taken as
// plain values at the moment of an offer so the draws run (and are tested)
// without a battle or a window.
struct 词条抽取局面 {
  using 行 = std::shared_ptr<武器词条Data>;

  // The hero's weapons by id, in the hero's order.
  std::vector<int> 持有武器;
  // The deployed weapon ids of the player record.
  std::vector<int> 上阵武器;
  // The battle's seals (weapon id, seal value) in the manager's order.
  std::vector<std::pair<int, float>> 封印武器;
  std::map<int, int> 学习词条次数;
  // The weapon the hero's last choice added, −1 after an affix.
  int 新增武器 = -1;
  // Buffnum of the first learned opening fruit that pushes gold (BuffType 4).
  std::optional<int> 果实金色推送;
  // 参数1 of the first learned battle-wide affix that raises the purple-and-
  // better weights of the guaranteed chest.
  std::optional<int> 保底保紫金;
  // The player owns the flying sword (weapon 2000).
  bool 拥有飞剑 = false;
  // Today's top-affix count and this battle's top-affix ads.
  int 今日顶级词条 = 0;
  int 本局顶级广告 = 0;
  // The affix table: the player's unlocked rows and every row, in table order.
  std::vector<行> 已解锁词条;
  std::vector<行> 全部词条;
  // The flying sword's weapon row (200000), when the table has it.
  行 飞剑武器行;

  bool 持有(int 武器) const;
  bool 上阵(int 武器) const;
  bool 封印(int 武器) const;
  int 学习次数(int 词条Id) const;

  // The live battle's state, with these weapons as the hero's.
  static 词条抽取局面 从战场(const std::vector<Base武器*>& 主人已学习);
};
