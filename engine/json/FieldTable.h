/*
 * Turns records into JSON and back by walking their members through a generated EngVisitFields.
 * Write and Read pick a branch for each type at compile time and recurse through fields, vector
 * elements and map values down to plain values. Read carries the path of the value in hand and
 * puts it in the exception it throws; FromJson catches that and hands over the result only after
 * the whole read succeeded.
 */
#pragma once

// One declaration of a record's public fields drives its JSON form: fields
// are written in declaration order and read back strictly: missing keys keep
// their defaults, unknown keys are skipped, and a value of the wrong kind
// fails the whole read. The same table serves field-by-field copies.
//
//   struct Hero { int level = 1; std::string name; };
//   ENG_FIELDS(Hero, level, name)        // at namespace scope, after the type

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/ForEachMacro.h"
#include "engine/json/Json.h"

namespace eng {

struct JsonKindError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace json_fields {

struct ProbeVisitor {
  template <class F>
  void operator()(const char*, F&) const {}
};

// True when argument-dependent lookup finds an EngVisitFields for T, which is why the macro
// belongs in the type's own namespace. A derived class without its own table also matches through
// its base, and then only the base's fields are visited.
template <class T>
concept HasFields = requires(T& t) { EngVisitFields(t, ProbeVisitor{}); };

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
// Matches maps with the default comparator and allocator only; a map with std::less<> falls
// through to the library's own conversion.
template <class V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};
template <class V>
struct IsStringMap<std::unordered_map<std::string, V>> : std::true_type {};

[[noreturn]] inline void Fail(const std::string& path, const char* expected, const Json& got) {
  throw JsonKindError(path + ": expected " + expected + ", got " + got.type_name());
}

template <class T>
void Write(Json& j, const T& v);

template <class T>
void Read(const Json& j, T& v, const std::string& path);

template <class T>
void Write(Json& j, const T& v) {
  if constexpr (std::is_same_v<T, Json>) {
    j = v;
  } else if constexpr (HasFields<T>) {
    // This branch must come before the plain assignment: ENG_FIELDS defines to_json as a call to
    // Write, so assigning v here would recurse without end.
    j = Json::object();
    // The generated visitor takes a mutable reference; the lambda only reads through it, so the
    // cast changes nothing.
    EngVisitFields(const_cast<T&>(v), [&](const char* name, auto& field) { Write(j[name], field); });
  } else if constexpr (std::is_enum_v<T>) {
    j = static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (IsVector<T>::value) {
    // Set before the loop so that an empty vector is written as [] and not as null.
    j = Json::array();
    for (const auto& e : v) {
      Json item;
      Write(item, e);
      j.push_back(std::move(item));
    }
  } else if constexpr (IsStringMap<T>::value) {
    j = Json::object();
    for (const auto& [k, e] : v) Write(j[k], e);
  } else {
    j = v;
  }
}

template <class T>
void Read(const Json& j, T& v, const std::string& path) {
  if constexpr (std::is_same_v<T, Json>) {
    v = j;
  } else if constexpr (HasFields<T>) {
    if (!j.is_object()) Fail(path, "object", j);
    EngVisitFields(v, [&](const char* name, auto& field) {
      auto it = j.find(name);
      // A field hp inside hero gets the path "hero.hp"; at the root the path is empty and no dot
      // is put in front.
      if (it != j.end()) Read(*it, field, path.empty() ? std::string(name) : path + "." + name);
    });
  } else if constexpr (std::is_same_v<T, bool>) {
    // Tested before the integer branch because bool is an integral type too, and true or false
    // would be refused there as non-numbers.
    if (!j.is_boolean()) Fail(path, "boolean", j);
    v = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!j.is_number_integer()) Fail(path, "integer", j);
    v = static_cast<T>(j.get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) Fail(path, "integer", j);
    // The parser stores non-negative integers as unsigned, so each form gets its own range check
    // before the cast. For an int8_t, 200 exceeds 127 and fails instead of wrapping to -56.
    if (j.is_number_unsigned()) {
      auto u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) Fail(path, "integer in range", j);
      v = static_cast<T>(u);
    } else {
      auto s = j.get<int64_t>();
      // For an unsigned T the minimum is 0, so -1 fails here. The s > 0 test keeps a negative
      // value from turning into a huge unsigned one in the second comparison.
      if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        Fail(path, "integer in range", j);
      v = static_cast<T>(s);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) Fail(path, "number", j);
    v = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Fail(path, "string", j);
    v = j.get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Fail(path, "array", j);
    // Elements go into a fresh vector that replaces v at the end: old elements are not merged, and
    // v stays as it was if one fails, for example at "items[2]".
    T out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type e{};
      Read(j[i], e, path + "[" + std::to_string(i) + "]");
      out.push_back(std::move(e));
    }
    v = std::move(out);
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) Fail(path, "object", j);
    T out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename T::mapped_type e{};
      Read(it.value(), e, path + "." + it.key());
      out.emplace(it.key(), std::move(e));
    }
    v = std::move(out);
  } else {
    // Library exceptions are rethrown as JsonKindError so that they carry the path as well.
    try {
      v = j.get<T>();
    } catch (const std::exception&) {
      Fail(path, "value", j);
    }
  }
}

}  // namespace json_fields

