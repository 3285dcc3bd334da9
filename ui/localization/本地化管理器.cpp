#include "ui/localization/本地化管理器.h"

#include <optional>

#include "core/localization/文本格式.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"

namespace {
struct 翻译表 {
  std::optional<std::map<std::string, std::string>> 文本;
  std::string 语言 = "中文";
};
翻译表& 当前() { return eng::Context::Current().Service<翻译表>(); }
}  // namespace

std::string 本地化管理器::获取文本(const std::string& 词条ID) {
  const 翻译表& t = 当前();
  if (!t.文本) {
    eng::Log::Warning(词条ID + " 未找到。请检查拼写或添加到设置窗口");
    return "";
  }
  std::string key;
  for (char c : 词条ID) key += c == ',' ? std::string("{comma}") : std::string(1, c);
  auto it = t.文本->find(key);
  if (it == t.文本->end()) {
    eng::Log::Error(词条ID + " 未找到");
    return "";
  }
  return it->second;
}

std::string 本地化管理器::获取当前语言() { return 当前().语言; }

void 本地化管理器::载入文本(std::map<std::string, std::string> 表, std::string 语言) {
  当前().文本 = std::move(表);
  当前().语言 = std::move(语言);
}

bool 本地化管理器::已载入() { return 当前().文本.has_value(); }

std::string 本地化管理器::格式化(const std::string& 格式, const std::vector<std::string>& 参数) {
  return 文本格式::格式化(格式, 参数);
}
