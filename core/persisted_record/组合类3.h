#pragma once

#include "engine/json/FieldTable.h"

// Three values side by side, stored as {"t1":…,"t2":…,"t3":…}.
template <class T, class T2, class T3>
class 组合类3 {
 public:
  T t1{};
  T2 t2{};
  T3 t3{};
};

template <class T, class T2, class T3, class V>
void EngVisitFields(组合类3<T, T2, T3>& o, V&& v) {
  v("t1", o.t1);
  v("t2", o.t2);
  v("t3", o.t3);
}
template <class T, class T2, class T3>
void to_json(eng::Json& j, const 组合类3<T, T2, T3>& o) {
  eng::json_fields::Write(j, o);
}
template <class T, class T2, class T3>
void from_json(const eng::Json& j, 组合类3<T, T2, T3>& o) {
  eng::json_fields::Read(j, o, "");
}
