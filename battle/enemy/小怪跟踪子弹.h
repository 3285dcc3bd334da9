#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "core/object_pool/场景引用.h"

class 移动车厢;
class 龙跟踪多个;

// The homing bullet aimed at the hero (dragon skills, minions): it turns
// toward the hero every frame and carries a small carriage whose hit
// points are its life, so the player can shoot it down.
class 小怪跟踪子弹 : public 子弹 {
  ENG_COMPONENT(小怪跟踪子弹)

 public:
  小怪跟踪子弹();
  小怪跟踪子弹(const 小怪跟踪子弹& o);

  // Wave settings of a summoned wave (read from its first bullet).
  int 发射数量 = 1;
  bool 启动召唤 = false;
  float 召唤火球速度 = 0.5f;
  float 最高点偏移 = 1;
  std::string 龙召唤子弹路径 = "武器/龙/龙召唤子弹";
  bool 召唤时停止 = false;
  float 龙召唤用时 = 1;
  float 嘴角上扬 = 0;
  eng::Ref<eng::GameObject> 目标;  // the object the hero offers enemies
  场景引用<移动车厢> 车厢;
  float 延迟发射 = 0.5f;  // the firing skill's warning time
  ::龙跟踪多个* 专属 = nullptr;
  float 转弯时间1 = 2;
  float 转弯时间2 = 6;
  float 满转弯时间 = 1;
  float cur转弯时间 = 0;

  void Init() override;
  void 寻找目标();
  void 预警();
  void Rotate();
  void 子弹运行() override;
  void 销毁() override;
};

ENG_FIELDS_DERIVED(小怪跟踪子弹, 子弹, 发射数量, 召唤火球速度, 最高点偏移, 龙召唤子弹路径, 龙召唤用时, 车厢, 延迟发射, 转弯时间1,
                   转弯时间2, 满转弯时间)
