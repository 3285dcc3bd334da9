#include "ui/localization/翻译检查.h"

#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "core/common/Common.h"
#include "ui/localization/文本格式.h"
#include "ui/localization/本地化CSV加载器.h"

namespace ZanvLocalization {

namespace {

std::vector<std::pair<std::string, 文本清单::来源>>& 来源表() {
  static std::vector<std::pair<std::string, 文本清单::来源>> all;
  return all;
}

std::optional<std::string> 读(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string 表内ID(std::string id) {
  for (size_t p = id.find(','); p != std::string::npos; p = id.find(',', p + 7)) id.replace(p, 1, "{comma}");
  return id;
}

std::string 去空白(const std::string& s) {
  const char* ws = " \t\r\n";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

}  // namespace

void 文本清单::登记(std::string 名称, 来源 fn) { 来源表().emplace_back(std::move(名称), std::move(fn)); }

std::vector<文本出处> 文本清单::收集(const std::filesystem::path& dataDir) {
  std::vector<文本出处> out;
  for (const auto& [name, fn] : 来源表()) fn(dataDir, out);
  return out;
}

std::vector<std::string> 检查翻译(const std::filesystem::path& dataDir) {
  std::vector<std::string> problems;
  const std::string textFile = 文本清单::文本表文件;
  const std::optional<std::string> text = 读(dataDir / textFile);
  if (!text) return {textFile + ":0: missing"};
  problems = 本地化CSV加载器::校验(*text, textFile, false);
  if (const auto images = 读(dataDir / 文本清单::图片表文件)) {
    for (auto& p : 本地化CSV加载器::校验(*images, 文本清单::图片表文件, true)) problems.push_back(std::move(p));
  } else {
    problems.push_back(std::string(文本清单::图片表文件) + ":0: missing");
  }
  if (!problems.empty()) return problems;

  std::string body = *text;
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
  const std::vector<std::string> lines = 本地化CSV加载器::分行(body);
  // Rows by id (the first one answers), each with its line and texts.
  std::vector<std::string> header = Common::解析CSV行(去空白(lines[0]));
  for (auto& h : header) h = 去空白(h);
  std::map<std::string, size_t> lineOf;
  for (size_t li = 1; li < lines.size(); ++li) {
    const std::string line = 去空白(lines[li]);
    if (line.empty()) continue;
    const std::vector<std::string> cells = Common::解析CSV行(line);
    const std::string where = textFile + ":" + std::to_string(li + 1) + ": ";
    if (!lineOf.emplace(cells[0], li + 1).second) problems.push_back(where + "\"" + cells[0] + "\" has an earlier row");
    std::vector<int> first;
    for (size_t k = 1; k < header.size() && k < cells.size(); ++k) {
      const std::string t = 本地化CSV加载器::反转义(cells[k]);
      if (t.empty()) problems.push_back(where + "no " + header[k] + " text for \"" + cells[0] + "\"");
      const std::vector<int> marks = 占位符(t);
      if (k == 1) {
        first = marks;
      } else if (marks != first) {
        problems.push_back(where + "the placeholders of " + header[k] + " differ from " + header[1] + " in \"" +
                           cells[0] + "\"");
      }
    }
  }
  std::set<std::string> reported;
  for (const 文本出处& use : 文本清单::收集(dataDir)) {
    const std::string id = 表内ID(use.id);
    if (id.empty() || lineOf.count(id) || !reported.insert(id).second) continue;
    problems.push_back(textFile + ":0: no row for \"" + id + "\" (" + use.出处 + ")");
  }
  return problems;
}

int 运行翻译检查(const std::filesystem::path& dataDir) {
  const std::vector<std::string> problems = 检查翻译(dataDir);
  for (const auto& p : problems) std::cout << p << "\n";
  std::cout << "translations: " << problems.size() << " problem(s)" << std::endl;
  return problems.empty() ? 0 : 1;
}

}  // namespace ZanvLocalization
