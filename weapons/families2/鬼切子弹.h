#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"
#include "weapons/families2/车厢句柄.h"

namespace eng {
class CanvasGroup;
class RectTransform;
}
class 鬼切爆炸;

// One ghost-cutter field: a rectangle on the battlefield that does not move;
// its sickle picture slashes 风镰几次 times from one edge to another on random
// paths (fade in, hold, fade out, running 风镰移动延伸 past its end point),
// and every carriage it touches takes 攻击几次 damage ticks, 攻击间隔 apart.
// At its end each carriage it hit bleeds, when the weapon has the bleed.
class 鬼切子弹 : public 子弹 {
  ENG_COMPONENT(鬼切子弹)

 public:
  鬼切子弹() = default;
  鬼切子弹(const 鬼切子弹& o);

  int 攻击几次 = 0;
  int 风镰几次 = 0;
  std::string 一刀音效;  // editor
  float 攻击距离 = 0;
  float 攻击时间 = 0;
  float 动画时间 = 0;
  float 每刀间隔 = 0.1f;
  场景引用<eng::CanvasGroup> 风镰透明度;  // editor
  std::vector<std::pair<eng::Vec2, eng::Vec2>> 分配范围;
  int last方位 = -1;
  eng::Vec2 向量随机坐标集中{0.1f, 0.9f};
  float 风镰移动延伸 = 2;
  // Fade-in, hold and fade-out seconds of one slash.
  std::array<float, 3> 风镰移动历程{0.1f, 0.3f, 0.1f};
  std::vector<车厢句柄> 打击车厢;
  场景引用<eng::GameObject> 流血特效;  // editor

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;

  // Starts the slashes (they run by themselves).
  void 开始风镰();
  eng::Vec2 向量上的随机坐标(eng::Vec2 a, eng::Vec2 b) const;
  eng::Vec2 向量上的随机坐标延伸(eng::Vec2 a, eng::Vec2 b) const { return 向量上的随机坐标(a, b); }
  // 攻击几次 ticks of 伤害 on the carriage, 攻击间隔 apart (runs by itself).
  void 连续伤害几次(车厢* 车, int 伤害, bool 暴击);
  // The picture the slashes move (the interface skeleton's object).
  eng::Transform* 风镰() const;

 private:
  static eng::Task<> 风镰跑动(eng::Ref<鬼切子弹> self, uint32_t 代);
  static eng::Task<> 连续伤害(eng::Ref<鬼切子弹> self, 鬼切爆炸* w, std::weak_ptr<char> alive, 车厢句柄 车, int 伤害,
                              bool 暴击, int n, float 间隔);
  // Flights of this pooled object, so a slash series of an earlier flight stops.
  uint32_t 代_ = 0;
};

ENG_FIELDS_DERIVED(鬼切子弹, 子弹, 一刀音效, 风镰透明度, 流血特效, 风镰移动延伸)
