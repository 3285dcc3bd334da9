#pragma once

#include <memory>
#include <vector>

#include "config/config_enums.h"
#include "core/persisted_record/组合类.h"

struct 武器词条Data;

// The state of one affix offer as the draws fill it: the rows on offer,
// the pool and the weights they draw from, and what the window shows of
// the result (top card, heading).
struct 词条报价 {
  using 行 = std::shared_ptr<武器词条Data>;

  // What the top slot does after the draws.
  enum class 顶级 { 不变, 隐藏, 显示 };
  // The heading the draws ask for.
  enum class 标题 { 不变, 技能, 武器 };

  std::vector<行> 随机3;
  std::vector<行> all;
  // A weapon id whose affixes the draw avoids (0 none, −1 after a set-up).
  int 太喜欢 = 0;
  std::vector<组合类<品质, int>> 权重;
  std::vector<组合类<品质, int>> 保底权重;
  // (threshold of today's top-affix count, probability), ascending.
  std::vector<组合类<int, float>> 顶级推送次数概率;
  // Top-affix ads allowed this battle.
  int 学习次数 = 1;

  顶级 顶级状态 = 顶级::不变;
  行 顶级词条;
  标题 标题状态 = 标题::不变;
};
