#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

namespace eng {
class Transform;
}

// A whirlwind of the tornado (and a small one of its splits): turns once
// toward its target segment and flies straight, piercing; a hit splits it
// into small whirlwinds. Its picture stays upright.
class 龙卷风子弹 : public 子弹 {
  ENG_COMPONENT(龙卷风子弹)

 public:
  龙卷风子弹() = default;
  龙卷风子弹(const 龙卷风子弹& o);

  eng::Ref<eng::GameObject> 目标;
  场景引用<eng::RectTransform> 形象;  // editor: the picture kept upright
  bool 触发分裂 = false;
  float 过渡角度 = 0;  // the facing angle taken toward the target

  void Init() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  void set目标(eng::Transform* t);
  void Rotate();
  // Small whirlwinds fanned out from this one (nothing calls it).
  void 分裂(float 小怪角度, 车厢* 车);
  void 扶正形象();
};

ENG_FIELDS_DERIVED(龙卷风子弹, 子弹, 形象)
