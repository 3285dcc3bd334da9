/*
 * Gives interface tests a fixed portrait screen and short ways to build a canvas, a bare
 * rectangle, or a rectangle that carries one component. A test makes the canvas first, then passes
 * its game object, or that of an element below it, as the parent of the next element.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiBuild.h"

namespace uitest {

// A world with a 720 × 1280 screen and helpers to build interface trees.
class UiTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Screen::SetSize({720, 1280});
  }

  static eng::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    return test::MakeCanvas(name, sortingOrder);
  }
  static eng::RectTransform* MakeRect(const std::string& name, eng::GameObject* parent, eng::Vec2 size,
                                      eng::Vec2 pos = {}) {
    return test::MakeRect(name, parent, size, pos);
  }

  template <class T>
  static T* MakeElement(const std::string& name, eng::GameObject* parent, eng::Vec2 size, eng::Vec2 pos = {}) {
    eng::RectTransform* rt = MakeRect(name, parent, size, pos);
    return rt->gameObject()->AddComponent<T>();
  }
};

// The tolerance holds for each axis by itself, so two points can lie slightly further apart than
// eps and still pass.
inline void ExpectNear(eng::Vec2 a, eng::Vec2 b, float eps = 0.01f, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
}

}  // namespace uitest
