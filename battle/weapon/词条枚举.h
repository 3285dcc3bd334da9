#pragma once

// The per-weapon bonus keys of the affixes (a weapon's 词条效果 and
// Buff词条). Speed, damage, size, crit and crit damage are percentages in
// 词条效果 and fractions in Buff词条; count, burst, split and pierce are
// whole counts in both.
enum class 词条枚举 {
  飞行速度 = 0,
  真气伤害 = 1,
  真气数量 = 2,
  真气连发数量 = 3,
  真气体积 = 4,
  真气分裂 = 5,
  真气暴击 = 6,
  真气暴击伤害 = 7,
  真气穿透 = 8,
};
