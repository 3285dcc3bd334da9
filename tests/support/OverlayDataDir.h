#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace test {

// The shipped data directory seen through a temporary one, so a test can
// add files of its own (templates, translation tables) without touching the
// shipped data. Every entry is a link into the shipped tree; a folder that
// receives a file is first turned into a real folder of links. It is the data
// directory from Use() (and construction, unless told otherwise) until the
// object goes.
class OverlayDataDir {
 public:
  explicit OverlayDataDir(bool useNow = true) {
    namespace fs = std::filesystem;
    const fs::path shipped = DRAGON_TEST_DATA_DIR;
    for (const auto& e : fs::directory_iterator(shipped)) fs::create_symlink(e.path(), dir_ / e.path().filename());
    if (useNow) Use();
  }
  // Makes it the data directory again (fixtures reset it in SetUp).
  void Use() { eng::Resources::SetDataDir(dir_.path()); }
  ~OverlayDataDir() { eng::Resources::SetDataDir(DRAGON_TEST_DATA_DIR); }

  // Writes data/templates/<path>.json.
  void AddTemplate(const std::string& path, const std::string& json) { Write("templates/" + path + ".json", json); }

  // Writes <data>/<rel>.
  void Write(const std::string& rel, const std::string& text) {
    namespace fs = std::filesystem;
    const fs::path file = dir_.path() / rel;
    fs::path cur = dir_.path();
    for (const auto& part : file.parent_path().lexically_relative(dir_.path())) {
      cur /= part;
      Materialize(cur);
    }
    // A link to a shipped file is replaced, never written through.
    if (fs::is_symlink(file)) fs::remove(file);
    std::ofstream(file, std::ios::binary) << text;
  }

  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  // A folder of the overlay as a real folder whose entries are links.
  static void Materialize(const std::filesystem::path& p) {
    namespace fs = std::filesystem;
    if (fs::is_symlink(p)) {
      fs::path target = fs::read_symlink(p);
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
