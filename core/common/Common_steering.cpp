/*
 * Turns objects toward targets step by step and computes related geometry: line crossings, angle
 * segments, a figure-eight path and a curve of heights. In the stepped turns, Aim gives the wanted
 * heading, Heading the present one, TurnTarget settles which way round to go, and the new angle is
 * written back as the local rotation. The ramp timer between two turning speeds belongs to the
 * caller and is passed by reference, so it must live on from frame to frame. Angles are in
 * degrees.
 */
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "core/common/Common.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr double kRad2Deg = 57.29577951308232;
constexpr float kDeg2Rad = 0.017453292f;

float Clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

// t wrapped into [0, length].
float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.f, length); }

bool Approximately(float a, float b) {
  // The tolerance scales with the larger value. The tiny floor is needed for two zeros, where the
  // strict comparison would otherwise be 0 < 0 and fail.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.f);
}

// The heading as the engine reports a rotation: in [0, 360).
float Heading(const eng::Transform& t) {
  float a = std::fmod(t.localRotation(), 360.f);
  if (a < 0) a += 360.f;
  // Needed after the addition: a tiny negative angle such as -0.000001 plus 360 rounds to exactly
  // 360 in single precision.
  if (a >= 360.f) a -= 360.f;
  return a;
}

float ScaledDelta() { return eng::Context::Current().time().deltaTime(); }
float UnscaledDelta() { return eng::Context::Current().time().unscaledDeltaTime(); }
bool Paused() { return eng::Context::Current().time().timeScale() <= 0; }

// Degrees of a single-precision arc tangent, widened then narrowed as the
// headings have always been computed.
float AtanDeg(float v) { return static_cast<float>(std::atan(v) * kRad2Deg); }

// Zero points up and angles grow counterclockwise: an offset of (1, 1) gives -45, and (1, -1)
// gives 45 - 180 = -135. A level offset is handled apart because the quotient would divide by
// zero; no offset at all counts as pointing right, -90.
float Aim(float dx, float dy) {
  if (dy != 0) {
    float a = AtanDeg(dx / -dy);
    if (dy < 0) a -= 180.f;
    return a;
  }
  return dx >= 0 ? -90.f : 90.f;
}

// Turning speed between the two speeds by the caller's timer, which then
// advances while below the full time.
float EasedSpeed(float v1, float v2, float full, float& timer, float delta) {
  // Equal speeds return before the timer is touched, so it does not advance in that case.
  if (v1 == v2) return v1;
  // A zero ramp is at its end at once rather than dividing by zero.
  const float k = full > 0 ? Clamp01(timer / full) : 1.f;
  const float speed = v1 + (v2 - v1) * k;
  // The timer moves after the speed is taken, so a ramp whose timer starts at 0 makes its first
  // turn at exactly v1.
  if (timer < full) timer += delta;
  return speed;
}

// Mode 2 (already locked on) turns the short way.
int Mode(int 相反反向) { return 相反反向 == 2 ? -1 : 相反反向; }

