#pragma once

#include <functional>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// A counter that rolls to a new value like a mechanical one (the main
// screen's chapter counter). Its owner draws three slots through Call:
// 0 the previous value, 1 the current one, 2 the next, wrapping at the
// limits. A roll is a chain of steps: the strip moves one slot over the
// step time (game time: it halts in a pause), then the value advances (by
// one, or by a share of the distance when far away), the slots are drawn
// again and the strip goes back.
class NumberRunTran : public eng::Component {
  ENG_COMPONENT(NumberRunTran)

 public:
  NumberRunTran() = default;
  NumberRunTran(const NumberRunTran& o);

  float PerMove = 0.f;
  float moveTime = 0.1f;
  float curMoveTime = 0.1f;
  场景引用<eng::RectTransform> Rect;
  int cur = 0;
  int Target = 0;
  bool 最小值限制 = true;
  int 最小值 = 0;
  bool 最大值限制 = true;
  int 最大值 = 999999999;
  bool 动画完成 = true;
  bool 横向 = false;
  // Speed table: the first entry whose distance t1 is above the roll's
  // distance gives the step time t2; beyond all of them the last one does.
  std::vector<组合类<int, float>> 变速Run;
  std::function<void(int 槽, int 值)> Call;
  bool isSetUp = false;
  // Far rolls advance by distance / n几步 per step (at least 1 is used).
  int n几步 = 5;
  eng::Vec2 pos;
  int dir = 1;

  // Rolls when the counter has shown a value since it was enabled, else
  // shows the value at once.
  void RunOrSetUp(int value);
  void SetUp(int value);
  void Run(int value);
  void ContinueCheck();
  // The value one up or down, wrapped as the slots wrap.
  int addValue(int value, bool up) const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static eng::Task<> 一步(eng::Ref<NumberRunTran> self, int 方向);
  void 开始一步(int 方向);
  void 画槽();
  void 放置(float offset);

  eng::Tween 漂浮;
};

ENG_FIELDS(NumberRunTran, PerMove, moveTime, Rect, 最小值限制, 最小值, 最大值限制, 最大值, 横向, 变速Run, n几步)
