/*
 * Converts translation tables between comma-separated text and row objects. A load cuts the text
 * with 分行, takes the languages from the header and builds rows from the data lines; a save goes
 * through 转换为CSV and 写文件. Both sides share the language list held by 本地化管理器: loading a text table
 * replaces it and saving takes the columns from it, so the list must fit the table being written.
 */
#include "ui/localization/本地化CSV加载器.h"

#include <fstream>
#include <sstream>

#include "core/common/Common.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "ui/localization/本地化管理器.h"

namespace ZanvLocalization {

namespace {

std::string 去空白(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  const size_t a = s.find_first_not_of(ws);
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(ws);
  return s.substr(a, b - a + 1);
}

// The search resumes behind the inserted text, so turning one quote into two ends instead of
// matching its own output. The pattern must not be empty.
void 全部替换(std::string& s, const std::string& from, const std::string& to) {
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
}

// The lead byte gives the length, and each byte after it must start with the bits 10: 0xE4 gives
// 3, so two such bytes must follow. A sequence cut off by the end of the text fails before they
// are read.
bool 是UTF8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

// The header's language names (its first cell is not read).
std::vector<std::string> 语言表(const std::string& header) {
  std::vector<std::string> cells = Common::解析CSV行(header);
  std::vector<std::string> out;
  for (size_t i = 1; i < cells.size(); ++i) out.push_back(去空白(cells[i]));
  return out;
}

constexpr size_t k标记长度 = 4;  // "[AB]", "[RL]"

}  // namespace

// Gives at least one line even for empty text, which 校验 relies on when it takes lines[0]. Two
// lines that each end in a line feed give three entries, the last one empty.
std::vector<std::string> 本地化CSV加载器::分行(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', start)) {
    lines.push_back(text.substr(start, p - start));
    start = p + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

std::string 本地化CSV加载器::反转义(const std::string& cell) {
  std::string s = cell;
  全部替换(s, "{newLine}", "\n");
  全部替换(s, "{comma}", ",");
  全部替换(s, "\\n", "\n");
  全部替换(s, "\\,", ",");
  全部替换(s, "\"\"", "\"");
  return s;
}

所有翻译文本 本地化CSV加载器::从路径加载CSV(const 文本资源& asset) {
  if (!asset) {
    eng::Log::Error("CSV文件未找到: ");
    return {};
  }
  return 从路径加载CSV(分行(*asset));
}

所有翻译文本 本地化CSV加载器::从路径加载CSV(const std::vector<std::string>& lines) {
  所有翻译文本 table;
  if (lines.size() < 2) {
    eng::Log::Error("CSV文件为空或没有数据行");
    return table;
  }
  const std::vector<std::string> languages = 语言表(lines[0]);
  // Comes after the size check, so a text with fewer than two lines leaves the previous list in
  // place.
  本地化管理器::设置语言列表(languages);
  for (size_t li = 1; li < lines.size(); ++li) {
    const std::string line = 去空白(lines[li]);
    if (line.empty()) continue;
    std::vector<std::string> cells = Common::解析CSV行(line);
    if (cells.size() < 2) continue;
    翻译词条 row;
    row.ID = cells[0];
    // Numbered by position in the file, the line after the header being 0; blank and too short
    // lines are skipped but still use up a number.
    row.枚举ID = static_cast<int>(li) - 1;
    // Stops at the shorter of header and row: missing cells set no text and surplus ones are
    // ignored. The id above is stored as parsed, with {comma} and {newLine} still in it, the form
    // 实例获取文本 searches for.
    for (size_t k = 0; k < languages.size() && k + 1 < cells.size(); ++k) row.设置文本(反转义(cells[k + 1]), languages[k]);
    table.所有文本.push_back(std::move(row));
  }
  eng::Log::Info("从CSV加载了 " + std::to_string(table.所有文本.size()) + " 条翻译");
  return table;
}

所有翻译图片 本地化CSV加载器::从路径加载多语言图片(const 文本资源& asset) {
  if (!asset) {
    eng::Log::Error("CSV文件未找到: ");
    return {};
  }
  return 从路径加载多语言图片(分行(*asset));
}

所有翻译图片 本地化CSV加载器::从路径加载多语言图片(const std::vector<std::string>& lines) {
  所有翻译图片 table;
  if (lines.size() < 2) {
    eng::Log::Error("CSV文件为空或没有数据行");
    return table;
  }
  const std::vector<std::string> languages = 语言表(lines[0]);
  for (size_t li = 1; li < lines.size(); ++li) {
    const std::string line = 去空白(lines[li]);
    if (line.empty()) continue;
    std::vector<std::string> cells = Common::解析CSV行(line);
    if (cells.size() < 2) continue;
    // A first cell too short for its mark cannot name a row.
    if (cells[0].size() < k标记长度) continue;
    // "[AB]title" gives AB加载 and the id title. Any other four characters, not just [RL], select
    // Resource加载 and are cut off as well.
    const 加载方式 how = cells[0].compare(0, k标记长度, "[AB]") == 0 ? 加载方式::AB加载 : 加载方式::Resource加载;
    翻译图片 row;
    row.ID = cells[0].substr(k标记长度);
    row.枚举ID = static_cast<int>(li) - 1;
    for (size_t k = 0; k < languages.size() && k + 1 < cells.size(); ++k)
      row.设置文本(反转义(cells[k + 1]), languages[k], how);
    table.所有文本.push_back(std::move(row));
  }
  eng::Log::Info("从CSV加载了 " + std::to_string(table.所有文本.size()) + " 条翻译");
  return table;
}

所有翻译文本 本地化CSV加载器::从路径加载CSV(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    eng::Log::Error("CSV文件未找到: " + file.string());
    return {};
  }
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  return 从路径加载CSV(分行(text));
}

所有翻译文本 本地化CSV加载器::加载CSV() {
  // 文件路径 begins with Assets/, which is cut off, so the file is 本地化/多语言.csv below the data folder.
  const std::string rel = std::string(文件路径).substr(std::string("Assets/").size());
  return 从路径加载CSV(eng::Resources::DataDir() / rel);
}

void 本地化CSV加载器::保存CSV(const 所有翻译文本& table) {
  const std::string rel = std::string(文件路径).substr(std::string("Assets/").size());
  if (写文件(转换为CSV(table), eng::Resources::DataDir() / rel))
    eng::Log::Info("保存了 " + std::to_string(table.所有文本.size()) + " 条翻译到CSV");
}

void 本地化CSV加载器::保存CSV(const 所有翻译文本& table, const std::filesystem::path& file) {
  if (写文件(转换为CSV(table), file)) eng::Log::Info("保存翻译到 " + file.string());
}

void 本地化CSV加载器::导出CSV(const 所有翻译文本& table, const std::filesystem::path& file) {
  写文件(转换为CSV(table), file);
}

bool 本地化CSV加载器::写文件(const std::string& text, const std::filesystem::path& file) {
  std::error_code ec;
  // The error code overload keeps a failed creation from throwing; the open below then fails and
  // is logged.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    eng::Log::Error("CSV文件无法写入: " + file.string());
    return false;
  }
  out << "\xEF\xBB\xBF" << text;
  return static_cast<bool>(out);
}

