#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppOptions.h"

namespace {

TEST(AppOptionsTest, HostScriptTakesAFile) {
  struct Case {
    std::vector<std::string> args;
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
    auto o = eng::AppOptions::Parse(c.args, error);
    if (!c.script) {
      EXPECT_FALSE(o) << c.args[0];
      EXPECT_NE(error.find("--host-script"), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->hostScript, c.script);
  }
  EXPECT_NE(eng::AppOptions::HelpText().find("--host-script FILE"), std::string::npos);
}

}  // namespace
