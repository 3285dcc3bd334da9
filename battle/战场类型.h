#pragma once

// The battlefield kind of a battle scene. 副本1, 副本2 and 测试 (2 and
// above) are the dungeon kinds; the two below are the normal kinds.
enum class 战场类型 { 以下克上 = 0, 环形 = 1, 副本1 = 2, 副本2 = 3, 测试 = 4 };

inline bool 是副本类型(战场类型 t) { return static_cast<int>(t) >= static_cast<int>(战场类型::副本1); }