// The columns come from the current language list, not from the rows, so a row's text in a
// language off that list is not written.
std::string 本地化CSV加载器::转换为CSV(const 所有翻译文本& table) {
  const std::vector<std::string> languages = 本地化管理器::所有语言();
  std::string out = "ID";
  for (const auto& l : languages) out += "," + l;
  out += "\n";
  for (const auto& row : table.所有文本) {
    out += 转义CSV字段(row.ID);
    for (const auto& l : languages) {
      std::string t = row.获取文本(l);
      全部替换(t, "\n", "{newLine}");
      全部替换(t, ",", "{comma}");
      out += "," + 转义CSV字段(t);
    }
    out += "\n";
  }
  return out;
}

std::string 本地化CSV加载器::转义CSV字段(const std::string& field) {
  if (field.empty()) return "";
  // A field with {newLine} or {comma} is quoted even when it holds no bare separator. The field
  // a"b comes out as "a""b".
  const bool quote = field.find_first_of(",\"\n") != std::string::npos || field.find("{newLine}") != std::string::npos ||
                     field.find("{comma}") != std::string::npos;
  if (!quote) return field;
  std::string inner = field;
  全部替换(inner, "\"", "\"\"");
  return "\"" + inner + "\"";
}

std::vector<本地化CSV加载器::问题> 本地化CSV加载器::校验(const std::string& text, bool 图片表) {
  std::vector<问题> faults;
  auto fault = [&](size_t line, const std::string& what) { faults.push_back({static_cast<int>(line), what}); };
  if (!是UTF8(text)) {
    fault(1, "not UTF-8 text");
    return faults;
  }
  std::string body = text;
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
  const std::vector<std::string> lines = 分行(body);
  const std::vector<std::string> header = Common::解析CSV行(去空白(lines[0]));
  if (去空白(header[0]) != "ID") fault(1, "the header does not start with ID");
  if (header.size() < 2) fault(1, "the header names no language");
  size_t rows = 0;
  for (size_t li = 1; li < lines.size(); ++li) {
    const std::string line = 去空白(lines[li]);
    if (line.empty()) continue;
    ++rows;
    const std::vector<std::string> cells = Common::解析CSV行(line);
    if (cells.size() < header.size())
      fault(li + 1, std::to_string(cells.size()) + " cells, the header has " + std::to_string(header.size()));
    if (图片表 && cells[0].size() < k标记长度) fault(li + 1, "the image id has no [AB] or [RL] mark");
  }
  if (rows == 0) fault(1, "no rows");
  return faults;
}

}  // namespace ZanvLocalization
