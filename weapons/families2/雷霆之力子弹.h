#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "core/common/Common.h"

// One lightning strike: stands where it fell, its collider on 动画延迟
// seconds after it starts, and ends when its animation has played. Each hit
// shows a spark while fewer than n特效上限 sparks are out.
class 雷霆之力子弹 : public 子弹 {
  ENG_COMPONENT(雷霆之力子弹)

 public:
  雷霆之力子弹() = default;
  雷霆之力子弹(const 雷霆之力子弹& o);

  场景引用<eng::Collider2D> 触发范围;  // editor
  int 落雷数量上限 = 3;
  float 动画延迟 = 0.5f;  // editor
  int n特效上限 = 5;      // editor

  void Init() override;
  void 子弹运行() override {}
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

 private:
  static eng::Task<> 动画回调(eng::Ref<雷霆之力子弹> self, std::string flight);

  // The flight whose animation's end destroys it, and the one completion
  // handler that does so: kept on its skeleton across the strike's reuses,
  // each flight putting it back in its place instead of adding another
  // (a pooled strike would otherwise leave one more on every flight).
  std::string 动画航班_;
  Common::TrackEntryDelegate 动画完成_;
};

ENG_FIELDS_DERIVED(雷霆之力子弹, 子弹, 触发范围, 动画延迟, n特效上限)
