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

// The text ids written as literals in the game's sources: the argument of
// 获取文本, Set词条ID, the toasts' Play and Play2, translated Add参数, and
// the formats the design tables' text functions return.
std::set<std::string> ScanSources(const fs::path& root) {
  const std::string str = R"rx("((?:[^"\\]|\\.)*)")rx";
  const std::regex patterns[] = {
      std::regex(R"(获取文本\()" + str + R"(\))"),
      std::regex(R"(Set词条ID\()" + str + R"(\))"),
      std::regex(R"(通用提示::Play2?\()" + str),
      std::regex(R"(Add参数\()" + str + R"(\s*(?:,\s*true\s*)?\))"),
      std::regex(R"(多语言文本\{)" + str),
      std::regex(R"(return \{)" + str + R"(,\s*\{)"),
  };
  std::set<std::string> ids;
  for (const char* layer : {"core", "config", "player", "net", "ui", "battle", "weapons", "startup", "progression",
                            "battle_ui", "lobby", "devtools", "app"}) {
    const fs::path dir = root / layer;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      const std::string src = test::ReadFile(e.path());
      for (const std::regex& re : patterns)
        for (auto it = std::sregex_iterator(src.begin(), src.end(), re); it != std::sregex_iterator(); ++it) {
          std::string id;
          const std::string raw = (*it)[1].str();
          for (size_t i = 0; i < raw.size(); ++i) id += raw[i] == '\\' && i + 1 < raw.size() ? raw[++i] : raw[i];
          if (!id.empty()) ids.insert(id);
        }
    }
  }
  return ids;
}

TEST(代码文本IDTest, TheListOfIdsInCodeMatchesTheSources) {
  const fs::path data = DRAGON_TEST_DATA_DIR;
  const std::set<std::string> scanned = ScanSources(data.parent_path());
  std::set<std::string> listed;
  std::ifstream in(data / ZanvLocalization::文本清单::代码文本文件);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) listed.insert(line);
  std::string expected;
  for (const auto& id : scanned) expected += id + "\n";
  const fs::path fresh = fs::path(DRAGON_TEST_BINARY_DIR) / "代码文本ID.txt";
  std::ofstream(fresh, std::ios::binary) << expected;
  EXPECT_EQ(listed, scanned) << "data/" << ZanvLocalization::文本清单::代码文本文件
                             << " is out of step with the sources; the current list is in " << fresh;
}

}  // namespace
