/*
 * Turns an element's rectangle, sprite and fill settings into geometry. Drawing enters at
 * EmitDraw, which adds a single DrawQuad itself when the picture is whole, unclipped and free of
 * mesh effects. Otherwise Graphic::EmitDraw takes over and calls back into PopulateMesh through
 * GetMesh. PopulateMesh describes shapes in normalised 0..1 points of the rectangle, from which
 * both positions and texture coordinates follow. For a whole picture the two paths must agree, so
 * a change to the corner or texture arithmetic belongs in both.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

constexpr float kDeg = 0.017453292519943295f;

// Where a ray from a point of the unit square leaves it.
Vec2 ExitUnitSquare(Vec2 c, Vec2 d) {
  float inf = std::numeric_limits<float>::infinity();
  // A component within 1e-7 of zero counts as parallel to that side. Without this band the cosine
  // of 90 degrees, a tiny negative number in floats, would give t = 0 from a centre at x = 0 and
  // the ray would never leave its corner.
  float tx = d.x > 1e-7f ? (1 - c.x) / d.x : d.x < -1e-7f ? -c.x / d.x : inf;
  float ty = d.y > 1e-7f ? (1 - c.y) / d.y : d.y < -1e-7f ? -c.y / d.y : inf;
  float t = std::min(tx, ty);
  if (!(t < inf)) t = 0;
  Vec2 p = c + d * t;
  return {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
}

// The part of the unit square swept from the centre c, starting at
// startDeg and turning by sweepDeg (negative: clockwise), as a fan.
std::vector<Vec2> RadialPolygon(Vec2 c, float startDeg, float sweepDeg) {
  // Half a clockwise Radial90 from (0, 0) starts at 90 with sweep -45: the rays exit at (0, 1) and
  // (1, 1), no corner lies strictly between, and the result is one triangle, half the square.
  std::vector<Vec2> poly;
  poly.push_back(c);
  auto dir = [](float deg) { return Vec2{std::cos(deg * kDeg), std::sin(deg * kDeg)}; };
  poly.push_back(ExitUnitSquare(c, dir(startDeg)));
  float sign = sweepDeg < 0 ? -1.f : 1.f;
  float extent = std::fabs(sweepDeg);
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 k : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    Vec2 d = k - c;
    if (d.SqrLength() < 1e-10f) continue;  // the centre itself
    float a = std::atan2(d.y, d.x) / kDeg;
    // Degrees turned from the start in the sweep's own direction; fmod keeps the dividend's sign,
    // hence the shift into 0..360 below.
    float delta = std::fmod((a - startDeg) * sign, 360.f);
    if (delta < 0) delta += 360.f;
    // Corners on either bounding ray are left out, as the exit points already supply them.
    if (delta > 1e-4f && delta < extent - 1e-4f) corners.push_back({delta, k});
  }
  std::sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [d, k] : corners) poly.push_back(k);
  poly.push_back(ExitUnitSquare(c, dir(startDeg + sweepDeg)));
  return poly;
}

}  // namespace

void Image::set_sprite(const std::string& key) { sprite_ = key.empty() ? nullptr : Sprites::Get(key); }

// The finite test comes first because clamp lets NaN through; infinity becomes 0 too, not 1.
void Image::set_fillAmount(float f) { fill_amount_ = std::clamp(std::isfinite(f) ? f : 0.f, 0.f, 1.f); }

Vec2 Image::NativeSize() const {
  if (!sprite_) return {};
  Canvas* c = canvas();
  float ref = c ? c->referencePixelsPerUnit : 100.f;
  float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.f;
  // A sprite 200 wide at 200 pixels per unit, with a reference of 100, is 100 units wide.
  return sprite_->size / (ppu / (ref > 0 ? ref : 100.f));
}

float Image::preferredWidth() const { return NativeSize().x; }
float Image::preferredHeight() const { return NativeSize().y; }

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite_) return;
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta(NativeSize());
}

void Image::EmitDraw(DrawList& out) {
  const bool whole = type == Type::Simple || fill_amount_ >= 1.f;
  // Partial fills and aspect fitting are shaped only in PopulateMesh, and clipping happens in
  // SubmitTriangles, so these cases need the general path.
  if (!whole || preserveAspect || state().clipped) {
    Graphic::EmitDraw(out);
    return;
  }
  RectTransform* rt = rectTransform();
  // A rectangle is only returned when there is a game object, so the loop below can use
  // gameObject() unchecked.
  if (!rt) return;
  for (const auto& c : gameObject()->components()) {
    const Component* k = c.get();
    if (k == this || k == rt) continue;
    // Even a disabled effect leads to the general path, where GetMesh skips it.
    if (dynamic_cast<const BaseMeshEffect*>(k)) {
      Graphic::EmitDraw(out);
      return;
    }
  }
  // Every corner has the colour: an invisible one adds nothing, an odd one
  // (not equal to itself) is the general path's mesh.
  const Color c = DrawColor(color());
  if (!(c == c)) {
    Graphic::EmitDraw(out);
    return;
  }
  if (!(c.a > 0)) return;
  // The same arithmetic as PopulateMesh and the general placement.
  const Rect r = rt->rect();
  const Vec2 uvMin = sprite_ ? sprite_->uvMin : Vec2{0, 0};
  const Vec2 uvMax = sprite_ ? sprite_->uvMax : Vec2{1, 1};
  auto posAt = [&](Vec2 n) { return Vec2{r.x + n.x * r.width, r.y + n.y * r.height}; };
  auto uvAt = [&](Vec2 n) { return Vec2{uvMin.x + (uvMax.x - uvMin.x) * n.x, uvMax.y + (uvMin.y - uvMax.y) * n.y}; };
  const Placement pl = MakePlacement();
  // Same corner order as UiMesh::AddQuad expects.
  static constexpr Vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  DrawQuad q;
  for (int i = 0; i < 4; ++i) {
    q.corners[i] = pl.ToSdl(posAt(kCorners[i]));
    q.uv[i] = uvAt(kCorners[i]);
  }
  q.color = c;
  q.texture = mainTexture();
  q.sort = state().sort;
  out.Add(q);
}

void Image::PopulateMesh(UiMesh& mesh) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Vec2 pivot = rt->pivot();
  // Shrinks the rectangle to the sprite's ratio, sharing the spare room by the pivot. A 200x100
  // sprite in a 100x100 rectangle gets height 50 and, with pivot.y 0.5, moves up by 25. The size
  // tests keep the divisions from meeting zero.
  if (preserveAspect && sprite_ && sprite_->size.x > 0 && sprite_->size.y > 0 && r.width > 0 && r.height > 0) {
    float spriteRatio = sprite_->size.x / sprite_->size.y;
    float rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
      float old = r.height;
      r.height = r.width / spriteRatio;
      r.y += (old - r.height) * pivot.y;
    } else {
      float old = r.width;
      r.width = r.height * spriteRatio;
      r.x += (old - r.width) * pivot.x;
    }
  }
  Vec2 uvMin = sprite_ ? sprite_->uvMin : Vec2{0, 0};
  Vec2 uvMax = sprite_ ? sprite_->uvMax : Vec2{1, 1};
  // Normalised rectangle point (y up) → position and texture coordinate (v down).
  auto posAt = [&](Vec2 n) { return Vec2{r.x + n.x * r.width, r.y + n.y * r.height}; };
  auto uvAt = [&](Vec2 n) { return Vec2{uvMin.x + (uvMax.x - uvMin.x) * n.x, uvMax.y + (uvMin.y - uvMax.y) * n.y}; };
  // Cuts position and texture by the same fractions, so a partial fill crops the sprite instead of
  // squeezing it.
  auto quad = [&](Vec2 n0, Vec2 n1) {
    Vec2 ns[4] = {{n0.x, n0.y}, {n0.x, n1.y}, {n1.x, n1.y}, {n1.x, n0.y}};
    Vec2 pos[4], uv[4];
    for (int i = 0; i < 4; ++i) {
      pos[i] = posAt(ns[i]);
      uv[i] = uvAt(ns[i]);
    }
    mesh.AddQuad(pos, uv, color());
  };

  if (type == Type::Simple || fill_amount_ >= 1.f) {
    quad({0, 0}, {1, 1});
    return;
  }
  float f = fill_amount_;
  // The mesh stays empty, and Graphic::EmitDraw then adds nothing.
  if (f <= 0.f) return;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
        quad({1 - f, 0}, {1, 1});
      } else {
        quad({0, 0}, {f, 1});
      }
      return;
    case FillMethod::Vertical:
      if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
        quad({0, 1 - f}, {1, 1});
      } else {
        quad({0, 0}, {1, f});
      }
      return;
    default:
      break;
  }
  Vec2 centre;
  float cwStart = 0, extent = 360;
  // Wraps any origin into 0..3, negatives included: -1 gives 3.
  int o = ((fillOrigin % 4) + 4) % 4;
  if (fillMethod == FillMethod::Radial90) {
    static const Vec2 kCentres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const float kStarts[4] = {90, 0, 270, 180};
    centre = kCentres[o];
    cwStart = kStarts[o];
    extent = 90;
  } else if (fillMethod == FillMethod::Radial180) {
    static const Vec2 kCentres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
    static const float kStarts[4] = {180, 90, 0, 270};
    centre = kCentres[o];
    cwStart = kStarts[o];
    extent = 180;
  } else {
    static const float kStarts[4] = {270, 0, 90, 180};
    centre = {0.5f, 0.5f};
    cwStart = kStarts[o];
    extent = 360;
  }
  // Both directions cover the same sector from opposite edges: for Radial90 at origin 0, clockwise
  // runs from 90 down, counterclockwise from 0 up.
  std::vector<Vec2> poly = fillClockwise ? RadialPolygon(centre, cwStart, -extent * f)
                                         : RadialPolygon(centre, cwStart - extent, extent * f);
  int base = static_cast<int>(mesh.vertices.size());
  for (Vec2 n : poly) mesh.AddVertex(posAt(n), color(), uvAt(n));
  // Each triangle joins the centre to two neighbouring outline points, which also holds for sweeps
  // beyond 180 degrees, where the outline is not convex.
  for (size_t i = 1; i + 1 < poly.size(); ++i)
    mesh.AddTriangle(base, base + static_cast<int>(i), base + static_cast<int>(i) + 1);
}

}  // namespace eng
