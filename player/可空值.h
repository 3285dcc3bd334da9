#pragma once

#include <optional>

#include "engine/json/FieldTable.h"

// A value that may be absent (a text or list never set, an object not yet
// made) is stored as JSON null, as the stored records and the game server's
// forms have always held it. A present value is written and read by the
// field table's own strict rules.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
  static void to_json(::eng::Json& j, const std::optional<T>& v) {
    if (v) {
      ::eng::json_fields::Write(j, *v);
    } else {
      j = nullptr;
    }
  }
  static void from_json(const ::eng::Json& j, std::optional<T>& v) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    T t{};
    ::eng::json_fields::Read(j, t, "");
    v = std::move(t);
  }
};
}  // namespace nlohmann
