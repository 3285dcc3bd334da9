#pragma once

#include <string>
#include <vector>

#include "core/localization/本地化组件txt.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

// The small steps the screens' fill-ins repeat: show a part, fetch its
// component, and write a localised or a plain text into it. A part that is
// missing from a template is skipped, so a screen fills what it has.
namespace 界面填写 {

inline void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

template <class T>
T* 组件(eng::GameObject* g) {
  return g ? g->GetComponent<T>() : nullptr;
}

// Figures, signs and percentages are passed as they stand, never looked up
// as text ids.
inline bool 是数字(const std::string& p) {
  return !p.empty() && p.find_first_not_of("0123456789-.%") == std::string::npos;
}

// A localised text: the id and its parameters (words translated when 解析;
// numbers stay as they are). A plain text shows the id itself.
inline void 文字(eng::GameObject* g, const std::string& id, const std::vector<std::string>& ps = {},
                 bool 解析 = true) {
  auto* t = 组件<ZanvLocalization::本地化组件txt>(g);
  if (!t) {
    if (auto* plain = 组件<eng::Text>(g)) plain->set_text(id);
    return;
  }
  t->Set词条ID(id);
  t->Clear参数();
  for (const auto& p : ps) t->Add参数(p, 解析 && !是数字(p));
  t->刷新();
}

// A number shown as it stands (no translation).
inline void 数字(eng::GameObject* g, const std::string& s) {
  if (auto* t = 组件<ZanvLocalization::本地化组件txt>(g)) {
    t->Text(s);
    return;
  }
  if (auto* plain = 组件<eng::Text>(g)) plain->set_text(s);
}

inline void 颜色(eng::GameObject* g, eng::Color c) {
  if (auto* t = 组件<eng::Text>(g)) t->set_color(c);
}

}  // namespace 界面填写
