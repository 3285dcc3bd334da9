#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/LineRenderer.h"

// A test lightning bolt: a jagged line between two points, shown for
// duration seconds of game time.
class test闪电 : public eng::Component {
  ENG_COMPONENT(test闪电)

 public:
  test闪电() = default;
  test闪电(const test闪电& o);

  // The line it draws (its object's own when none is set).
  eng::Ref<eng::LineRenderer> lineRenderer;
  int points = 10;
  float maxOffset = 0.5f;
  float duration = 0.1f;
  eng::Vec2 startPoint;
  eng::Vec2 endPoint;
  float timer = 0;

  void GenerateLightning(eng::Vec2 start, eng::Vec2 end);
  // One frame of dt seconds of scaled time.
  void 走(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  eng::LineRenderer* 线();
};

ENG_FIELDS(test闪电, points, maxOffset, duration)
