#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "devtools/diagnostics/FPSRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/storage/UserDir.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "tests/support/EngineFixture.h"

namespace {

class FPSRecorderTest : public test::EngineTest {};

// The CSV: a header, then one line per sample with its number, the nominal
// time (interval × index) and the rate, two decimals each; written into the
// user directory, replacing the file.
TEST_F(FPSRecorderTest, TheCsvHoldsAHeaderAndOneLinePerSample) {
  test::TempDir dir;
  eng::UserDir::Set(dir.path());
  auto* r = eng::GameObject::Create("fps")->AddComponent<FPSRecorder>();
  EXPECT_EQ(r->CSV(), "序号,时间(秒),FPS值\n");
  // 60 frames a second for a little over 0.3 s of game time.
  for (int i = 0; i < 20; ++i) r->采样(1.f / 60.f);
  ASSERT_EQ(r->fpsRecords.size(), 3u);
  std::istringstream lines(r->CSV());
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[3], "3,0.20,60.00");
  EXPECT_EQ(r->读数(), "当前FPS: 60.00");
  ASSERT_TRUE(r->SaveFPSRecordsToCSV());
  const auto file = dir.path() / "FPS_Records.csv";
  std::ifstream in(file);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), r->CSV());
  r->fpsRecords.clear();
  ASSERT_TRUE(r->SaveFPSRecordsToCSV());
  std::ifstream again(file);
  std::stringstream got2;
  got2 << again.rdbuf();
  EXPECT_EQ(got2.str(), "序号,时间(秒),FPS值\n");
}

// The readout: a box at (10, 10) from the screen's top-left, 200 × 40, its
// text the last frame's rate; none while the readout is off.
TEST_F(FPSRecorderTest, TheReadoutShowsTheRateInItsBox) {
  eng::Screen::SetSize({720, 1280});
  auto* r = eng::GameObject::Create("fps")->AddComponent<FPSRecorder>();
  Frames(3);
  eng::GameObject* box = r->读数框 ? r->读数框->FindChild("框") : nullptr;
  ASSERT_TRUE(box);
  const auto corners = box->GetComponent<eng::RectTransform>()->GetWorldCorners();
  EXPECT_NEAR(corners[1].x, 10, 0.5);
  EXPECT_NEAR(1280 - corners[1].y, 10, 0.5);
  EXPECT_NEAR(corners[2].x - corners[1].x, 200, 0.5);
  EXPECT_EQ(eng::UiQuery::TextOf(box->FindChild("文字")), r->读数());
  EXPECT_EQ(r->读数().rfind("当前FPS: ", 0), 0u);
  auto* off = eng::GameObject::Create("fps2");
  off->SetActive(false);
  auto* quiet = off->AddComponent<FPSRecorder>();
  quiet->显示当前FPS = false;
  off->SetActive(true);
  Frames(2);
  EXPECT_FALSE(quiet->读数框);
}

}  // namespace
