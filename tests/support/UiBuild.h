#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace test {

// A root overlay canvas (no scaler: canvas units are screen pixels).
inline eng::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
  auto* g = eng::GameObject::Create(name);
  auto* c = g->AddComponent<eng::Canvas>();
  c->sortingOrder = sortingOrder;
  c->UpdateRootRect();
  return c;
}

// An element of the given size at an anchored position (anchors and pivot in the middle).
inline eng::RectTransform* MakeRect(const std::string& name, eng::GameObject* parent, eng::Vec2 size,
                                    eng::Vec2 pos = {}) {
  auto* g = eng::GameObject::Create(name, parent);
  auto* rt = g->AddComponent<eng::RectTransform>();
  rt->set_sizeDelta(size);
  rt->set_anchoredPosition(pos);
  return rt;
}

}  // namespace test
