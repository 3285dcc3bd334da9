// The sources of text ids that the built layers use, for the translation
// check.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "config/config_enums.h"
#include "config/growth_tables/天赋配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/引导配置.h"
#include "config/misc_tables/果实配置.h"
#include "config/table_format/全部表格.h"
#include "core/config_registry/Model管理器.h"
#include "config/weapon_tables/武器词条配置.h"
#include "engine/json/Json.h"
#include "ui/localization/翻译检查.h"

namespace ZanvLocalization {

namespace {

// Uses each member's name as the text id and the type name plus " member" as its place; the 7
// reserved below is the length of that suffix.
template <cfg::NamedEnum E>
void 枚举(std::vector<文本出处>& out) {
  // Appended into a reserved string: a temporary joined by + draws a false
  // overflow warning from the link-time optimiser.
  const std::string_view type = cfg::EnumInfo<E>::typeName;
  for (const auto& [value, name] : cfg::EnumInfo<E>::members) {
    std::string where;
    where.reserve(type.size() + 7);
    where.append(type).append(" member");
    out.push_back({std::string(name), std::move(where)});
  }
}

// One id per line. The file is opened in binary, so a carriage return before the line feed is cut
// by hand; blank lines are dropped, and a file that cannot be opened yields no entries.
void 代码(const std::filesystem::path& dataDir, std::vector<文本出处>& out) {
  std::ifstream in(dataDir / 文本清单::代码文本文件, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) out.push_back({line, "code"});
  }
}

template <class M>
M* 表() {
  return M1::Model管理器::Instance()->template GetModel<M>();
}

// 天赋配置 stands for the whole set: the tables are loaded here only when it is absent. Each table is
// then looked up on its own and skipped when null, so a missing one does not stop the others.
void 设计表(const std::filesystem::path&, std::vector<文本出处>& out) {
  // The tables as the game loads them; one that does not read is the table
  // check's to report.
  if (!表<天赋配置>()) cfg::加载全部表格();
  if (auto* t = 表<天赋配置>())
    for (const auto& r : t->GetData()) out.push_back({r->Get多语言内容().first, "天赋配置 Id " + std::to_string(r->Id)});
  if (auto* t = 表<武器词条配置>())
    for (const auto& r : t->GetData())
      if (!r->词条描述.empty()) out.push_back({r->Get详情多语言().first, "武器词条配置 Id " + std::to_string(r->Id)});
  if (auto* t = 表<果实配置>())
    for (const auto& r : t->获取所有果实数据())
      out.push_back({t->根据果实获取buff说明多语言(r->Id).first, "果实配置 Id " + std::to_string(r->Id)});
  if (auto* t = 表<关卡配置>())
    for (const auto& r : t->GetData()) out.push_back({r->难度, "关卡配置 Id " + std::to_string(r->Id)});
  // The tutorial's dialogues, as the overlay is handed them.
  if (auto* t = 表<引导配置>())
    for (const auto& r : t->GetData())
      if (!r->对话内容.empty()) out.push_back({引导配置::换行(r->对话内容), "引导配置 Id " + std::to_string(r->Id)});
  枚举<货币枚举>(out);
  枚举<武器品质枚举>(out);
}

// Walks the whole JSON tree and picks objects whose type contains 本地化组件txt, so a longer type name
// around it matches too. Such an object gives its 词条ID and, from 配置参数, the t1 of each entry whose
// t2 is true; with t2 false or absent, t1 is passed over.
void 收集模板(const eng::Json& node, const std::string& file, std::vector<文本出处>& out) {
  if (node.is_array()) {
    for (const auto& e : node) 收集模板(e, file, out);
    return;
  }
  if (!node.is_object()) return;
  auto type = node.find("type");
  auto fields = node.find("fields");
  if (type != node.end() && type->is_string() && fields != node.end() && fields->is_object() &&
      type->get<std::string>().find("本地化组件txt") != std::string::npos) {
    if (auto id = fields->find("词条ID"); id != fields->end() && id->is_string() && !id->get<std::string>().empty())
      out.push_back({id->get<std::string>(), file});
    if (auto ps = fields->find("配置参数"); ps != fields->end() && ps->is_array())
      for (const auto& p : *ps)
        if (p.is_object() && p.value("t2", false) && p.contains("t1") && p["t1"].is_string())
          out.push_back({p["t1"].get<std::string>(), file});
  }
  // Runs for matched objects too, so components nested inside one are found.
  for (const auto& [k, v] : node.items()) 收集模板(v, file, out);
}

// A data folder without templates gives nothing, and a file that does not parse is skipped without
// a report. The place recorded is the path from the templates folder down, such as
// templates/ui/a.json.
void 模板(const std::filesystem::path& dataDir, std::vector<文本出处>& out) {
  namespace fs = std::filesystem;
  const fs::path root = dataDir / "templates";
  std::error_code ec;
  if (!fs::is_directory(root, ec)) return;
  for (const auto& e : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec)) {
    if (!e.is_regular_file() || e.path().extension() != ".json") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (auto j = eng::ParseJson(s.str())) 收集模板(*j, "templates/" + e.path().lexically_relative(root).string(), out);
  }
}

// The three sources are registered as a side effect of initialising this constant; its value
// carries no information.
const bool k已登记 = [] {
  文本清单::登记("代码", 代码);
  文本清单::登记("设计表", 设计表);
  文本清单::登记("模板", 模板);
  return true;
}();

}  // namespace

}  // namespace ZanvLocalization
