#pragma once

// The deep copy of game data through each type's field table: the table
// that the JSON records use (ENG_FIELDS) stands in for reflection. Every
// step is logged, so copies belong to loads and screen set-up, never to a
// frame.

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/singleton/类型名.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"

namespace common_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class E, size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<eng::Ref<T>> : std::true_type {};

template <class T>
struct IsFunction : std::false_type {};
template <class S>
struct IsFunction<std::function<S>> : std::true_type {};

// Values carried as they are: numbers, texts' siblings of fixed size and
// small plain structures of the engine.
template <class T>
constexpr bool kPlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, eng::Vec2> ||
                             std::is_same_v<T, eng::Color>;

// References to objects the copy must not duplicate: engine objects and
// shared immutable assets (sprites among them), callbacks.
template <class T>
struct IsSharedConst : std::false_type {};
template <class T>
struct IsSharedConst<std::shared_ptr<const T>> : std::true_type {};

template <class T>
constexpr bool kShared = std::is_pointer_v<T> || IsRef<T>::value || IsFunction<T>::value || IsSharedConst<T>::value;

// The field table's "none": an empty handle or optional.
template <class T>
bool IsNone(const T& v) {
  if constexpr (std::is_pointer_v<T> || IsShared<T>::value || IsRef<T>::value || IsFunction<T>::value) {
    return !v;
  } else if constexpr (IsOptional<T>::value) {
    return !v.has_value();
  } else {
    return false;
  }
}

template <class T>
std::string TypeName() {
  if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "bool";
  } else if constexpr (std::is_same_v<T, int>) {
    return "int";
  } else if constexpr (std::is_same_v<T, int64_t>) {
    return "long";
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else if constexpr (std::is_same_v<T, double>) {
    return "double";
  } else if constexpr (IsVector<T>::value) {
    return "List<" + TypeName<typename T::value_type>() + ">";
  } else if constexpr (IsArray<T>::value) {
    return TypeName<typename T::value_type>() + "[]";
  } else if constexpr (IsMap<T>::value) {
    return "Dictionary<" + TypeName<typename T::key_type>() + ", " + TypeName<typename T::mapped_type>() + ">";
  } else if constexpr (IsShared<T>::value) {
    return TypeName<std::remove_const_t<typename T::element_type>>();
  } else if constexpr (IsOptional<T>::value) {
    return TypeName<typename T::value_type>();
  } else {
    return M0::简单类型名<T>();
  }
}

// The text a value shows in the copy's log: numbers and texts as they
// read, records and containers by their type name, none as nothing.
template <class T>
std::string TextOf(const T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return v ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(v));
  } else if constexpr (std::is_arithmetic_v<T>) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
  } else if constexpr (std::is_same_v<T, eng::Vec2>) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
    return buf;
  } else if constexpr (IsOptional<T>::value) {
    return v ? TextOf(*v) : std::string();
  } else if constexpr (std::is_pointer_v<T> || IsShared<T>::value || IsRef<T>::value || IsFunction<T>::value) {
    return IsNone(v) ? std::string() : TypeName<T>();
  } else {
    return TypeName<T>();
  }
}

// Copies nested deeper than this are taken for a cycle and refused, rather
// than running the stack out.
inline constexpr int kMaxDepth = 128;

struct DepthGuard {
  static int& depth() {
    static int d = 0;
    return d;
  }
  DepthGuard() {
    if (++depth() > kMaxDepth) {
      --depth();
      throw std::runtime_error("复制层次过深，数据里可能有环");
    }
  }
  ~DepthGuard() { --depth(); }
  DepthGuard(const DepthGuard&) = delete;
};

template <class T>
T CopyValue(const T& obj, bool generic);

// A record through its field table: a new object made by its constructor
// takes a copy of every field that is set in the source; a field that is
// none keeps the constructor's value. Members outside the table come over
// as the type's own copy makes them.
template <class T>
T CopyFields(const T& source) {
  static_assert(std::is_default_constructible_v<T>, "a copied record needs a parameterless constructor");
  T fresh{};
  T out = [&]() -> T {
    if constexpr (std::is_copy_constructible_v<T>) {
      return T(source);
    } else {
      return T{};
    }
  }();
  // The tables of the three objects are walked in the same order, so the
  // n-th field of each is the same member.
  std::vector<const void*> src;
  std::vector<const void*> init;
  eng::ForEachField(const_cast<T&>(source), [&](const char*, auto& f) { src.push_back(&f); });
  eng::ForEachField(fresh, [&](const char*, auto& f) { init.push_back(&f); });
  size_t i = 0;
  eng::ForEachField(out, [&](const char*, auto& f) {
    using F = std::remove_reference_t<decltype(f)>;
    const F& s = *static_cast<const F*>(src[i]);
    const F& d = *static_cast<const F*>(init[i]);
    ++i;
    if (IsNone(s)) {
      f = d;
    } else {
      f = CopyValue(s, false);
    }
  });
  return out;
}

template <class T>
T CopyRecord(const T& source, bool generic) {
  T out = CopyFields(source);
  if (generic) {
    eng::Log::Info("我的copy+" + TypeName<T>());
    eng::Log::Info("我的copy T+" + TypeName<T>());
  }
  return out;
}

template <class T>
T CopyValue(const T& obj, bool generic) {
  DepthGuard guard;
  eng::Log::Info("准备复制+" + TextOf(obj));
  if constexpr (std::is_same_v<T, std::string>) {
    eng::Log::Info("属于string+");
    return obj;
  } else if constexpr (kPlainValue<T>) {
    eng::Log::Info("属于string+IsValueType+");
    return obj;
  } else if constexpr (kShared<T>) {
    return obj;
  } else if constexpr (IsOptional<T>::value) {
    if (!obj) return obj;
    return T(CopyValue(*obj, generic));
  } else if constexpr (IsShared<T>::value) {
    if (!obj) return nullptr;
    return std::make_shared<typename T::element_type>(CopyRecord(*obj, generic));
  } else if constexpr (IsArray<T>::value) {
    eng::Log::Info("属于数组+");
    T out{};
    for (size_t i = 0; i < obj.size(); ++i) out[i] = CopyValue(obj[i], false);
    return out;
  } else if constexpr (IsVector<T>::value) {
    eng::Log::Info("属于List<>");
    eng::Log::Info("转化值=" + TextOf(obj));
    T out;
    eng::Log::Info("准备copy值=" + TextOf(out));
    out.reserve(obj.size());
    for (const auto& e : obj) {
      // The first copy only feeds the log line; the list gets a second one.
      auto c = CopyValue(e, false);
      eng::Log::Info("再次复制+" + TextOf(e) + "=>" + TextOf(c));
      out.push_back(CopyValue(e, false));
    }
    eng::Log::Info("最终copy+" + TypeName<T>());
    return out;
  } else if constexpr (IsMap<T>::value) {
    eng::Log::Info("属于List<>");
    eng::Log::Info("------------");
    T out;
    for (const auto& [k, v] : obj) out.emplace(CopyValue(k, false), CopyValue(v, false));
    return out;
  } else if constexpr (eng::json_fields::HasFields<T>) {
    return CopyRecord(obj, generic);
  } else {
    // No table to walk: the type's own copy is its member-wise copy.
    eng::Log::Info("属于string+IsValueType+");
    return obj;
  }
}

}  // namespace common_detail
