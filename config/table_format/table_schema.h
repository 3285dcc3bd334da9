#pragma once

// The design-data format: each table is one JSON object under data/tables/
// holding the table's own fields (the base fields Ab, AbVesion, AbName, ...)
// and `Datas`, the rows. A schema declares every field once: its name, its
// kind (taken from the member's type), whether it is a key of a key space
// and which key space its values refer to. Reading is strict: an unknown
// field, a value of the wrong kind or a missing field is an error naming
// the file, the row and the field, and the row is left out rather than
// defaulted. References are collected here and resolved by the checker once
// every table is read.

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/table_format/sprite_ref.h"
#include "engine/json/Json.h"

namespace cfg {

using eng::Json;

// One problem of the design data, printed as "file:row: field: problem".
// `row` is the row's position in Datas, from 0; -1 for the file itself.
struct DataError {
  std::string file;
  int row = -1;
  std::string field;
  std::string problem;

  std::string Text() const;
  bool operator==(const DataError&) const = default;
};

// A value that must name a key of a key space ("龙": dragon ids).
struct PendingRef {
  std::string space;
  std::string key;
  int row = -1;
  std::string field;
};

// What reading one table file found.
struct TableReport {
  std::string file;  // relative to the data directory: "tables/关卡配置.json"
  std::vector<DataError> errors;
  std::vector<PendingRef> refs;
  std::vector<std::pair<std::string, std::string>> keys;  // (space, key) the table provides
  // Key spaces the table provides, with what a key names ("龙配置 row with Id").
  std::vector<std::pair<std::string, std::string>> spaces;
  int rowsRead = 0;                                       // rows kept

  void Error(int row, std::string field, std::string problem) {
    errors.push_back({file, row, std::move(field), std::move(problem)});
  }
};

// Checks of one row beyond the kinds of its fields.
class RowContext {
 public:
  RowContext(TableReport& report, int row) : report_(report), row_(row) {}
  int row() const { return row_; }
  void Error(std::string field, std::string problem) { report_.Error(row_, std::move(field), std::move(problem)); }
  void Ref(std::string field, std::string space, std::string key) {
    report_.refs.push_back({std::move(space), std::move(key), row_, std::move(field)});
  }
  void Key(std::string space, std::string key) { report_.keys.emplace_back(std::move(space), std::move(key)); }

 private:
  TableReport& report_;
  int row_;
};

namespace detail {

inline std::string KindOf(const Json& j) {
  if (j.is_number_integer()) return "integer " + j.dump();
  if (j.is_number()) return "number " + j.dump();
  if (j.is_string()) return "string " + j.dump();
  if (j.is_boolean()) return j.dump();
  return j.type_name();
}

// Strict reading of one JSON value into a member. `where` gets the
// position inside the value ("[2]") when an element is wrong.
template <class T>
struct Codec;

template <>
struct Codec<int> {
  static constexpr const char* kind = "integer";
  static bool Read(const Json& j, int& v, std::string&, std::string& problem) {
    if (!j.is_number_integer()) return problem = "expected integer, got " + KindOf(j), false;
    if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())
                               : (j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                  j.get<int64_t>() > std::numeric_limits<int>::max()))
      return problem = "integer out of range: " + j.dump(), false;
    v = j.get<int>();
    return true;
  }
  static std::string Key(int v) { return std::to_string(v); }
  static bool IsNone(int v) { return v == 0; }
};

template <>
struct Codec<float> {
  static constexpr const char* kind = "number";
  static bool Read(const Json& j, float& v, std::string&, std::string& problem) {
    if (!j.is_number()) return problem = "expected number, got " + KindOf(j), false;
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      return problem = "number out of range: " + j.dump(), false;
    v = static_cast<float>(d);
    return true;
  }
};

template <>
struct Codec<bool> {
  static constexpr const char* kind = "boolean";
  static bool Read(const Json& j, bool& v, std::string&, std::string& problem) {
    if (!j.is_boolean()) return problem = "expected true or false, got " + KindOf(j), false;
    v = j.get<bool>();
    return true;
  }
};

template <>
struct Codec<std::string> {
  static constexpr const char* kind = "string";
  static bool Read(const Json& j, std::string& v, std::string&, std::string& problem) {
    if (!j.is_string()) return problem = "expected string, got " + KindOf(j), false;
    v = j.get<std::string>();
    return true;
  }
  static std::string Key(const std::string& v) { return v; }
  static bool IsNone(const std::string& v) { return v.empty(); }
};

