#pragma once

#include "battle/weapon/子弹.h"

// The fireball of skill 160 that flies from the head to each bullet of a
// wave and wakes it; it has nothing of its own.
class 龙召唤子弹 : public 子弹 {
  ENG_COMPONENT(龙召唤子弹)

 public:
  龙召唤子弹() { 主角子弹 = false; }
  龙召唤子弹(const 龙召唤子弹& o) = default;
  // Its arc moves it; no flight of its own.
  void 子弹运行() override {}
};

template <class V>
void EngVisitFields(龙召唤子弹& o, V&& v) {
  EngVisitFields(static_cast<子弹&>(o), v);
}
inline void to_json(::eng::Json& j, const 龙召唤子弹& o) { ::eng::json_fields::Write(j, o); }
inline void from_json(const ::eng::Json& j, 龙召唤子弹& o) { ::eng::json_fields::Read(j, o, ""); }
