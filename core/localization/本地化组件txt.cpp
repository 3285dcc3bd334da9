#include "core/localization/本地化组件txt.h"

#include "core/localization/文本格式.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

ENG_REGISTER_COMPONENT(本地化组件txt)

void 本地化组件txt::Awake() { Set词条ID(词条ID); }

void 本地化组件txt::Set词条ID(const std::string& id) {
  词条ID = id;
  当前参数.clear();
  for (const auto& p : 参数) 当前参数.push_back({p, false});
}

void 本地化组件txt::Text(const std::string& s) {
  if (auto* t = GetComponent<eng::Text>()) t->set_text(s);
}

void 本地化组件txt::刷新() {
  if (词条ID.empty()) return;
  std::vector<std::string> values;
  for (const auto& p : 当前参数) values.push_back(p.解析 ? 文本翻译接口::翻译(p.值) : p.值);
  Text(文本格式::格式化(文本翻译接口::翻译(词条ID), values));
}

std::string 本地化组件txt::显示文本() const {
  auto* t = GetComponent<eng::Text>();
  return t ? t->text() : std::string();
}
