#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"

namespace eng {
class RectTransform;
}
class 子弹;
class 车厢;
class 龙头;

// The rectangle hit test of the few bullets that find carriages by hand
// rather than by trigger contacts: each frame (driven by the battlefield,
// after the bullets) it tests the rectangles of the registered bullets
// against the segment rectangles of every carriage of every dragon and
// reports matches to the bullet's 距离触发命中. One per battle scene.
//
// Every sweep drops bullets that are gone, inactive or registered twice
// (a bullet re-registers each time it is taken from the pool), however long
// the list; at most 限制执行 bullets are tested in one frame.
class 子弹距离判断管理 : public eng::Component {
  ENG_COMPONENT(子弹距离判断管理)

 public:
  // Band of heights (arena units) outside which a rectangle is not tested.
  static constexpr double k高度带 = 155.1;

  int 限制执行 = 100;
  std::vector<eng::Ref<子弹>> 距离判断子弹;

  static 子弹距离判断管理* GetInstance();

  // Registers a bullet for the per-frame sweep.
  void 注册(子弹* b);
  // One test of the rectangle against every carriage: `打中做什么` gets the
  // matched segment rectangle and its carriage. 相反: a carriage
  // rectangle's position must lie inside tran (else tran's position inside
  // the carriage rectangle).
  void 判断一次(eng::RectTransform* tran, bool 相反, const std::function<void(eng::RectTransform*, 车厢*)>& 打中做什么);
  // The per-frame sweep (the battlefield calls it).
  void 每帧();
  // Carriages passed over whole, far from the band, since the manager began.
  uint64_t 略过车厢() const { return 略过_; }
  // Rectangles inside the band that took no exact test, certainly far from
  // the bullet, since the manager began.
  uint64_t 略过矩形() const { return 略过矩形_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class F>
  void 判断(eng::RectTransform* tran, bool 相反, F&& 打中做什么);
  static void 问前方(const std::vector<eng::Ref<车厢>>& cars, size_t j);
  uint32_t 扫描号_ = 0;
  // Snapshots of the heads and carriages, kept between calls so a sweep
  // allocates nothing; a test started from inside a callback uses its own.
  std::vector<eng::Ref<龙头>> 头快照_;
  std::vector<eng::Ref<车厢>> 车快照_;
  int 层数_ = 0;
  uint64_t 略过_ = 0;
  uint64_t 略过矩形_ = 0;
};

ENG_FIELDS(子弹距离判断管理, 限制执行)
