#pragma once

#include <charconv>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

// One positional parameter of a translated text: a text (which may itself
// be a text id) or a number, shown in its shortest decimal form.
struct 文本参数 {
  std::string 值;
  bool 是文本 = true;

  文本参数(std::string s) : 值(std::move(s)) {}
  文本参数(const char* s) : 值(s ? s : "") {}
  文本参数(bool v) : 值(v ? "True" : "False"), 是文本(false) {}
  template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
  文本参数(N v) : 是文本(false) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    值.assign(buf, r.ptr);
  }
};

// A label shown by text id: the translation of 词条ID with positional
// parameters, written into the Text of its object at 刷新.
class 本地化组件txt : public eng::Component {
  ENG_COMPONENT(本地化组件txt)

 public:
  // Configured: the text id and the parameters it starts with.
  std::string 词条ID;
  std::vector<std::string> 参数;

  // Sets the id and goes back to the configured parameters; nothing is
  // shown until 刷新.
  void Set词条ID(const std::string& id);
  // Appends the value's text as the next parameter; with 解析 a text value
  // is itself translated at 刷新 (numbers never are).
  本地化组件txt& Add参数(const 文本参数& value, bool 解析 = false) {
    当前参数.push_back({value.值, 解析 && value.是文本});
    return *this;
  }
  // Shows the text as it is, untranslated.
  void Text(const std::string& s);
  // Shows the translation of the id with the parameters in order; nothing
  // when the id is empty.
  void 刷新();

  // What the label shows now.
  std::string 显示文本() const;

 protected:
  void Awake() override;

 private:
  struct 参数项 {
    std::string 值;
    bool 解析 = false;
  };
  std::vector<参数项> 当前参数;
};

ENG_FIELDS(本地化组件txt, 词条ID, 参数)
