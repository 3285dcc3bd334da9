#pragma once

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"

namespace eng {
class GameObject;
}
class 无双剑;
class 小怪列车;

// The great sword of one peerless-sword volley: it stays on the hero and
// swings its blade pivot from 角度1 to 角度2 and back, 攻击次数 times, and
// throws the volley's sword-qi during the swings. It is destroyed after its
// last swing once its sword-qi are thrown.
class 无双剑子弹 : public 子弹 {
  ENG_COMPONENT(无双剑子弹)

 public:
  无双剑子弹() = default;
  无双剑子弹(const 无双剑子弹& o);

  float 角度1 = 90;
  float 角度2 = -90;
  int 攻击次数 = 1;
  float 攻击速度 = 0.4f;  // editor: seconds of one swing
  bool 从左往右 = true;
  场景引用<eng::GameObject> 碰撞器;  // editor: the blade's pivot
  int 发射剑气Count = 0;
  int 第一次发射剑气Count = 0;
  int cur剑气Count = 0;
  float cur间隔 = 0;
  float 发射剑气间隔 = 0.3f;  // editor
  bool 剑同意销毁 = false;
  bool 气同意销毁 = false;
  bool 红色剑气 = false;
  bool 开始回见 = false;
  float 剑气出发离主角距离 = 1.5f;  // editor (world units)
  float 目标角度 = 0;
  float 目标角度偏移 = 0;  // editor: spread of each sword-qi, degrees
  // Swings started in this volley (the first takes the larger share).
  int 已挥剑 = 0;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;

  void set目标(小怪列车* target);
  // The volley begins: n sword-qi over the swings left.
  void 异步攻击(bool 红色剑气, int n);
  void 开始挥剑();
  // Throws one sword-qi of the current swing.
  void Show剑气();

 private:
  void 设置角度(float z);
  // Ends the sword when both sides allow it and no swing is left.
  void 可以销毁();
  uint32_t 挥剑代_ = 0;  // flights counted, so a swing of a past flight stops
};

ENG_FIELDS_DERIVED(无双剑子弹, 子弹, 攻击速度, 碰撞器, 发射剑气间隔, 剑气出发离主角距离, 目标角度偏移)
