#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/async/Task.h"
#include "engine/core/Context.h"

namespace test {

// Waits a fixture mixes in. RunUntil runs frames until the condition holds,
// for work that finishes on other threads (servers, downloads); the
// real-time cap only keeps a broken build from hanging the suite.
struct FrameWaits {
  template <class Pred>
  static bool RunUntil(Pred pred, double seconds = 20) {
    auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      eng::Context::Current().RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Runs frames until the task is done and gives its result.
  template <class T>
  static T Finish(eng::Task<T>& t, double seconds = 20) {
    EXPECT_TRUE(RunUntil([&] { return t.IsDone(); }, seconds)) << "never finished";
    return t.Result();
  }
  static void Finish(eng::Task<>& t, double seconds = 20) {
    EXPECT_TRUE(RunUntil([&] { return t.IsDone(); }, seconds)) << "never finished";
  }
};

}  // namespace test
