/*
 * Checks the two translation tables of a data directory and adds that check to the table
 * catalogue. Both files must first read without a problem; after that the text table is compared
 * row by row and then against the ids collected from the sources registered with 文本清单::登记. The row
 * pass fills a map of ids that the last pass searches, so the rows have to come first. Problems
 * are gathered in one list and returned, never thrown from here on purpose.
 */
#include "ui/localization/翻译检查.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "config/table_format/data_check.h"
#include "core/common/Common.h"
#include "core/localization/文本格式.h"
#include "ui/localization/本地化CSV加载器.h"

namespace ZanvLocalization {

namespace {

// The list is a function-local static, so it is constructed on first use and a registration made
// during static initialisation finds it ready.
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

// Writes an id the way the table's first column holds it: "a,b" becomes "a{comma}b". The search
// resumes behind the inserted text, 7 characters for "{comma}" and 9 for "{newLine}".
std::string 表内ID(std::string id) {
  for (size_t p = id.find(','); p != std::string::npos; p = id.find(',', p + 7)) id.replace(p, 1, "{comma}");
  for (size_t p = id.find('\n'); p != std::string::npos; p = id.find('\n', p + 9)) id.replace(p, 1, "{newLine}");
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

std::vector<cfg::DataError> 检查翻译(const std::filesystem::path& dataDir) {
  std::vector<cfg::DataError> problems;
  const std::string textFile = 文本清单::文本表文件;
  const std::string imageFile = 文本清单::图片表文件;
  auto add = [&](const std::string& file, int line, std::string what) {
    problems.push_back({file, line > 0 ? line : -1, "", std::move(what)});
  };
  const std::optional<std::string> text = 读(dataDir / textFile);
  if (!text) add(textFile, -1, "missing");
  const std::optional<std::string> images = 读(dataDir / imageFile);
  if (!images) add(imageFile, -1, "missing");
  if (text)
    for (const auto& f : 本地化CSV加载器::校验(*text, false)) add(textFile, f.行, f.说明);
  if (images)
    for (const auto& f : 本地化CSV加载器::校验(*images, true)) add(imageFile, f.行, f.说明);
  // Everything below dereferences the text and takes its first line as the header, so it runs only
  // when both tables were read and passed the strict check.
  if (!problems.empty()) return problems;

  std::string body = *text;
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
  const std::vector<std::string> lines = 本地化CSV加载器::分行(body);
  std::vector<std::string> header = Common::解析CSV行(去空白(lines[0]));
  for (auto& h : header) h = 去空白(h);
  std::map<std::string, int> lineOf;
  for (size_t li = 1; li < lines.size(); ++li) {
    const std::string line = 去空白(lines[li]);
    if (line.empty()) continue;
    const int at = static_cast<int>(li) + 1;
    const std::vector<std::string> cells = Common::解析CSV行(line);
    // emplace keeps the earlier row's entry, so the later duplicate is the one reported.
    if (!lineOf.emplace(cells[0], at).second) add(textFile, at, "\"" + cells[0] + "\" has an earlier row");
    std::vector<int> first;
    for (size_t k = 1; k < header.size() && k < cells.size(); ++k) {
      const std::string t = 本地化CSV加载器::反转义(cells[k]);
      if (t.empty()) add(textFile, at, "no " + header[k] + " text for \"" + cells[0] + "\"");
      const std::vector<int> marks = 占位符(t);
      // The first language column is the reference that the later columns of the row are compared
      // with.
      if (k == 1) {
        first = marks;
      } else if (marks != first) {
        add(textFile, at,
            "the placeholders of " + header[k] + " differ from " + header[1] + " in \"" + cells[0] + "\"");
      }
    }
  }
  std::set<std::string> reported;
  for (const 文本出处& use : 文本清单::收集(dataDir)) {
    const std::string id = 表内ID(use.id);
    // The insert comes last, so only ids without a row enter the set, and an id used in several
    // places is reported once, with its first source.
    if (id.empty() || lineOf.count(id) || !reported.insert(id).second) continue;
    add(textFile, -1, "no row for \"" + id + "\" (" + use.出处 + ")");
  }
  return problems;
}

namespace {

// A data directory without translation tables (a set of tables alone) has
// none to check.
const bool k已加入检查 = [] {
  cfg::TableCatalog::AddCheck({"translations", [](const std::filesystem::path& dataDir, std::vector<cfg::DataError>& out) {
                                 std::error_code ec;
                                 // With the error code overload a failed lookup counts as "no
                                 // directory" instead of throwing.
                                 if (!std::filesystem::is_directory(dataDir / "localization", ec)) return;
                                 for (auto& p : 检查翻译(dataDir)) out.push_back(std::move(p));
                               }});
  return true;
}();

}  // namespace

}  // namespace ZanvLocalization
