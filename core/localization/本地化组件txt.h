#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "core/localization/本地化接口.h"
#include "core/persisted_record/组合类.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace ZanvLocalization {

// One value handed to Add参数: its ordinary text form, taken when it is
// added, and whether it was a string (only strings may be translated).
struct 参数值 {
  std::string 文本;
  bool 是字符串 = false;

  参数值(std::nullptr_t) {}
  参数值(std::string s) : 文本(std::move(s)), 是字符串(true) {}
  参数值(const char* s) : 文本(s ? s : ""), 是字符串(s != nullptr) {}
  参数值(bool v) : 文本(v ? "True" : "False") {}
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
  参数值(N v) {
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    文本.assign(buf, r.ptr);
  }
};

// A label shown by text id: the translation of 词条ID in the current
// language with positional parameters, written into the text graphic of
// its object. Parameters configured on the template come first; code adds
// more with Add参数 and renders with 刷新. It renders again when enabled
// and on every change of language.
class 本地化组件txt : public eng::Component, public 本地化接口 {
  ENG_COMPONENT(本地化组件txt)

 public:
  // Kept for templates; the component does not read it.
  bool 开局刷新 = true;
  std::string 词条ID;
  // t1 the parameter's text, t2 whether it is a text id to translate.
  std::vector<组合类<std::string, bool>> 配置参数;
  std::vector<组合类<std::string, bool>> 参数s;

  // Takes the id and goes back to the configured parameters; does not render.
  void Set词条ID(const std::string& id);
  // Back to the configured parameters.
  void Clear参数();
  // Appends a parameter; a string is translated at render when 解析.
  本地化组件txt& Add参数(const 参数值& p, bool 解析 = true);
  void 刷新() override;
  // Shows the text untranslated until the next render.
  void Text(const std::string& s);
  void color(eng::Color c);

  // What the text graphic shows now.
  std::string 显示文本() const;

 protected:
  void OnEnable() override;
};

ENG_FIELDS(本地化组件txt, 开局刷新, 词条ID, 配置参数)

}  // namespace ZanvLocalization