// The target angle of a turn from `from` toward `to` in the given mode.
float TurnTarget(float from, float to, int clockwise) {
  // First the signed short way: 350 to 10 wraps to 20, while 10 to 350 wraps to 340 and becomes
  // -20.
  float delta = Repeat(to - from, 360.f);
  if (delta > 180.f) delta -= 360.f;
  // Mode 1 forces a falling angle and mode 0 a rising one. From 10 to 50, mode 1 gives 10 + 40 -
  // 360 = -310 and mode 0 gives 50. The result is left unwrapped on purpose of comparison: callers
  // read the direction from its sign relative to `from`.
  if (clockwise == 1) return delta > 0 ? from + delta - 360.f : from + delta;
  if (clockwise == 0) return delta < 0 ? from + delta + 360.f : from + delta;
  return from + delta;
}

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Over arrays, so the single-marker form (a dragon's aimed shot, every
// frame) builds no lists; the notes are only formatted when they are kept.
void PlaceMarkers(const float* angles, size_t angleCount, eng::Transform* const* markers, size_t markerCount,
                  const eng::Transform& pointP, float lineB) {
  const bool notes = eng::Log::GetLevel() <= eng::LogLevel::Info;
  const eng::Vec2 P = pointP.position();
  if (Approximately(P.y, lineB)) {
    eng::Log::Info("P 已经在 y = b 上，无法计算交点");
    return;
  }
  // Advances just for angles that cross the line, so markers fill without gaps: for angles 0 and
  // 90, the level one is skipped and 90 takes the first marker.
  size_t next = 0;
  for (size_t k = 0; k < angleCount; ++k) {
    const float angle = angles[k];
    const float s = std::sin(angle * kDeg2Rad);
    if (Approximately(s, 0.f)) {
      if (notes) eng::Log::Info("角度 " + Num(angle) + "° 是水平的，与 y = " + Num(lineB) + " 无交点");
      continue;
    }
    // (lineB - P.y) / s is the distance along the angle: from (0, 0) to the line y = 10 at 30
    // degrees it is 20, so x is about 17.32. A negative distance gives the crossing on the
    // backward extension.
    const float x = P.x + std::cos(angle * kDeg2Rad) * ((lineB - P.y) / s);
    if (notes) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(lineB));
      eng::Log::Info("角度 " + Num(angle) + "° 的交点: " + buf);
    }
    if (next >= markerCount) {
      eng::Log::Error("计算交点: 预警数量不够");
      continue;
    }
    eng::Transform* m = markers[next++];
    // A null marker still uses up its place, so the later ones keep their pairing.
    if (m) m->set_position({x, lineB});
  }
}

}  // namespace

float Common::朝向目标的角度(eng::Vec2 target, eng::Vec2 own) { return Aim(target.x - own.x, target.y - own.y); }

float Common::A朝向B(eng::Vec2 B_A) {
  // Measured from the positive x axis, unlike Aim, whose zero is up: (1, 1) gives -45 + 90 = 45
  // and (-1, -1) gives -45 - 90 = -135.
  if (B_A.y != 0) return AtanDeg(-B_A.x / B_A.y) + (B_A.y >= 0 ? 90.f : -90.f);
  return B_A.x >= 0 ? 0.f : -180.f;
}

std::pair<float, bool> Common::CalculateRotationAngle(float from, float to, int clockwise, float 角速度) {
  const float T = TurnTarget(from, to, clockwise);
  // A step that covers the rest lands exactly on the target instead of swinging past it. From 0 to
  // 50 with a step of 20, successive calls give 20, 40, then 50 with true.
  if (std::fabs(T - from) <= 角速度) return {T, true};
  return {T >= from ? from + 角速度 : from - 角速度, false};
}

std::pair<float, bool> Common::计算转弯角度(float from, float to, int clockwise, float 角速度) {
  return CalculateRotationAngle(from, to, clockwise, 角速度);
}

std::pair<float, bool> Common::CalculateAngle百分比(float from, float to, int clockwise, float 百分比) {
  const float T = TurnTarget(from, to, clockwise);
  // Taking a share of what is left closes in ever more slowly, so the last degree is snapped. With
  // 80 degrees left, a share of 0.25 turns 20.
  if (std::fabs(T - from) <= 1.f) return {T, true};
  return {from + Clamp01(百分比) * (T - from), false};
}

bool Common::旋转找目标(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1, float 转弯速度2, int 相反反向,
                        float 满转弯时间, float& cur转弯时间) {
  // While paused, neither the rotation nor the caller's timer changes.
  if (Paused()) return false;
  const eng::Vec2 own = 自己.position();
  const float to = Aim(target.x - own.x, target.y - own.y);
  // Mode 2 snaps onto the target here, whereas the methods that go through Mode turn the short way
  // at a limited speed.
  if (相反反向 == 2) {
    自己.set_localRotation(to);
    return true;
  }
  const float from = Heading(自己);
  const float dt = ScaledDelta();
  const float speed = EasedSpeed(转弯速度1, 转弯速度2, 满转弯时间, cur转弯时间, dt);
  // The speed is in degrees per second here, made into this frame's step by the frame time.
  auto [angle, reached] = CalculateRotationAngle(from, to, 相反反向, speed * dt);
  自己.set_localRotation(angle);
  return reached;
}

