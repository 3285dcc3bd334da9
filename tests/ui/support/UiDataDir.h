#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace test {

// The shipped data directory seen through a temporary one, so that a test
// can put files of its own (translation tables) beside the shipped data
// without touching it: every entry is a link into the shipped tree, and a
// folder that receives a file becomes a real folder of links first.
class UiDataDir {
 public:
  UiDataDir() {
    namespace fs = std::filesystem;
    for (const auto& e : fs::directory_iterator(DRAGON_TEST_DATA_DIR))
      fs::create_symlink(e.path(), dir_ / e.path().filename());
  }
  ~UiDataDir() { eng::Resources::SetDataDir(DRAGON_TEST_DATA_DIR); }
  void Use() { eng::Resources::SetDataDir(dir_.path()); }

  // Writes <data>/<rel>.
  void Write(const std::string& rel, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path file = dir_.path() / rel;
    fs::path cur = dir_.path();
    for (const auto& part : file.parent_path().lexically_relative(dir_.path())) {
      cur /= part;
      Materialize(cur);
    }
    if (fs::is_symlink(file)) fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
  }
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  static void Materialize(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    if (fs::is_symlink(p)) {
      const fs::path target = fs::read_symlink(p);
      fs::remove(p);
      fs::create_directory(p);
      if (fs::is_directory(target))
        for (const auto& e : fs::directory_iterator(target)) fs::create_symlink(e.path(), p / e.path().filename());
    } else if (!fs::exists(p)) {
      fs::create_directory(p);
    }
  }

  TempDir dir_;
};

}  // namespace test
