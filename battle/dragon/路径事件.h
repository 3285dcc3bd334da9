#pragma once

// The event a waypoint carries. Only 加速, 减速, 传送入口, 传送出口, 分支终点
// and 全终点 do something; the others are recorded like any event and then
// ignored.
enum class 路径事件 {
  无 = 0,
  加速 = 1,
  减速 = 2,
  眩晕 = 3,
  击退 = 4,
  引导 = 5,
  传送入口 = 6,
  传送出口 = 7,
  分支终点 = 8,
  全终点 = 9,
};