std::pair<bool, bool> Common::旋转找目标换方向(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                float 转弯速度2, int 相反反向, float 满转弯时间,
                                                float& cur转弯时间) {
  if (Paused()) return {false, false};
  const eng::Vec2 d = target - 自己.position();
  const float to = Aim(d.x, d.y);
  // This speed goes to CalculateRotationAngle as degrees per call, without the frame time; the
  // ramp timer still counts seconds.
  float speed = 转弯速度1;
  if (满转弯时间 > 0 && 转弯速度1 != 转弯速度2)
    speed = EasedSpeed(转弯速度1, 转弯速度2, 满转弯时间, cur转弯时间, ScaledDelta());
  auto [angle, reached] = CalculateRotationAngle(Heading(自己), to, Mode(相反反向), speed);
  自己.set_localRotation(angle);
  // The second value tells whether the target lies to the left, by world x and regardless of the
  // heading.
  return {reached, d.x < 0};
}

std::pair<bool, bool> Common::旋转找目标换方向Local(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                     float 转弯速度2, int 相反反向, float 满转弯时间,
                                                     float& cur转弯时间) {
  if (Paused()) return {false, false};
  // Measured against the local position, so the target must be given in the parent's space.
  const eng::Vec2 d = target - 自己.localPosition();
  const float to = Aim(d.x, d.y);
  float speed = 转弯速度1;
  // The ramp advances on unscaled time, so slow motion does not stretch it, though a time scale of
  // 0 still stops the whole turn above.
  if (满转弯时间 > 0 && 转弯速度1 != 转弯速度2)
    speed = EasedSpeed(转弯速度1, 转弯速度2, 满转弯时间, cur转弯时间, UnscaledDelta());
  auto [angle, reached] = CalculateRotationAngle(Heading(自己), to, Mode(相反反向), speed);
  自己.set_localRotation(angle);
  return {reached, d.x < 0};
}

std::pair<bool, bool> Common::旋转找目标换方向百分比(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                      float 转弯速度2, int 相反反向, float 满转弯时间,
                                                      float& cur转弯时间) {
  if (Paused()) return {false, false};
  const eng::Vec2 d = target - 自己.position();
  const float to = Aim(d.x, d.y);
  const float speed = EasedSpeed(转弯速度1, 转弯速度2, 满转弯时间, cur转弯时间, ScaledDelta());
  // Here the eased speed is a share of the remaining angle, clamped to 0..1, and not a number of
  // degrees.
  auto [angle, reached] = CalculateAngle百分比(Heading(自己), to, Mode(相反反向), speed);
  自己.set_localRotation(angle);
  return {reached, d.x < 0};
}

std::pair<bool, bool> Common::简单旋转找目标换方向(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                    int 相反反向) {
  if (Paused()) return {false, false};
  const eng::Vec2 d = target - 自己.position();
  auto [angle, reached] =
      CalculateRotationAngle(Heading(自己), Aim(d.x, d.y), Mode(相反反向), ScaledDelta() * 转弯速度1);
  自己.set_localRotation(angle);
  return {reached, d.x < 0};
}

std::pair<bool, bool> Common::简单旋转找目标换方向百分比(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                         int 相反反向) {
  const eng::Vec2 d = target - 自己.position();
  auto [angle, reached] = CalculateAngle百分比(Heading(自己), Aim(d.x, d.y), Mode(相反反向), 转弯速度1);
  自己.set_localRotation(angle);
  return {reached, d.x < 0};
}

bool Common::是否在右(const eng::Transform& self, const eng::Transform& target) {
  const eng::Vec2 d = target.position() - self.position();
  const float len = d.Length();
  // Targets closer than 1e-5 keep a zero direction instead of dividing by almost nothing; the dot
  // product is then 0, which counts as not on the right.
  const eng::Vec2 n = len > 1e-5f ? d / len : eng::Vec2{};
  return eng::Vec2::Dot(self.right(), n) > 0;
}

void Common::计算交点(const std::vector<float>& angles, const std::vector<eng::Transform*>& 预警s,
                      const eng::Transform& pointP, float lineB) {
  // Missing angles print as empty text, so a list shorter than three is not read past its end.
  auto at = [&](size_t i) { return i < angles.size() ? Num(angles[i]) : std::string(); };
  eng::Log::Info("角度=" + at(0) + "==" + at(1) + "===" + at(2));
  PlaceMarkers(angles.data(), angles.size(), 预警s.data(), 预警s.size(), pointP, lineB);
}