// Pictures are named by sprite key; "" is no picture.
template <>
struct Codec<SpriteRef> {
  static constexpr const char* kind = "sprite key";
  static bool Read(const Json& j, SpriteRef& v, std::string&, std::string& problem) {
    if (!j.is_string()) return problem = "expected sprite key (string), got " + KindOf(j), false;
    v = SpriteRef(j.get<std::string>());
    return true;
  }
  static std::string Key(const SpriteRef& v) { return v.key(); }
  static bool IsNone(const SpriteRef& v) { return v.key().empty(); }
};

// Enums are stored by member name.
template <NamedEnum E>
struct Codec<E> {
  static constexpr const char* kind = "member name";
  static bool Read(const Json& j, E& v, std::string&, std::string& problem) {
    if (!j.is_string())
      return problem = std::string("expected ") + std::string(EnumInfo<E>::typeName) + " member name, got " + KindOf(j),
             false;
    auto parsed = ParseEnum<E>(j.get_ref<const std::string&>());
    if (!parsed)
      return problem = "\"" + j.get<std::string>() + "\" is no " + std::string(EnumInfo<E>::typeName) + " member",
             false;
    v = *parsed;
    return true;
  }
  static std::string Key(E v) { return EnumText(v); }
  static bool IsNone(E) { return false; }
};

template <class E>
struct Codec<std::vector<E>> {
  static constexpr const char* kind = "array";
  static bool Read(const Json& j, std::vector<E>& v, std::string& where, std::string& problem) {
    if (!j.is_array()) return problem = "expected array, got " + KindOf(j), false;
    std::vector<E> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      E e{};
      std::string inner;
      if (!Codec<E>::Read(j[i], e, inner, problem)) return where = "[" + std::to_string(i) + "]" + inner, false;
      out.push_back(std::move(e));
    }
    v = std::move(out);
    return true;
  }
};

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

template <class T>
concept Keyable = requires(const T& v) {
  { Codec<T>::Key(v) } -> std::convertible_to<std::string>;
};

}  // namespace detail

// The key space of picture keys, resolved by the sprite lookup rather than by a table.
inline constexpr const char* kSpriteSpace = "sprite";
// Dragon path sets: templates data/templates/<key>.json whose root is a path set.
inline constexpr const char* kPathSetSpace = "路径集合";

// How a field's values refer to another table.
struct RefRule {
  std::string space;
  bool zeroIsNone = false;  // 0 or "" names nothing and is not checked
};

// The fields of one row type, in declaration order.
template <class Row>
class RowSchema {
 public:
  struct Field {
    std::string name;
    bool required = true;
    std::function<bool(const Json&, Row&, std::string& where, std::string& problem)> read;
    // Adds the field's keys and references of a row that was read.
    std::vector<std::function<void(const Row&, RowContext&)>> facts;
    std::string uniqueSpace;  // the field's value is a unique key of this space
    std::function<std::string(const Row&)> keyOf;
  };

  template <class T>
  RowSchema& Add(const char* name, T Row::*member) {
    Field f;
    f.name = name;
    f.read = [member](const Json& j, Row& r, std::string& where, std::string& problem) {
      return detail::Codec<T>::Read(j, r.*member, where, problem);
    };
    if constexpr (std::is_same_v<T, SpriteRef>) {
      // Every picture key must resolve through the sprite lookup.
      std::string n = name;
      f.facts.push_back([member, n](const Row& r, RowContext& ctx) {
        if (!(r.*member).empty()) ctx.Ref(n, kSpriteSpace, (r.*member).key());
      });
    }
    fields_.push_back(std::move(f));
    last_ = [member](RowSchema& self, RefRule* ref, const char* keySpace, bool unique) {
      self.Decorate(member, ref, keySpace, unique);
    };
    index_.emplace(fields_.back().name, fields_.size() - 1);
    return *this;
  }

  // The last added field may be absent; it then keeps the row's default.
  RowSchema& Optional() {
    fields_.back().required = false;
    return *this;
  }
  // The last added field's values (each element of a list) must name a key of `space`.
  RowSchema& Ref(std::string space, bool zeroIsNone = false) {
    RefRule r{std::move(space), zeroIsNone};
    last_(*this, &r, nullptr, false);
    return *this;
  }
  // The last added field's value is a key of `space`; with `unique`, no two rows share it.
  RowSchema& Key(const char* space, bool unique = true) {
    last_(*this, nullptr, space, unique);
    return *this;
  }
  // A check of a whole row that was read without errors.
  RowSchema& Check(std::function<void(const Row&, RowContext&)> fn) {
    checks_.push_back(std::move(fn));
    return *this;
  }

