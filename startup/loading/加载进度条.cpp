/*
 * Keeps a shown share and a target share and draws the first as the image's fill; Set进度 moves both
 * at once, while Update closes the gap frame by frame.
 */
#include "startup/loading/加载进度条.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(加载进度条)

加载进度条::加载进度条(const 加载进度条& o)
    : eng::Component(o),
      填充(场景引用<eng::Image>::ForCopy(o.填充, o)),
      缓动速度(o.缓动速度),
      当前_(o.当前_),
      目标_(o.目标_) {}

void 加载进度条::Set进度(float value, float max) {
  当前_ = max > 0 ? std::clamp(value / max, 0.f, 1.f) : 0.f;
  目标_ = 当前_;
  Show();
}

void 加载进度条::动态更新进度(float f) { 目标_ = std::clamp(f, 0.f, 1.f); }

void 加载进度条::Update() {
  if (当前_ == 目标_) return;
  const float dt = eng::Context::Current().time().unscaledDeltaTime();
  // At speed 6 a frame of 1/60 s covers a tenth of the gap; the cap at 1 keeps a long frame from
  // overshooting.
  const float step = std::min(1.f, dt * 缓动速度);
  当前_ += (目标_ - 当前_) * step;
  // Easing alone only nears the target; the snap lets Update return at its first check.
  if (std::abs(目标_ - 当前_) < 0.001f) 当前_ = 目标_;
  Show();
}

void 加载进度条::Show() {
  if (eng::Image* img = 填充.Get(this)) img->set_fillAmount(当前_);
}

}  // namespace 启动
