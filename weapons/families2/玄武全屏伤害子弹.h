#pragma once

#include "weapons/families2/击退子弹.h"

// The shield's full-screen blast: grows like the wave and deals its damage
// to every carriage it touches.
class 玄武全屏伤害子弹 : public 击退子弹 {
  ENG_COMPONENT(玄武全屏伤害子弹)

 public:
  玄武全屏伤害子弹() = default;
  玄武全屏伤害子弹(const 玄武全屏伤害子弹& o) = default;

  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 怪, 车厢* 车) override;
};

// Its fields are the wave's.
template <class V>
void EngVisitFields(玄武全屏伤害子弹& o, V&& v) {
  EngVisitFields(static_cast<击退子弹&>(o), v);
}
inline void to_json(::eng::Json& j, const 玄武全屏伤害子弹& o) { ::eng::json_fields::Write(j, o); }
inline void from_json(const ::eng::Json& j, 玄武全屏伤害子弹& o) { ::eng::json_fields::Read(j, o, ""); }
