#pragma once

#include <memory>

#include "battle/dragon/小怪列车.h"
#include "engine/async/Task.h"

struct 龙Data;
namespace eng {
class RectTransform;
}

// The end of a dragon's body. Each dragon uses two: a transparent one linked
// into the chain, and a visible one that copies its place every frame.
class 龙尾 : public 小怪列车 {
  ENG_COMPONENT(龙尾)

 public:
  龙尾() = default;
  龙尾(const 龙尾& o);

  场景引用<eng::RectTransform> 修正车厢;  // sized like the first carriage segment
  bool 透明 = false;

  void 小怪初始化() override {}
  void 回收() override;
  // The tail picture of the dragon (loaded from its art when needed).
  void Set龙尾(std::shared_ptr<龙Data> data);
  // Copies the place, index and mirroring of the transparent tail.
  void 跟随(const 小怪列车& 透明尾);

 private:
  static eng::Task<> 加载尾巴(eng::Ref<龙尾> self, std::shared_ptr<龙Data> data);
};
