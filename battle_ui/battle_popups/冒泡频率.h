#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"

namespace ZanvLocalization {
class 本地化组件txt;
}

// A speech bubble that pops up and down without end while it is shown: it
// grows, stays, shrinks and (with texts to pick from) takes a random one
// of them for the next time, with a pause between bubbles before the bubble
// or, with 立即冒泡, after it. Interface time: it runs through a pause.
class 冒泡频率 : public eng::Component {
  ENG_COMPONENT(冒泡频率)

 public:
  冒泡频率() = default;
  冒泡频率(const 冒泡频率& o);

  bool 立即冒泡 = false;
  float 冒泡时间 = 2;
  float 展开时间 = 0.3f;
  float 间隔时间 = 3;
  场景引用<ZanvLocalization::本地化组件txt> 冒泡面板;
  std::vector<std::string> 随机冒泡;
  eng::Sequence 动画;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

ENG_FIELDS(冒泡频率, 立即冒泡, 冒泡时间, 展开时间, 间隔时间, 冒泡面板, 随机冒泡)
