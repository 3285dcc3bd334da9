#pragma once

#include "battle/dragon/车厢.h"
#include "weapons/families2/击退子弹.h"

// The shield's reflect: grows like the wave and hurts only the carriage that
// attacked, once.
class 玄武反伤子弹 : public 击退子弹 {
  ENG_COMPONENT(玄武反伤子弹)

 public:
  玄武反伤子弹() = default;
  玄武反伤子弹(const 玄武反伤子弹& o) : 击退子弹(o) {}

  eng::Ref<车厢> 受到攻击的车厢;

  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
};

// Its fields are the wave's.
template <class V>
void EngVisitFields(玄武反伤子弹& o, V&& v) {
  EngVisitFields(static_cast<击退子弹&>(o), v);
}
inline void to_json(::eng::Json& j, const 玄武反伤子弹& o) { ::eng::json_fields::Write(j, o); }
inline void from_json(const ::eng::Json& j, 玄武反伤子弹& o) { ::eng::json_fields::Read(j, o, ""); }
