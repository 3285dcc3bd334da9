/*
 * Picks a sector, evenly or by weight, and turns the pointer image to a random angle inside it.
 * Both set-ups store the callback and pass the index to 准备, which works out the degrees to turn.
 * Update spends them frame by frame and reports the sector after the last step.
 */
#include "ui/widgets/wheel.h"

#include <cmath>
#include <string>

#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

ENG_REGISTER_COMPONENT(wheel)

wheel::wheel(const wheel& o)
    : eng::Component(o),
      zhiZhen(场景引用<eng::Image>::ForCopy(o.zhiZhen, o)),
      angles(o.angles),
      quanCount(o.quanCount),
      initial_speed(o.initial_speed) {}

void wheel::SetUp(std::function<void(int)> 回调) {
  call = std::move(回调);
  const int s = eng::Context::Current().random().Range(0, static_cast<int>(angles.size()));
  eng::Log::Info("随机到=" + std::to_string(s));
  准备(s);
}

void wheel::SetUpRandom(const std::vector<int>& weights, std::function<void(int)> 回调) {
  std::vector<组合类<int, int>> pairs;
  for (size_t k = 0; k < angles.size(); ++k) pairs.push_back({static_cast<int>(k), k < weights.size() ? weights[k] : 0});
  const int s = Common::权重随机(pairs);
  call = std::move(回调);
  eng::Log::Info("随机到=" + std::to_string(s));
  准备(s);
}

void wheel::准备(int 扇区) {
  // A wheel without sectors has nowhere to stop.
  if (扇区 < 0 || 扇区 >= static_cast<int>(angles.size())) return;
  CurTarget = 扇区;
  const auto& range = angles[static_cast<size_t>(扇区)];
  const int a = eng::Context::Current().random().Range(range.t1, range.t2);
  eng::Image* p = zhiZhen.Get(this);
  // fmod keeps the sign, so a rotation of -30 has to become 330.
  float z = p ? std::fmod(p->gameObject()->transform().localRotation(), 360.f) : 0.f;
  if (z < 0) z += 360.f;
  // From 90 to an angle of 45 with 5 turns: 45 - 90 + 1800 = 1755 degrees.
  targetAngle = static_cast<float>(a) - z + static_cast<float>(quanCount) * 360.f;
}

void wheel::Update() {
  if (targetAngle <= 0) return;
  eng::Image* p = zhiZhen.Get(this);
  if (targetAngle > initial_speed) {
    targetAngle -= initial_speed;
    if (p) p->gameObject()->transform().Rotate(initial_speed);
    return;
  }
  // The last step takes just what is left: 1755 at speed 10 is 175 full steps and one of 5.
  if (p) p->gameObject()->transform().Rotate(targetAngle);
  targetAngle = 0;
  if (call) call(CurTarget);
}
