#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "tests/core/support/CoreTest.h"
#include "tests/support/UiBuild.h"

namespace commontest {

// A world with stored settings, a manual clock (2026-03-05 10:00, UTC+8), a
// 720 × 1280 screen and a seeded generator with a twin that predicts its
// draws.
class CommonTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    eng::Screen::SetSize({720, 1280});
    ctx().random().InitState(kSeed);
    twin_.InitState(kSeed);
  }

  // Frames of the given length (longer ones than the engine's default cap too).
  static void SetFrame(float seconds) {
    ctx().time().set_maximumDeltaTime(1.f);
    ctx().time().set_fixedFrameStep(seconds);
  }

  static eng::Canvas* MakeCanvas(const std::string& name = "Canvas") { return test::MakeCanvas(name); }
  static eng::RectTransform* MakeRect(const std::string& name, eng::GameObject* parent, eng::Vec2 size,
                                      eng::Vec2 pos = {}) {
    return test::MakeRect(name, parent, size, pos);
  }

  // An element whose world rectangle is exactly (x0, y0)–(x1, y1) on the
  // 720 × 1280 screen.
  eng::RectTransform* WorldRect(const std::string& name, float x0, float y0, float x1, float y1) {
    if (!canvas_) canvas_ = MakeCanvas();
    return MakeRect(name, canvas_->gameObject(), {x1 - x0, y1 - y0},
                    {(x0 + x1) / 2 - 360.f, (y0 + y1) / 2 - 640.f});
  }

  static constexpr uint64_t kSeed = 20260305;
  eng::Random twin_;
  eng::Canvas* canvas_ = nullptr;
};

inline void ExpectNear(eng::Vec2 a, eng::Vec2 b, float eps = 1e-4f, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
}

}  // namespace commontest
