#pragma once

#include "battle/weapon/子弹.h"

// A split ball of a spirit-light beam: flies straight and hits through the
// bullet base until it leaves the battle area.
class 灵光分裂子弹 : public 子弹 {
  ENG_COMPONENT(灵光分裂子弹)

 public:
  灵光分裂子弹() = default;
  灵光分裂子弹(const 灵光分裂子弹& o) : 子弹(o) {}
};

template <class V>
void EngVisitFields(灵光分裂子弹& o, V&& v) {
  EngVisitFields(static_cast<子弹&>(o), v);
}
inline void to_json(::eng::Json& j, const 灵光分裂子弹& o) { ::eng::json_fields::Write(j, o); }
inline void from_json(const ::eng::Json& j, 灵光分裂子弹& o) { ::eng::json_fields::Read(j, o, ""); }
