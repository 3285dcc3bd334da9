#pragma once

#include <string>
#include <vector>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"

namespace eng {
class BoxCollider2D;
}
class 熊猫;

// A bomb panda: gathers with its group around the hero (state 0), flies to
// the middle segment of its carriage (1), arrives (2), waits for the rest
// of the group (3) and explodes with them (4), hitting what lies in its
// explosion box until the explosion has played.
class 炸弹熊猫子弹 : public 子弹 {
  ENG_COMPONENT(炸弹熊猫子弹)

 public:
  炸弹熊猫子弹() = default;
  炸弹熊猫子弹(const 炸弹熊猫子弹& o);

  float 归位时间 = 1;                      // editor
  float 四周偏移 = 150;                    // editor
  float 以下放上间距 = 150;                // editor
  场景引用<eng::BoxCollider2D> 出发范围;   // editor
  ::熊猫* 熊猫 = nullptr;
  场景引用<eng::GameObject> testObj;
  eng::Ref<小怪列车> target;
  std::string 车厢Key;
  std::vector<std::string> 皮肤名字;       // editor
  eng::Vec2 posself{};
  eng::Vec2 postarget{};
  float angletarget = 0;
  int state = 0;

  void 子弹运行() override;
  void 销毁() override;

  void Set目标(车厢* 车, 小怪列车* 列车, float f攻击);
  void Set皮肤(int index);
  void set位移目标(eng::Vec2 newPosition, float angle, bool 最后);
  void 出发();
  void 开始爆破();
  bool 目标有效() const;
};

ENG_FIELDS_DERIVED(炸弹熊猫子弹, 子弹, 归位时间, 四周偏移, 以下放上间距, 出发范围, 皮肤名字)
