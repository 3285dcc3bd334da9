#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/dragon_tables/LoongBodyModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}

class 龙头;
class 小怪列车;
struct 龙车厢Data;
struct 武器词条Data;

// A carriage: a run of train segments of one dragon that share one pool of
// hit points, the dragon's element and one rider on the middle segment. The
// battlefield takes it from the pool and fills it while the train enters
// (携带, then Add小怪 for each new segment).
class 车厢 : public eng::Component {
  ENG_COMPONENT(车厢)

 public:
  龙头* 龙头老大 = nullptr;
  // Hit rectangles, one per segment (its body picture).
  std::vector<eng::RectTransform*> 检测范围;
  std::vector<小怪列车*> All小怪;
  int 容量 = 10;
  int Max碰撞 = 5;
  // Per segment position: above 0 switches that segment's hit area on.
  std::vector<int> 平均分配;
  int Index = 0;
  std::string 唯一ID;
  std::shared_ptr<武器词条Data> 车厢词条;
  ::LoongState LoongState = ::LoongState::普通;
  int 生命 = 0;
  int cur生命 = 0;
  std::shared_ptr<龙车厢Data> curData;
  // The pool key it was taken under (its object is renamed to its Index).
  std::string 池键 = "车厢";

  bool 死亡() const { return cur生命 <= 0; }
  int 剩余空位() const;
  属性 Get属性() const;
  const std::shared_ptr<龙车厢Data>& GetCurData() const { return curData; }
  龙身外观 车身Icon() const;
  小怪列车* 最后一辆车() const { return All小怪.empty() ? nullptr : All小怪.back(); }

  // Takes the row: hit points for the level, the hit-area plan.
  void 携带(std::shared_ptr<龙车厢Data> 车厢数据);
  void Add小怪(小怪列车* 怪);
  // Whether the rider goes on a segment now, and which one.
  std::pair<bool, 小怪列车*> 可携带信息(bool 严查) const;

  // Back to the pool after a death (its segments too).
  void 回收车厢();
  // Back to the pool when the head recycles its whole train (the head
  // takes the segments back itself).
  void 回收车厢龙头发起();
};
