/*
 * Feeds argument lists to AppOptions::Parse and checks either the parsed fields or the refusal.
 * Both tests walk a table in which one special value marks the lists that must be refused, and a
 * refusal has to come with an error text.
 */
#include "engine/core/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::AppOptions;

TEST(AppOptionsTest, ScreenshotFrameNeedsAScreenshotAndAFrameThatRuns) {
  // A named frame must lie between 1 and the frame count: 5 of 5 is accepted, 5 of 4 is not. The
  // result 0 means that no frame was named, which is why an explicit 0 is refused. The order of
  // the options does not matter.
  struct Case {
    std::vector<std::string> args;
    int screenshotFrame;  // -1: refused
  } cases[] = {
      {{"--screenshot", "a.png"}, 0},
      {{"--screenshot", "a.png", "--screenshot-frame", "5"}, 5},
      {{"--screenshot-frame=5", "--screenshot", "a.png", "--frames", "5"}, 5},
      {{"--frames", "600", "--screenshot", "a.png", "--screenshot-frame", "1"}, 1},
      {{"--frames", "4", "--screenshot", "a.png", "--screenshot-frame", "5"}, -1},
      {{"--screenshot-frame", "5"}, -1},
      {{"--screenshot", "a.png", "--screenshot-frame", "0"}, -1},
      {{"--screenshot", "a.png", "--screenshot-frame", "-2"}, -1},
      {{"--screenshot", "a.png", "--screenshot-frame", "x"}, -1},
      {{"--screenshot", "a.png", "--screenshot-frame"}, -1},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    std::string error;
    auto o = AppOptions::Parse(c.args, error);
    if (c.screenshotFrame < 0) {
      EXPECT_FALSE(o);
      EXPECT_FALSE(error.empty());
    } else {
      ASSERT_TRUE(o) << error;
      EXPECT_EQ(o->screenshotFrame, c.screenshotFrame);
      EXPECT_EQ(o->screenshot, "a.png");
    }
  }
}

TEST(AppOptionsTest, HostScriptTakesAFile) {
  struct Case {
    std::vector<std::string> args;
    // An empty string is a successful parse without the option, so it must not be confused with
    // null.
    const char* script;  // null: the parse fails
  };
  const Case cases[] = {
      {{"--host-script", "ads.json"}, "ads.json"},
      {{"--host-script=ads fail.json", "--headless"}, "ads fail.json"},
      {{"--headless"}, ""},
      {{"--host-script"}, nullptr},
      {{"--host-script="}, nullptr},
  };
  for (const auto& c : cases) {
    std::string error;
    auto o = AppOptions::Parse(c.args, error);
    if (!c.script) {
      EXPECT_FALSE(o) << c.args[0];
      // The message has to name the option at fault.
      EXPECT_NE(error.find("--host-script"), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->hostScript, c.script);
  }
  EXPECT_NE(AppOptions::HelpText().find("--host-script FILE"), std::string::npos);
}

}  // namespace
