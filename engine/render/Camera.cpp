/*
 * Keeps enabled cameras registered with the RenderSystem and converts points between world and
 * screen. OnEnable and OnDisable maintain the list that main() and allCameras() filter, while the
 * conversions each take a fresh Projection, so they follow the current screen size and transform.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/RenderSystem.h"

namespace eng {

template <class V>
void EngVisitFields(Camera& o, V&& v) {
  v("orthographicSize", o.orthographicSize);
  v("backgroundColor", o.backgroundColor);
}

ENG_REGISTER_COMPONENT(Camera)

Camera* Camera::main() {
  if (!Context::Exists()) return nullptr;
  auto* rs = Context::Current().FindService<RenderSystem>();
  if (!rs) return nullptr;
  // Only a fallback: the search goes on, since a later active camera tagged MainCamera takes
  // precedence.
  Camera* first = nullptr;
  for (Camera* c : rs->cameras()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  if (!Context::Exists()) return out;
  if (auto* rs = Context::Current().FindService<RenderSystem>())
    for (Camera* c : rs->cameras())
      if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

void Camera::OnEnable() { Context::Current().Service<RenderSystem>().RegisterCamera(this); }

void Camera::OnDisable() {
  // Looked up without insisting on it: when there is no RenderSystem, there is no registration to
  // undo.
  if (auto* rs = Context::Current().FindService<RenderSystem>()) rs->UnregisterCamera(this);
}

Vec2 Camera::screenSize() const {
  return Context::Exists() ? Context::Current().Service<RenderSystem>().screenSize() : Vec2{720, 1280};
}

float Camera::aspect() const {
  Vec2 s = screenSize();
  return s.y > 0 ? s.x / s.y : 1.f;
}

float Camera::pixelsPerUnit() const {
  // The floor keeps the division finite for a zero or negative size. A size of 5 on a screen 1280
  // high gives 128 pixels per unit.
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  return screenSize().y / (2.f * size);
}

Vec2 Camera::viewSize() const {
  // orthographicSize is half the visible height: 5 on a 720x1280 screen shows 10 units by 5.625.
  float h = 2.f * orthographicSize;
  return {h * aspect(), h};
}

Camera::Projection Camera::projection() const {
  Projection v;
  v.screen = screenSize();
  float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
  v.ppu = v.screen.y / (2.f * size);
  if (GameObject* g = gameObject()) {
    v.pos = g->transform().position();
    float r = g->transform().rotation() * 0.017453292519943295f;
    v.cos = std::cos(r);
    v.sin = std::sin(r);
  }
  return v;
}

float Camera::Projection::rotationDegrees() const { return std::atan2(sin, cos) * 57.29577951308232f; }

// Into the camera's own axes (inverse rotation), then pixels from the centre.
Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return projection().ToScreen(world); }

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Projection v = projection();
  // Pixels from the centre become units, then turn by the camera's angle. At 128 pixels per unit
  // on 720x1280, (488, 640) becomes local (1, 0); a camera turned 90° makes that (0, 1) from its
  // position.
  Vec2 local = (screen - v.screen * 0.5f) / v.ppu;
  Vec2 d{local.x * v.cos - local.y * v.sin, local.x * v.sin + local.y * v.cos};
  return v.pos + d;
}

Vec2 Camera::WorldToDrawPoint(Vec2 world) const { return projection().ToDraw(world); }

}  // namespace eng