  // A check over all rows that were read, in table order, with their positions in Datas.
  RowSchema& CheckAll(std::function<void(const std::vector<Row>&, const std::vector<int>&, TableReport&)> fn) {
    tableChecks_.push_back(std::move(fn));
    return *this;
  }

  const std::vector<Field>& fields() const { return fields_; }
  const auto& tableChecks() const { return tableChecks_; }
  const std::vector<std::function<void(const Row&, RowContext&)>>& checks() const { return checks_; }
  const Field* Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &fields_[it->second];
  }
  // The key spaces the rows provide, each with the field (or text) that names a key.
  const std::vector<std::pair<std::string, std::string>>& KeySpaces() const { return spaces_; }
  // Declares a key space that the row checks fill (RowContext::Key).
  RowSchema& Provides(std::string space, std::string what) {
    spaces_.emplace_back(std::move(space), std::move(what));
    return *this;
  }

 private:
  template <class T>
  static constexpr bool kRefable = [] {
    if constexpr (detail::IsVector<T>::value)
      return detail::Keyable<typename T::value_type>;
    else
      return detail::Keyable<T>;
  }();

  // Only fields of integer, text or enum values (or lists of them) take
  // references, and only single values are keys; other uses are schema
  // mistakes found when the schema is built.
  template <class T>
  void Decorate(T Row::*member, RefRule* ref, const char* keySpace, bool unique) {
    Field& f = fields_.back();
    std::string fieldName = f.name;
    if (ref) {
      if constexpr (!kRefable<T>) {
        throw std::logic_error("field " + fieldName + " cannot refer to a key space");
      } else if constexpr (detail::IsVector<T>::value) {
        using E = typename T::value_type;
        RefRule rule = *ref;
        f.facts.push_back([member, rule, fieldName](const Row& r, RowContext& ctx) {
          const auto& list = r.*member;
          for (size_t i = 0; i < list.size(); ++i) {
            if (rule.zeroIsNone && detail::Codec<E>::IsNone(list[i])) continue;
            ctx.Ref(fieldName + "[" + std::to_string(i) + "]", rule.space, detail::Codec<E>::Key(list[i]));
          }
        });
      } else {
        RefRule rule = *ref;
        f.facts.push_back([member, rule, fieldName](const Row& r, RowContext& ctx) {
          if (rule.zeroIsNone && detail::Codec<T>::IsNone(r.*member)) return;
          ctx.Ref(fieldName, rule.space, detail::Codec<T>::Key(r.*member));
        });
      }
    }
    if (keySpace) {
      if constexpr (!detail::Keyable<T>) {
        throw std::logic_error("field " + fieldName + " cannot be a key");
      } else {
        std::string space = keySpace;
        spaces_.emplace_back(space, fieldName);
        if (unique) {
          f.uniqueSpace = space;
          f.keyOf = [member](const Row& r) { return detail::Codec<T>::Key(r.*member); };
        } else {
          f.facts.push_back(
              [member, space](const Row& r, RowContext& ctx) { ctx.Key(space, detail::Codec<T>::Key(r.*member)); });
        }
      }
    }
  }

  std::vector<Field> fields_;
  std::unordered_map<std::string, size_t> index_;
  std::vector<std::pair<std::string, std::string>> spaces_;
  std::vector<std::function<void(const Row&, RowContext&)>> checks_;
  std::vector<std::function<void(const std::vector<Row>&, const std::vector<int>&, TableReport&)>> tableChecks_;
  std::function<void(RowSchema&, RefRule*, const char*, bool)> last_;
};

