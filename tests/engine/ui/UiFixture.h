#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace uitest {

// A world with a 720 × 1280 screen and helpers to build interface trees.
class UiTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::Screen::SetSize({720, 1280});
  }

  // A root overlay canvas (no scaler: canvas units are screen pixels).
  static eng::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* g = eng::GameObject::Create(name);
    auto* c = g->AddComponent<eng::Canvas>();
    c->sortingOrder = sortingOrder;
    c->UpdateRootRect();
    return c;
  }

  // An element of the given size at an anchored position (anchors and pivot in the middle).
  static eng::RectTransform* MakeRect(const std::string& name, eng::GameObject* parent, eng::Vec2 size,
                                      eng::Vec2 pos = {}) {
    auto* g = eng::GameObject::Create(name, parent);
    auto* rt = g->AddComponent<eng::RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
  }

  template <class T>
  static T* MakeElement(const std::string& name, eng::GameObject* parent, eng::Vec2 size, eng::Vec2 pos = {}) {
    eng::RectTransform* rt = MakeRect(name, parent, size, pos);
    return rt->gameObject()->AddComponent<T>();
  }
};

inline void ExpectNear(eng::Vec2 a, eng::Vec2 b, float eps = 0.01f, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
}

}  // namespace uitest