void Common::计算交点(float angleDeg, eng::Transform& 预警s, const eng::Transform& pointP, float lineB) {
  eng::Transform* marker = &预警s;
  PlaceMarkers(&angleDeg, 1, &marker, 1, pointP, lineB);
}

void Common::角度偏移(eng::Transform& tran, float 偏移) {
  const float r = Rng().Range(-偏移, 偏移);
  // The random part is added to the present rotation, so repeated calls pile up.
  tran.set_localRotation(tran.localRotation() + r);
}

std::vector<std::pair<float, float>> Common::角度分段(float 角度1, float 角度2, int segments) {
  std::vector<std::pair<float, float>> out;
  if (segments <= 0) return out;
  const float step = (角度2 - 角度1) / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    // Each start is computed from the index, so rounding does not add up along the way. 0 to 90 in
    // 3 segments gives (0, 30), (30, 60), (60, 90); a falling range works with a negative step.
    const float start = 角度1 + step * static_cast<float>(i);
    out.emplace_back(start, start + step);
  }
  return out;
}

void Common::围攻某人(eng::Transform& tran, float 偏移, float 偏移角度, int 个数, int 总个数, eng::Transform& 自己) {
  if (总个数 <= 0) {
    eng::Log::Error("围攻某人: 总个数必须大于0");
    return;
  }
  // 个数 counts from 1, so the first place is at 偏移角度 itself; the third of four is 90 * 2 = 180
  // degrees further on.
  const float angle = static_cast<float>((360 / 总个数) * (个数 - 1)) + 偏移角度;
  const float kept = tran.localRotation();
  tran.set_localRotation(angle);
  // A node turned about z keeps its forward axis along z, out of the
  // plane: its part on the plane is zero.
  const eng::Vec2 forward{};
  自己.set_position(forward * 偏移);
  自己.set_localRotation(angle);
  tran.set_localRotation(kept);
}

eng::Vec2 Common::内8运动坐标(float& time, eng::Vec2 偏移, float speed, float size, float x轴倍数, float y轴倍数) {
  // The caller's variable holds the phase, so it must be kept between calls for the path to
  // continue. With factors of 1, x swings by the full size and y by half of it, since sin * cos
  // peaks at 0.5.
  time += ScaledDelta() * speed;
  return {偏移.x + std::sin(time) * size * x轴倍数, 偏移.y + std::sin(time) * std::cos(time) * size * y轴倍数};
}

float Common::Get峰谷值(int index, int pointCount, float minHeight, float maxHeight) {
  if (pointCount < 4) {
    eng::Log::Warning("至少需要4个点才能形成完整S型曲线");
    return 0;
  }
  const float t = static_cast<float>(index) / static_cast<float>(pointCount - 1);
  auto smooth = [](float x) { return Clamp01(x * x * (3.f - 2.f * x)); };
  // Eases from 0 to minHeight in the first quarter, on to maxHeight across the middle half, and
  // back to 0 in the last quarter; the pieces meet at their joins. With heights 2 and 10, index 2
  // of 5 points has t = 0.5 and gives 2 + 8 * 0.5 = 6.
  if (t <= 0.25f) return minHeight * smooth(4.f * t);
  if (t <= 0.75f) return minHeight + (maxHeight - minHeight) * smooth(2.f * (t - 0.25f));
  return maxHeight - maxHeight * smooth(4.f * (t - 0.75f));
}

void Common::木棍链接两个节点(const eng::RectTransform& objectA, const eng::RectTransform& objectB, eng::Image& stick,
                              float stickDiameter, float& 最终长度) {
  (void)stickDiameter;
  // Anchored positions can be compared only when both nodes share a parent and the same anchors.
  最终长度 = eng::Vec2::Distance(objectA.anchoredPosition(), objectB.anchoredPosition());
  if (eng::RectTransform* r = stick.rectTransform()) r->set_anchoredPosition(objectA.anchoredPosition());
}

// A child's turn adds to its parent's, so a parent at 30 degrees gets a child at -30 and the two
// cancel.
void Common::抵消父节点角度(eng::Transform& ran) {
  eng::GameObject* g = ran.gameObject();
  eng::GameObject* parent = g ? g->parent() : nullptr;
  // Without a parent there is no turn to cancel.
  ran.set_localRotation(parent ? -Heading(parent->transform()) : 0.f);
}