template <class T>
Json ToJson(const T& v) {
  Json j;
  json_fields::Write(j, v);
  return j;
}

template <class T>
std::string ToJsonText(const T& v) {
  return DumpJson(ToJson(v));
}

// All or nothing: on failure `out` is unchanged and `error` says where.
template <class T>
bool FromJson(const Json& j, T& out, std::string* error = nullptr) {
  // Starts from the caller's current values, so a missing key keeps what out held, and a read that
  // throws halfway spoils only the copy.
  T tmp = out;
  try {
    json_fields::Read(j, tmp, "");
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  out = std::move(tmp);
  return true;
}

template <class T>
bool FromJsonText(std::string_view text, T& out, std::string* error = nullptr) {
  auto j = ParseJson(text, error);
  if (!j) return false;
  return FromJson(*j, out, error);
}

// Calls fn(name, field) for each declared field, in order.
template <class T, class Fn>
void ForEachField(T& obj, Fn&& fn) {
  EngVisitFields(obj, fn);
}

}  // namespace eng

// The member's spelling becomes the JSON key, so renaming a member changes the stored format.
#define ENG_FIELD_VISIT_(f) v(#f, o.f);

// The to_json and from_json hooks let the library convert the type itself, as in j.get<Hero>().
// Unlike FromJson, from_json reads in place and lets the exception out, so earlier fields may
// already have changed.
#define ENG_FIELDS(Type, ...)                                   \
  template <class V>                                            \
  void EngVisitFields(Type& o, V&& v) {                         \
    ENG_FOR_EACH(ENG_FIELD_VISIT_, __VA_ARGS__)                 \
  }                                                             \
  inline void to_json(::eng::Json& j, const Type& o) { ::eng::json_fields::Write(j, o); } \
  inline void from_json(const ::eng::Json& j, Type& o) { ::eng::json_fields::Read(j, o, ""); }

// A type whose base has its own field table: the base's fields come first.
#define ENG_FIELDS_DERIVED(Type, Base, ...)                     \
  template <class V>                                            \
  void EngVisitFields(Type& o, V&& v) {                         \
    EngVisitFields(static_cast<Base&>(o), v);                   \
    ENG_FOR_EACH(ENG_FIELD_VISIT_, __VA_ARGS__)                 \
  }                                                             \
  inline void to_json(::eng::Json& j, const Type& o) { ::eng::json_fields::Write(j, o); } \
  inline void from_json(const ::eng::Json& j, Type& o) { ::eng::json_fields::Read(j, o, ""); }
