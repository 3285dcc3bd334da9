#pragma once

#include "engine/json/FieldTable.h"

// Four values side by side, stored as {"t1":…,"t2":…,"t3":…,"t4":…}.
template <class T, class T2, class T3, class T4>
class 组合类4 {
 public:
  T t1{};
  T2 t2{};
  T3 t3{};
  T4 t4{};
};

template <class T, class T2, class T3, class T4, class V>
void EngVisitFields(组合类4<T, T2, T3, T4>& o, V&& v) {
  v("t1", o.t1);
  v("t2", o.t2);
  v("t3", o.t3);
  v("t4", o.t4);
}
template <class T, class T2, class T3, class T4>
void to_json(eng::Json& j, const 组合类4<T, T2, T3, T4>& o) {
  eng::json_fields::Write(j, o);
}
template <class T, class T2, class T3, class T4>
void from_json(const eng::Json& j, 组合类4<T, T2, T3, T4>& o) {
  eng::json_fields::Read(j, o, "");
}
