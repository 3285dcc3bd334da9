#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/support/CoreTest.h"
#include "tests/support/UiBuild.h"
#include "ui/effects/UI动效.h"
#include "ui/ui层.h"

namespace test {

// A world with a 720 × 1280 overlay canvas (canvas units are screen
// pixels) and the interface effects on.
class UiKitTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    eng::Screen::SetSize({720, 1280});
    canvas_ = MakeCanvas();
    M1::Window管理器::动效() = true;
  }

  // An element of 200 × 100 (unless told) under the canvas.
  eng::RectTransform* Element(eng::Vec2 pos = {10, 20}, eng::Vec2 size = {200, 100}, eng::GameObject* parent = nullptr) {
    return MakeRect("元素" + std::to_string(++made_), parent ? parent : canvas_->gameObject(), size, pos);
  }

  static void Seconds(float s) { Frames(FramesOf(s)); }
  static int FramesOf(float s) { return static_cast<int>(std::lround(s * 60.f)); }
  static void Effects(bool on) { M1::Window管理器::动效() = on; }

  eng::Canvas* canvas_ = nullptr;
  int made_ = 0;
};

// The fixture F with the interface kit installed in its seams, as the game
// runs: windows and buttons play the kit's presets.
template <class F>
class 带界面 : public F {
 protected:
  void SetUp() override {
    F::SetUp();
    ui层::安装();
  }
};

}  // namespace test
