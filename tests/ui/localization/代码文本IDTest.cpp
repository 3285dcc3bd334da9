#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "tests/support/EngineFixture.h"
#include "ui/localization/翻译检查.h"

namespace {

namespace fs = std::filesystem;

const char* const kLayers[] = {"core",     "config",      "player",    "net",   "ui",       "battle", "weapons",
                               "startup",  "progression", "battle_ui", "lobby", "devtools", "app"};

template <class Fn>
void ForEachSource(const fs::path& root, Fn&& fn) {
  for (const char* layer : kLayers) {
    const fs::path dir = root / layer;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) fn(test::ReadFile(e.path()));
    }
  }
}

// A C++ string literal's body as the program sees it (\" and \\ undone;
// other escapes, such as a backslash before n in an affix text, kept).
std::string Unescape(const std::string& raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) ++i;
    out += raw[i];
  }
  return out;
}

const std::string kString = R"rx("((?:[^"\\\n]|\\.)*)")rx";

// The text ids in the call forms that always take one: 获取文本, Set词条ID,
// the toasts' Play and Play2, a translated Add参数, and the formats the
// design tables' text functions return.
std::set<std::string> IdsInCalls(const fs::path& root) {
  const std::regex patterns[] = {
      std::regex(R"(获取文本\()" + kString + R"(\))"),
      std::regex(R"(Set词条ID\()" + kString + R"(\))"),
      std::regex(R"(通用提示::Play2?\()" + kString),
      std::regex(R"(Add参数\()" + kString + R"(\s*(?:,\s*true\s*)?\))"),
      std::regex(R"(多语言文本\{)" + kString),
      std::regex(R"(return \{)" + kString + R"(,\s*\{)"),
  };
  std::set<std::string> ids;
  ForEachSource(root, [&](const std::string& src) {
    for (const std::regex& re : patterns)
      for (auto it = std::sregex_iterator(src.begin(), src.end(), re); it != std::sregex_iterator(); ++it)
        if (std::string id = Unescape((*it)[1].str()); !id.empty()) ids.insert(id);
  });
  return ids;
}

// Every string literal of the sources.
std::set<std::string> Literals(const fs::path& root) {
  const std::regex literal(kString);
  std::set<std::string> out;
  ForEachSource(root, [&](const std::string& src) {
    for (auto it = std::sregex_iterator(src.begin(), src.end(), literal); it != std::sregex_iterator(); ++it)
      out.insert(Unescape((*it)[1].str()));
  });
  return out;
}

std::set<std::string> Listed() {
  std::set<std::string> listed;
  std::ifstream in(fs::path(DRAGON_TEST_DATA_DIR) / ZanvLocalization::文本清单::代码文本文件);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) listed.insert(line);
  return listed;
}

// The list of ids in code holds every id of the calls above; ids that code
// hands over in other ways (a dialog's title and button labels, a
// translated toast parameter) are listed by hand, and each listed id must
// still be written somewhere in the sources.
TEST(代码文本IDTest, TheListOfIdsInCodeKeepsInStepWithTheSources) {
  const fs::path root = fs::path(DRAGON_TEST_DATA_DIR).parent_path();
  const std::set<std::string> listed = Listed();
  for (const auto& id : IdsInCalls(root)) EXPECT_TRUE(listed.count(id)) << "not listed: " << id;
  const std::set<std::string> literals = Literals(root);
  for (const auto& id : listed) EXPECT_TRUE(literals.count(id)) << "listed but no longer in the sources: " << id;
}

}  // namespace
