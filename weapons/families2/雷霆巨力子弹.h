#pragma once

#include <optional>

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

// A roaming lightning ball: wanders between random live segments and random
// points of the bullet layer, a fixed distance a frame scaled by the time
// scale, taking a new destination on arrival and every 几秒跟换目标 seconds;
// it hits what it touches and lives until its weapon is taken off.
class 雷霆巨力子弹 : public 子弹 {
  ENG_COMPONENT(雷霆巨力子弹)

 public:
  雷霆巨力子弹() = default;
  雷霆巨力子弹(const 雷霆巨力子弹& o);

  eng::Ref<小怪列车> 目标;
  std::optional<eng::Vec2> 空地目标;
  车厢* 历史目标 = nullptr;  // not read
  float 转弯时间1 = 0.05f, 转弯时间2 = 0.2f, 满转弯时间 = 1, cur转弯时间 = 0, 限制转角 = 0;  // editor
  float 冷却时间 = 0;  // the weapon's 雷霆巨力持续时间; not read
  int 转弯相反 = -1;
  int 攻击次数 = 10;
  float 攻击时间 = 0.25f;
  float 雷霆巨力速度 = 0.1f;  // editor: world units a frame at time scale 1
  int 子弹上限 = 7;           // editor
  float cur运行 = 0;
  float 几秒跟换目标 = 1;  // editor
  float cur几秒 = 0;
  int 找小怪权重 = 50;  // editor
  int 找空地权重 = 50;  // editor
  float 角速度 = 0;
  bool 目标在左 = false;

  void Init() override;
  void 子弹运行() override;

  void 寻找目标();
  void 更换目标();
  void 时间到的更换目标() { 更换目标(); }
  void 给我受伤(车厢* 车);
  void Rotate();
  // The segment it heads for while that is live.
  小怪列车* 活目标() const;
};

ENG_FIELDS_DERIVED(雷霆巨力子弹, 子弹, 转弯时间1, 转弯时间2, 满转弯时间, 雷霆巨力速度, 子弹上限, 几秒跟换目标, 找小怪权重,
                   找空地权重)
