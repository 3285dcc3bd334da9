#pragma once

#include <string>
#include <vector>

#include "battle/dragon/路径.h"
#include "battle/dragon/路径事件.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类4.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

// A dragon path as the level designer authored it: a tree of waypoints
// (路径) grouped into plans, with branch ends, teleports and speed events.
// A dragon's head samples it once when it departs. Pooled under its
// template key (the dragon row's 路径详情), which is also its template path
// under data/templates/.
class 龙路径集合 : public eng::Component {
  ENG_COMPONENT(龙路径集合)

 public:
  龙路径集合() = default;
  龙路径集合(const 龙路径集合& o);

  // Every waypoint in hierarchy order (filled by 收集坐标, kept with the
  // template as paths relative to the set).
  std::vector<场景引用<路径>> 坐标集合;
  bool 隐藏路标 = true;
  std::string 唯一识别;
  // Opening events: (sample index, 加速 or 减速, amount, seconds).
  std::vector<组合类4<int, 路径事件, float, float>> 开场事件;
  // The plan the last teleport of this set led to.
  int 上一个随机结果 = -1;

  // The first waypoint, or null when there is none.
  路径* 目的地Index() const;
  // The successor of w by the next-waypoint rule; null at the end.
  路径* 下一个坐标(路径* w);
  // Waypoint index, shown (the one before it hidden); null, logged, past the end.
  路径* Get坐标(int index);
  // Hides every waypoint and its marker.
  void 游戏中隐藏坐标();
  // Waypoint k of the list (null when out of range or gone).
  路径* 坐标(size_t k) const;
  size_t 坐标数量() const { return 坐标集合.size(); }

  // ---- authoring tools ----
  // Collects and labels the waypoints below the set.
  void 收集坐标();
  // Shows every waypoint and marker and enables the pictures and texts below.
  void ShowAnd编辑();
  // Makes this set a copy of another, waypoint by waypoint.
  void 拷贝(龙路径集合& 路径详情Obj);
  // A new waypoint copied from the model under the set's parent object,
  // with a fresh identity.
  路径* GetCreate(const 路径& 模型);

 protected:
  void Awake() override;
};

ENG_FIELDS(龙路径集合, 坐标集合, 隐藏路标, 唯一识别, 开场事件, 上一个随机结果)
