#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <random>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/Resources.h"

namespace test {

// Every test starts from an empty world with deterministic 1/60 s frames.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Context::Reset();
    ctx().time().set_fixedFrameStep(1.f / 60.f);
    eng::Resources::SetDataDir(DRAGON_TEST_DATA_DIR);
  }
  void TearDown() override { eng::Context::Shutdown(); }

  static eng::Context& ctx() { return eng::Context::Current(); }
  static void Frames(int n) { eng::Context::Current().RunFrames(n); }
};

// A directory removed when the object goes.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("dragon-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& p) const { return path_ / p; }

 private:
  std::filesystem::path path_;
};

// The whole file as bytes ("" when it cannot be read).
inline std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace test
