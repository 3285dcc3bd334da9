#pragma once

#include <optional>
#include <string>

#include "core/common/DateTime.h"
#include "engine/json/Json.h"

// Date-time fields of stored records are kept in the JSON writer's own
// date form: "2026-03-01T10:00:00" for an untagged reading, with the
// device's offset ("+08:00") for a local one and "Z" for UTC, and a
// fraction of a second ("…:00.5") only when there is one.
std::string DateTime存储文本(const DateTime& d);
// Reads that form back; none for anything else.
std::optional<DateTime> 读DateTime存储文本(const std::string& s);

namespace nlohmann {
template <>
struct adl_serializer<DateTime> {
  static void to_json(::eng::Json& j, const DateTime& d) { j = DateTime存储文本(d); }
  // Throws on a value that is not such a text, so a record read fails whole.
  static void from_json(const ::eng::Json& j, DateTime& d);
};
}  // namespace nlohmann
