#pragma once

#include "engine/json/FieldTable.h"

// Two values side by side: the entry of a keyed list (t1 the key) or a
// small pair that must survive serialisation, stored as {"t1":…,"t2":…}.
template <class T, class T2>
class 组合类 {
 public:
  T t1{};
  T2 t2{};
};

template <class T, class T2, class V>
void EngVisitFields(组合类<T, T2>& o, V&& v) {
  v("t1", o.t1);
  v("t2", o.t2);
}
template <class T, class T2>
void to_json(eng::Json& j, const 组合类<T, T2>& o) {
  eng::json_fields::Write(j, o);
}
template <class T, class T2>
void from_json(const eng::Json& j, 组合类<T, T2>& o) {
  eng::json_fields::Read(j, o, "");
}
