#pragma once

#include "battle/weapon/子弹.h"
#include "engine/core/Ref.h"

// A poison pool: stays where a sword left it for 冷却 seconds and hurts
// what it touches.
class 毒液池 : public 子弹 {
  ENG_COMPONENT(毒液池)

 public:
  毒液池() = default;
  毒液池(const 毒液池& o) : 子弹(o) {}

  float 冷却 = 0;
  eng::Ref<eng::GameObject> 携带中毒特效预制体;
  float cur冷却 = 0;

  void Init() override;
  void 子弹运行() override;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
};

template <class V>
void EngVisitFields(毒液池& o, V&& v) {
  EngVisitFields(static_cast<子弹&>(o), v);
}
inline void to_json(::eng::Json& j, const 毒液池& o) { ::eng::json_fields::Write(j, o); }
inline void from_json(const ::eng::Json& j, 毒液池& o) { ::eng::json_fields::Read(j, o, ""); }
