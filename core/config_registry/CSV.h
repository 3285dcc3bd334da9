#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/singleton/类型名.h"
#include "engine/json/FieldTable.h"

namespace csv_detail {
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);
std::vector<std::string> Split(std::string_view s, char sep);
std::string RemoveChar(std::string_view s, char c);
std::optional<long long> ParseInteger(std::string_view s);
std::optional<double> ParseNumber(std::string_view s);
std::string NumberText(double v);
std::string NumberText(float v);
void LogError(const std::string& text);

template <class X>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};
}  // namespace csv_detail

// Reads a comma-separated text table into rows of T, and writes rows back.
// Columns are matched by name to the fields of T's field table (ENG_FIELDS);
// the header line lists them. No quoting: a comma always ends a cell. Cell
// forms: int and float as decimal text, string as is, a list as
// "[a;b;c]" (brackets optional when reading).
//
// The text comes from outside the program: a line whose cell does not
// convert, or that has fewer cells than the header, rejects the whole text
// with its source and line in the log, and the rows read before stay.
template <class T>
class CSV {
 public:
  std::vector<T> v;
  std::string content;

  CSV() = default;
  // Reads the file when it exists; a missing file leaves the table empty.
  explicit CSV(const std::filesystem::path& file) : 来源_(file.filename().string()) {
    if (auto text = csv_detail::ReadWholeFile(file)) SetContent(*text);
  }
  explicit CSV(std::vector<T> rows) : v(std::move(rows)) { content = ToString(); }

  // Replaces the rows by the parse of the text; false, leaving rows and
  // content as they were, when a line is malformed.
  bool SetContent(const std::string& text) {
    std::vector<std::string> lines = csv_detail::Split(text, '\n');
    std::vector<T> rows;
    if (lines.size() >= 2) {
      std::vector<std::string> header = csv_detail::Split(csv_detail::RemoveChar(lines[0], '\r'), ',');
      for (size_t li = 1; li < lines.size(); ++li) {
        if (lines[li].empty()) continue;
        std::vector<std::string> cells = csv_detail::Split(lines[li], ',');
        if (cells.size() < header.size()) {
          Reject("列数不足: 需要" + std::to_string(header.size()) + "列，只有" + std::to_string(cells.size()) + "列",
                 li);
          return false;
        }
        T row{};
        for (size_t j = 0; j < header.size(); ++j) {
          bool found = false;
          std::string bad;
          eng::ForEachField(row, [&](const char* name, auto& field) {
            if (found || header[j] != name) return;
            found = true;
            using F = std::decay_t<decltype(field)>;
            bool unsupported = false;
            if (auto value = Convert<F>(cells[j], bad, unsupported)) field = std::move(*value);
          });
          if (!found) csv_detail::LogError("字段与类不符合" + header[j] + "=>" + M0::简单类型名<T>());
          if (!bad.empty()) {
            Reject(bad, li);
            return false;
          }
        }
        rows.push_back(std::move(row));
      }
    }
    content = text;
    v = std::move(rows);
    return true;
  }

  // One cell as a value of type F; none (logged) when it does not convert
  // or F is not a supported field type.
  template <class F>
  static std::optional<F> ChangeObject(const std::string& sv) {
    std::string bad;
    bool unsupported = false;
    auto value = Convert<F>(sv, bad, unsupported);
    if (!bad.empty()) csv_detail::LogError(bad);
    return value;
  }

  // The text table of the rows: columns in name order, "id" or else "Id"
  // first. Also kept in content.
  std::string ToString() {
    std::vector<std::string> names;
    T probe{};
    eng::ForEachField(probe, [&](const char* name, auto&) { names.emplace_back(name); });
    std::sort(names.begin(), names.end());
    for (const char* first : {"id", "Id"}) {
      auto it = std::find(names.begin(), names.end(), first);
      if (it != names.end()) {
        std::rotate(names.begin(), it, it + 1);
        break;
      }
    }
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + names[i];
    out += "\n";
    for (auto& row : v) {
      std::string line;
      for (size_t i = 0; i < names.size(); ++i) {
        if (i) line += ",";
        eng::ForEachField(row, [&](const char* name, auto& field) {
          if (names[i] == name) line += CellText(field);
        });
      }
      out += line + "\n";
    }
    content = out;
    return out;
  }

 private:
  template <class F>
  static std::optional<F> Convert(const std::string& raw, std::string& bad, bool& unsupported) {
    std::string sv = csv_detail::RemoveChar(raw, '\r');
    if constexpr (std::is_same_v<F, std::string>) {
      return sv;
    } else if constexpr (std::is_integral_v<F> && !std::is_same_v<F, bool>) {
      auto n = csv_detail::ParseInteger(sv);
      if (!n || *n < static_cast<long long>(std::numeric_limits<F>::min()) ||
          (*n > 0 &&
           static_cast<unsigned long long>(*n) > static_cast<unsigned long long>(std::numeric_limits<F>::max()))) {
        bad = "值不是int" + sv;
        return std::nullopt;
      }
      return static_cast<F>(*n);
    } else if constexpr (std::is_floating_point_v<F>) {
      auto d = csv_detail::ParseNumber(sv);
      if (!d) {
        bad = "值不是float" + sv;
        return std::nullopt;
      }
      return static_cast<F>(*d);
    } else if constexpr (csv_detail::IsList<F>::value) {
      std::string inner = csv_detail::RemoveChar(csv_detail::RemoveChar(sv, '['), ']');
      F list;
      if (inner.empty()) return list;
      for (const auto& part : csv_detail::Split(inner, ';')) {
        auto e = Convert<typename F::value_type>(part, bad, unsupported);
        if (!e) {
          if (bad.empty() && !unsupported) bad = "列表元素无法转换" + part;
          if (!bad.empty()) return std::nullopt;
          continue;
        }
        list.push_back(std::move(*e));
      }
      return list;
    } else {
      unsupported = true;
      csv_detail::LogError("需要补充字段处理" + M0::限定类型名<F>());
      return std::nullopt;
    }
  }

  template <class F>
  static std::string CellText(const F& value) {
    if constexpr (std::is_same_v<F, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<F, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<F>) {
      return std::to_string(value);
    } else if constexpr (std::is_enum_v<F>) {
      return std::to_string(static_cast<std::underlying_type_t<F>>(value));
    } else if constexpr (std::is_floating_point_v<F>) {
      return csv_detail::NumberText(value);
    } else if constexpr (csv_detail::IsList<F>::value) {
      if (value.empty()) return "";
      std::string s = "[";
      for (const auto& e : value) s += CellText(e) + ";";
      s.back() = ']';
      return s;
    } else {
      return "";
    }
  }

  void Reject(const std::string& why, size_t lineIndex) {
    csv_detail::LogError(why + " (" + (来源_.empty() ? std::string("文本") : 来源_) + ":" +
                         std::to_string(lineIndex + 1) + ")");
  }

  std::string 来源_;
};
