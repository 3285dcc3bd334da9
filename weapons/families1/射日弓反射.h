#pragma once

#include "battle/weapon/子弹.h"

// A reflected arrow: a split of an arrow that pierces everything and flies
// on with its bounces.
class 射日弓反射 : public 子弹 {
  ENG_COMPONENT(射日弓反射)

 public:
  射日弓反射() = default;
  射日弓反射(const 射日弓反射& o) = default;

  void Init() override;
};

// No fields of its own: the template's are the bullet base's.
template <class V>
void EngVisitFields(射日弓反射& o, V&& v) {
  EngVisitFields(static_cast<子弹&>(o), v);
}
inline void to_json(::eng::Json& j, const 射日弓反射& o) { ::eng::json_fields::Write(j, o); }
inline void from_json(const ::eng::Json& j, 射日弓反射& o) { ::eng::json_fields::Read(j, o, ""); }
