/*
 * Shows a translated text on the Text component of its object. Setting the id resets the
 * parameters to the configured ones, and added ones follow them; the translation is looked up and
 * written only by 刷新, so that call comes last.
 */
#include "core/localization/本地化组件txt.h"

#include "core/localization/文本格式.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/Text.h"

namespace ZanvLocalization {

// Registered under its plain name, as templates name it.
ENG_REGISTER_COMPONENT(本地化组件txt)

void 本地化组件txt::Set词条ID(const std::string& id) {
  词条ID = id;
  Clear参数();
}

void 本地化组件txt::Clear参数() {
  参数s.clear();
  for (const auto& p : 配置参数) Add参数(p.t1, p.t2);
}

本地化组件txt& 本地化组件txt::Add参数(const 参数值& p, bool 解析) {
  // Only string parameters can be marked for translation; others stay as given even when 解析 is
  // true.
  参数s.push_back({p.文本, 解析 && p.是字符串});
  return *this;
}

void 本地化组件txt::刷新() {
  if (词条ID.empty()) return;
  eng::Text* t = GetComponent<eng::Text>();
  if (!t) return;
  const std::string format = eng::Seam<文本翻译接口>::Get().获取文本(词条ID);
  if (参数s.empty()) {
    // Without parameters the text skips formatting, so "{{" stays doubled.
    t->set_text(format);
    return;
  }
  std::vector<std::string> args;
  for (const auto& p : 参数s) args.push_back(p.t2 ? eng::Seam<文本翻译接口>::Get().获取文本(p.t1) : p.t1);
  t->set_text(格式化文本(format, args));
}

void 本地化组件txt::Text(const std::string& s) {
  if (eng::Text* t = GetComponent<eng::Text>()) t->set_text(s);
}

void 本地化组件txt::color(eng::Color c) {
  if (eng::Text* t = GetComponent<eng::Text>()) t->set_color(c);
}

std::string 本地化组件txt::显示文本() const {
  eng::Text* t = GetComponent<eng::Text>();
  return t ? t->text() : std::string();
}

void 本地化组件txt::OnEnable() {
  // Parameters already added are kept; the configured ones are loaded only when there are none.
  if (参数s.empty()) Clear参数();
  刷新();
}

}  // namespace ZanvLocalization