// Reads the rows of `Datas`; a row with any error of kind or shape is left
// out. Rows that were read get their keys, references and checks recorded.
template <class Row>
std::vector<Row> ReadRows(const RowSchema<Row>& schema, const Json& datas, TableReport& report) {
  std::vector<Row> rows;
  std::vector<int> positions;
  if (!datas.is_array()) {
    report.Error(-1, "Datas", "expected array, got " + detail::KindOf(datas));
    return rows;
  }
  rows.reserve(datas.size());
  std::unordered_map<std::string, std::unordered_map<std::string, int>> seen;  // space -> key -> row
  for (size_t i = 0; i < datas.size(); ++i) {
    int rowNo = static_cast<int>(i);
    const Json& obj = datas[i];
    if (!obj.is_object()) {
      report.Error(rowNo, "", "expected object, got " + detail::KindOf(obj));
      continue;
    }
    Row row{};
    bool ok = true;
    for (const auto& f : schema.fields()) {
      auto it = obj.find(f.name);
      if (it == obj.end()) {
        if (f.required) {
          report.Error(rowNo, f.name, "missing");
          ok = false;
        }
        continue;
      }
      std::string where, problem;
      if (!f.read(*it, row, where, problem)) {
        report.Error(rowNo, f.name + where, problem);
        ok = false;
      }
    }
    for (auto it = obj.begin(); it != obj.end(); ++it)
      if (!schema.Find(it.key())) {
        report.Error(rowNo, it.key(), "unknown field");
        ok = false;
      }
    if (!ok) continue;
    RowContext ctx(report, rowNo);
    for (const auto& f : schema.fields()) {
      if (!f.uniqueSpace.empty()) {
        std::string key = f.keyOf(row);
        auto [pos, fresh] = seen[f.uniqueSpace].emplace(key, rowNo);
        if (!fresh) {
          ctx.Error(f.name, "duplicate key " + key + " (also row " + std::to_string(pos->second) + ")");
        } else {
          ctx.Key(f.uniqueSpace, key);
        }
      }
      for (const auto& fact : f.facts) fact(row, ctx);
    }
    for (const auto& check : schema.checks()) check(row, ctx);
    rows.push_back(std::move(row));
    positions.push_back(rowNo);
  }
  for (const auto& check : schema.tableChecks()) check(rows, positions, report);
  report.rowsRead += static_cast<int>(rows.size());
  for (const auto& s : schema.KeySpaces()) report.spaces.push_back(s);
  return rows;
}

// A whole table file: the table's own fields (members of the table class M,
// the base fields among them) and its rows.
template <class M, class Row>
class TableSchema {
 public:
  explicit TableSchema(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  RowSchema<Row>& rows() { return rows_; }
  const RowSchema<Row>& rows() const { return rows_; }

  // A field of the table itself; members of the table's bases (the table
  // base's Ab, AbVesion, ...) are taken too.
  template <class T, class C>
    requires std::is_base_of_v<C, M>
  TableSchema& Field(const char* name, T C::*member) {
    fields_.push_back({name, [member](const Json& j, M& m, std::string& where, std::string& problem) {
                         return detail::Codec<T>::Read(j, static_cast<C&>(m).*member, where, problem);
                       }});
    return *this;
  }

  // A check of the table's own fields once they are read.
  TableSchema& Check(std::function<void(const M&, TableReport&)> fn) {
    checks_.push_back(std::move(fn));
    return *this;
  }

  // Reads the table's fields into `table` and returns the rows that were read.
  // False when a field of the table itself is wrong or missing.
  bool Read(const Json& doc, M& table, std::vector<Row>& out, TableReport& report) const {
    if (!doc.is_object()) {
      report.Error(-1, "", "expected a JSON object, got " + detail::KindOf(doc));
      return false;
    }
    bool ok = true;
    // The table's class, by which the registry builds it.
    if (auto it = doc.find("类型"); it == doc.end()) {
      report.Error(-1, "类型", "missing");
      ok = false;
    } else if (!it->is_string() || it->get<std::string>() != name_) {
      report.Error(-1, "类型", "expected \"" + name_ + "\", got " + detail::KindOf(*it));
      ok = false;
    }
    for (const auto& f : fields_) {
      auto it = doc.find(f.name);
      if (it == doc.end()) {
        report.Error(-1, f.name, "missing");
        ok = false;
        continue;
      }
      std::string where, problem;
      if (!f.read(*it, table, where, problem)) {
        report.Error(-1, f.name + where, problem);
        ok = false;
      }
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.key() == "Datas" || it.key() == "类型") continue;
      bool known = false;
      for (const auto& f : fields_) known = known || f.name == it.key();
      if (!known) {
        report.Error(-1, it.key(), "unknown field");
        ok = false;
      }
    }
    if (ok)
      for (const auto& check : checks_) check(table, report);
    auto datas = doc.find("Datas");
    if (datas == doc.end()) {
      report.Error(-1, "Datas", "missing");
      return false;
    }
    out = ReadRows(rows_, *datas, report);
    return ok;
  }

 private:
  struct TableField {
    std::string name;
    std::function<bool(const Json&, M&, std::string&, std::string&)> read;
  };
  std::string name_;
  std::vector<TableField> fields_;
  std::vector<std::function<void(const M&, TableReport&)>> checks_;
  RowSchema<Row> rows_;
};

}  // namespace cfg
