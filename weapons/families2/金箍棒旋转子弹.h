#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

namespace eng {
class CircleCollider2D;
class Image;
class SkeletonGraphic;
}
class 金箍棒;

// The golden staff's spinning staff: stays on the hero for its spin time,
// hitting every carriage it touches; meanwhile it may throw staffs and drop
// pillars for its weapon, and its end may bring the final strike.
class 金箍棒旋转子弹 : public 子弹 {
  ENG_COMPONENT(金箍棒旋转子弹)

 public:
  金箍棒旋转子弹() = default;
  金箍棒旋转子弹(const 金箍棒旋转子弹& o);

  金箍棒* 专属 = nullptr;
  float 旋转时间 = 0;
  float 金箍棒发射时间 = 0.5f;
  场景引用<eng::GameObject> 携带火焰特效;  // editor
  场景引用<eng::Image> 模型;               // editor
  场景引用<eng::CircleCollider2D> 范围;    // editor
  float 模型初始高 = 0;
  float 范围初始高 = 0;
  float 动画初始高 = 0;
  eng::Vec2 子弹模型{};
  int 发射剑气数量 = 0;
  bool is发射金箍棒 = false;
  float cur旋转 = 0;
  float cur准备发射金箍 = 0;
  bool is发射剑气 = false;
  float 发射剑气间隔 = 0;
  float cur发射剑气 = 0;
  float cur发射定海神针 = 0;
  float 画面转速 = 720;  // editor: degrees per second of the placeholder picture's turn

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void 播放动画(bool is带火焰);
  void 子弹放大(float f);
  void 发射金箍棒();
  void 产生定海神针();
  void 手动触发定海神针() { 产生定海神针(); }
  void 产生剑气();
  void 产生剑气(bool 红色, bool 从左往右);

  // The size change both staffs share: model height, hit circle and
  // skeleton grow by f from the sizes the staff had when first made.
  static void 按比例放大(float f, bool& 记录过, eng::Vec2& 子弹模型, float& 模型初始高, float& 范围初始高,
                         float& 动画初始高, eng::Image* 模型, eng::CircleCollider2D* 范围, eng::SkeletonGraphic* 骨骼);

 private:
  bool 记录过_ = false;
};

ENG_FIELDS_DERIVED(金箍棒旋转子弹, 子弹, 携带火焰特效, 模型, 范围, 画面转速)
