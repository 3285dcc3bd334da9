#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"
#include "engine/render/ColorUtil.h"
#include "engine/tween/Tween.h"
#include "weapons/families1/坠星类型.h"

class 坠星杵;

// A falling star: starts at its landing point + 偏移, falls there in
// 坠落时间 seconds with its hit area off, then strikes (hit area on) while
// its impact animation plays and goes back to the pool when it ends. A hit
// of a black star burns ("坠星黑炎"), of a blue star may start its weapon's
// cooldown reduction; every star but the dungeon's may leave a fire column
// and a fireball at its landing point. A dungeon star only burns.
class 坠星杵子弹 : public 子弹 {
  ENG_COMPONENT(坠星杵子弹)

 public:
  坠星杵子弹() = default;
  坠星杵子弹(const 坠星杵子弹& o);

  bool 副本子弹 = false;                  // editor
  eng::Vec2 偏移{5, 8};
  eng::Vec2 目的;
  float 坠落时间 = 0.5f;                  // editor
  场景引用<eng::GameObject> 特效;         // editor
  坠星类型 type = 坠星类型::普通;
  场景引用<eng::Collider2D> 范围;         // editor
  std::string 当前坠星下落动画;
  坠星杵* 专属 = nullptr;
  float 无角度 = 0;                       // editor
  float 灼烧时间 = 3;                     // editor

  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  void 设置坠星类型(坠星类型 当前类型);
  void 开始坠落(eng::Vec2 目标);
  void 切换流星角度(float 角度);
  eng::Task<> 展示();

  // The burn "坠星黑炎" of a black or dungeon star on the carriage.
  void 灼烧(车厢* 车, bool 副本);

 private:
  eng::Tween 坠落_;
};

ENG_FIELDS_DERIVED(坠星杵子弹, 子弹, 副本子弹, 偏移, 坠落时间, 特效, 范围, 无角度, 灼烧时间)
