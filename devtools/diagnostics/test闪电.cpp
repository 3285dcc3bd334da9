/*
 * Draws a jagged line between two points and hides it after duration seconds. GenerateLightning
 * places the points, enables the line and starts timer; Update counts timer down and switches the
 * line off when it runs out.
 */
#include "devtools/diagnostics/test闪电.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(test闪电)

namespace {
// A point inside the unit circle, drawn evenly.
eng::Vec2 圆内随机() {
  eng::Random& r = eng::Context::Current().random();
  // Points in the square's corners are drawn again; pulling them inward instead would crowd the
  // rim.
  for (;;) {
    const eng::Vec2 p{r.Range(-1.f, 1.f), r.Range(-1.f, 1.f)};
    if (p.SqrLength() <= 1.f) return p;
  }
}
}  // namespace

// lineRenderer and timer are not copied, so the copy looks up the line on its own object.
test闪电::test闪电(const test闪电& o)
    : eng::Component(o), points(o.points), maxOffset(o.maxOffset), duration(o.duration) {}

void test闪电::Awake() {
  if (!lineRenderer) lineRenderer = eng::Ref<eng::LineRenderer>(GetComponent<eng::LineRenderer>());
}

eng::LineRenderer* test闪电::线() {
  if (!lineRenderer) lineRenderer = eng::Ref<eng::LineRenderer>(GetComponent<eng::LineRenderer>());
  return lineRenderer.Get();
}

void test闪电::GenerateLightning(eng::Vec2 start, eng::Vec2 end) {
  startPoint = start;
  endPoint = end;
  eng::LineRenderer* line = 线();
  if (!line) return;
  line->set_enabled(true);
  // At least two points keep both ends and make the division by n - 1 valid.
  const int n = points < 2 ? 2 : points;
  line->set_positionCount(n);
  line->SetPosition(0, start);
  line->SetPosition(n - 1, end);
  const eng::Vec2 delta = end - start;
  const float distance = delta.Length();
  const eng::Vec2 dir = distance > 0.00001f ? delta * (1.f / distance) : eng::Vec2{0, 0};
  // With 5 points over a distance of 8, the inner points sit at 2, 4 and 6 before each is shifted
  // by up to maxOffset.
  const eng::Vec2 step = dir * (distance / static_cast<float>(n - 1));
  for (int i = 1; i < n - 1; ++i)
    line->SetPosition(i, start + step * static_cast<float>(i) + 圆内随机() * maxOffset);
  timer = duration;
}

void test闪电::走(float dt) {
  if (timer <= 0) return;
  timer -= dt;
  if (timer <= 0)
    if (eng::LineRenderer* line = 线()) line->set_enabled(false);
}

void test闪电::Update() { 走(eng::Context::Current().time().deltaTime()); }
