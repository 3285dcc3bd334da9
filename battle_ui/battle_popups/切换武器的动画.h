#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class SkeletonGraphic;
}

// Steps an interface skeleton through a list of (animation, loop) entries,
// one entry a call, wrapping at the end; the entries are what the
// template's events call.
class 切换武器的动画 : public eng::Component {
  ENG_COMPONENT(切换武器的动画)

 public:
  切换武器的动画() = default;
  切换武器的动画(const 切换武器的动画& o);

  场景引用<eng::SkeletonGraphic> 动画2d;
  std::vector<组合类<std::string, bool>> all动作;
  int curIndex = 0;

  void 执行();
  void 清除执行();
  void Update0执行();
  void 清除Update0执行();
  // Empties track 0 at once; nothing plays after it.
  void 社执行();
};

ENG_FIELDS(切换武器的动画, 动画2d, all动作, curIndex)
