/*
 * Animates UI objects frame by frame: a sideways scrolling strip, a spinner, a floater, twinkling
 * images and a plain rotation. The components do not depend on each other; each keeps its own
 * state and advances it in Update. Setup has to come first: 初始化 measures the strip, Start records
 * the floater's origin, and 收集 must fill AllImg before OnEnable deals out phases.
 */
#include "ui/effects/运动组件.h"

#include <cmath>
#include <numbers>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(Comp无缝横向运动)
ENG_REGISTER_COMPONENT(Comp自动旋转)
ENG_REGISTER_COMPONENT(Comp悬浮组件)
ENG_REGISTER_COMPONENT(Comp萤火虫)
ENG_REGISTER_COMPONENT(Rotate)

Comp无缝横向运动::Comp无缝横向运动(const Comp无缝横向运动& o)
    : eng::Component(o),
      AutoSpeed(o.AutoSpeed),
      Rect(场景引用<eng::RectTransform>::ForCopy(o.Rect, o)),
      Activity(o.Activity),
      主动移动倍率(o.主动移动倍率) {}

void Comp无缝横向运动::初始化() {
  eng::RectTransform* r = Rect.Get(this);
  halfSize = r ? -0.5f * r->rect().size().x : 0.f;
}

void Comp无缝横向运动::Update() {
  if (Activity) 位移(AutoSpeed);
}

// For a strip 2000 wide halfSize is -1000: reaching -1003 wraps to -3 and reaching 5 wraps to
// -995, so the overshoot is kept. There is one wrap per call, so a step must stay below half the
// width.
void Comp无缝横向运动::位移(float f) {
  eng::RectTransform* r = Rect.Get(this);
  if (!r) return;
  eng::Vec2 p = r->anchoredPosition();
  const float x = p.x + f;
  if (x <= halfSize) {
    p.x = x - halfSize;
    r->set_anchoredPosition(p);
    地图重置(true);
  } else if (x > 0) {
    p.x = halfSize + x;
    r->set_anchoredPosition(p);
    地图重置(false);
  } else {
    p.x = x;
    r->set_anchoredPosition(p);
  }
}

void Comp自动旋转::Update() {
  if (!启动) return;
  const float turn = 旋转方向[2] * 速度 * eng::Context::Current().time().timeScale();
  transform().Rotate(turn);
  if (!监听转圈) return;
  统计角度 += turn;
  // A total of 725 degrees gives 2. The callback runs at most once per frame, while cur圈数 still
  // holds the old count.
  const int turns = static_cast<int>(std::trunc(统计角度)) / 360;
  if (turns > cur圈数) {
    if (转圈回调) 转圈回调(turns);
    cur圈数 = turns;
  }
}

void Comp悬浮组件::Start() {
  startPos = transform().localPosition();
  randomOffset = eng::Context::Current().random().Range(0.f, 2.f * std::numbers::pi_v<float>);
}

void Comp悬浮组件::Update() {
  if (!浮动_) return;
  const auto& time = eng::Context::Current().time();
  const float t = static_cast<float>(time.time());
  // Computed from startPos each time, so the offset does not accumulate.
  transform().set_localPosition({startPos.x, startPos.y + floatHeight * std::sin(t * floatSpeed + randomOffset)});
  if (rotate) transform().Rotate(rotateSpeed * time.deltaTime());
}

void Comp萤火虫::收集() {
  AllImg.clear();
  for (eng::Image* img : gameObject()->GetComponentsInChildren<eng::Image>(false)) AllImg.emplace_back(img);
}

void Comp萤火虫::OnEnable() {
  eng::Random& r = eng::Context::Current().random();
  while (随机偏移.size() < AllImg.size()) 随机偏移.push_back(r.Range(偏移幅度[0], 偏移幅度[1]));
}

void Comp萤火虫::Update() {
  cur += i;
  for (size_t k = 0; k < 随机偏移.size(); ++k) {
    // With 变暗速度 200, cur 50 and a phase of -80, v is -30 and wraps to 170, an alpha of 0.85.
    int v = cur + 随机偏移[k];
    if (v < 0) v += 变暗速度;
    if (v < 0 || k >= AllImg.size() || !AllImg[k] || 变暗速度 == 0) continue;
    AllImg[k]->set_color(eng::Color(1, 1, 1, static_cast<float>(v) / static_cast<float>(变暗速度)));
  }
  if (cur >= 变暗速度) i = -1;
  if (cur <= 0) i = 1;
}

void Rotate::Start() { angle = {0, 0, transform().rotation()}; }

void Rotate::Update() {
  angle[1] += 100.f * eng::Context::Current().time().deltaTime();
  transform().set_rotation(angle[2]);
}
