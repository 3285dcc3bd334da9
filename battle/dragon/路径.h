#pragma once

#include <string>
#include <vector>

#include "battle/dragon/路径事件.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"

namespace eng {
class GameObject;
}

// One waypoint of a dragon path set. Its object's position is the waypoint;
// its rotation orients a teleport rift placed on it. Waypoints are grouped
// into numbered plans (路径方案); inside a plan the successor has the next
// 路径Index.
class 路径 : public eng::Component {
  ENG_COMPONENT(路径)

 public:
  路径事件 事件 = 路径事件::无;
  int 路径方案 = 0;
  int 路径Index = 0;
  // 传送入口: the plans a teleport may lead to; 分支终点: element 0 is the
  // plan to continue on.
  std::vector<int> 传送阵分支;
  // 加速/减速: the amount; 传送入口: samples spent inside the rift.
  float 事件参数 = 0;
  // 加速/减速: seconds.
  float 事件时间 = 0;
  // Sideways bulge of the curve ending here; positive bends to the left of
  // the direction of travel.
  float 偏移 = 0;
  std::string 唯一识别;
  // Offset of the entrance rift placed at a 传送入口.
  eng::Vec2 加点偏移;
  // 加点偏移 in world axes (else the rift's own).
  bool 世界坐标 = false;
  // The event fires again after a push-back moves the dragon before it.
  bool 可重复 = false;

  // Takes the event, its amount and time, the world position and the local
  // rotation of another waypoint.
  void 拷贝(const 路径& 路径1);

  // The editing marker "路标" and its label "路标/text" (null when absent).
  eng::GameObject* 路标() const;
};

ENG_FIELDS(路径, 事件, 路径方案, 路径Index, 传送阵分支, 事件参数, 事件时间, 偏移, 唯一识别, 加点偏移, 世界坐标, 可重复)
