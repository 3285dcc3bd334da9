#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

namespace eng {
class BoxCollider2D;
}

// What a fire-sword hit adds after its damage: the burn "火剑火焰" and the
// vulnerability "火剑易伤", with the values of the sword's weapon.
struct 火剑效果 {
  bool 火焰 = false;
  float 火焰百分比 = 0;
  float 火焰持续 = 0;
  float 火焰间隔 = 0;
  bool 重伤 = false;
  float 重伤幅度 = 0;
  float 重伤时间 = 0;
  int 重伤层数 = 0;
};

// The extending sword's blade: 0 ready, 1 growing (速度 seconds), 2 holding
// at the fixed tip point (最远滞留 seconds), 3 ready to shrink, 4 shrinking,
// 5 done (removed). Its hit area covers it from base to tip.
class 来回伸缩剑子弹 : public 子弹 {
  ENG_COMPONENT(来回伸缩剑子弹)

 public:
  来回伸缩剑子弹() = default;
  来回伸缩剑子弹(const 来回伸缩剑子弹& o);

  float 最远滞留 = 0.2f;                       // editor
  场景引用<eng::BoxCollider2D> 范围;            // editor
  float 最远距离 = 0;
  场景引用<eng::GameObject> 携带火焰特效;       // editor: model of a new burn's visual
  场景引用<eng::GameObject> 剑头火焰;           // editor
  eng::Vec2 固定顶部Local{};
  小怪列车* 目标Editor = nullptr;
  float cur最远滞留 = 0;
  int 状态 = 0;
  eng::Vec2 控制大小{};

  void Init() override;
  void 子弹运行() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 小怪, 车厢* 车) override;

  void Set目标();
  void 修改RectY(float y);
  void 状态增加();

  // The burn and the vulnerability of both fire swords on a hit carriage.
  static void 火剑命中(子弹& b, 车厢* 车, const 火剑效果& e, const eng::GameObject* 特效);
  // The bullet's burn model, else the catalogue's.
  static const eng::GameObject* 火焰模型(const 子弹& b, const 场景引用<eng::GameObject>& ref);

 private:
  static eng::Task<> 变长(eng::Ref<来回伸缩剑子弹> self, std::string flight, bool 伸出);
};

ENG_FIELDS_DERIVED(来回伸缩剑子弹, 子弹, 最远滞留, 范围, 携带火焰特效, 剑头火焰)
