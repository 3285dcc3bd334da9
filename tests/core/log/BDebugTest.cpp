/*
 * Checks that the three BDebug calls reach the engine log only while the switch set by 监听开关日志 is
 * on, and that a new world begins with it off. The tests read what was written through an
 * eng::LogCapture.
 */
#include <gtest/gtest.h>

#include "core/log/BDebug.h"
#include "engine/log/Log.h"
#include "tests/core/support/CoreTest.h"

namespace {

using eng::LogLevel;
using M0::BDebug;

class BDebugTest : public test::CoreTest {};

TEST_F(BDebugTest, WritesOnlyWhileSwitchIsOn) {
  eng::LogCapture cap;
  BDebug::Log("早");
  BDebug::Warn("早警告");
  BDebug::Error("早错误");
  EXPECT_TRUE(cap.Entries().empty()) << "the switch starts off";

  BDebug::监听开关日志(true);
  BDebug::Log("a");
  BDebug::Warn("b");
  BDebug::Error("c");
  using E = std::pair<LogLevel, std::string>;
  EXPECT_EQ(cap.Entries(), (std::vector<E>{{LogLevel::Info, "a"}, {LogLevel::Warning, "b"}, {LogLevel::Error, "c"}}));

  BDebug::监听开关日志(false);
  BDebug::Log("d");
  BDebug::Error("e");
  EXPECT_EQ(cap.Entries().size(), 3u);
}

TEST_F(BDebugTest, EveryWorldStartsWithTheSwitchOff) {
  BDebug::监听开关日志(true);
  // The switch turned on above must not outlive the context reset in Restart.
  Restart();
  eng::LogCapture cap;
  BDebug::Log("x");
  EXPECT_FALSE(BDebug::b打印日志());
  EXPECT_TRUE(cap.Lines().empty());
}

}  // namespace
