/*
 * Keeps a root canvas's RectTransform fitted to the screen and answers which canvas, camera and
 * sorting order apply to an object. Enabling registers the canvas with UiSystem and, for a root,
 * fits it at once through UpdateRootRect, which stores the scale that nested canvases read through
 * rootCanvas. Root and order queries climb the parents with Canvas::Of on each call, so they
 * follow reparenting without cached links. CanvasScaler supplies the scale factor, and
 * CanvasLayers finds or creates numbered child objects.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/render/Camera.h"

namespace eng {

// scale_factor_ is not copied: the copy starts at 1 and gets its own value once UpdateRootRect
// runs on it as a root.
Canvas::Canvas(const Canvas& o)
    : Component(o),
      renderMode(o.renderMode),
      sortingOrder(o.sortingOrder),
      overrideSorting(o.overrideSorting),
      referencePixelsPerUnit(o.referencePixelsPerUnit),
      camera_(o.camera_),
      camera_life_(o.camera_life_) {}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  UiSystem::Get().RegisterCanvas(this);
  // Pointer events reach every canvas.
  EventSystem::Get();
  if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() {
  if (auto* ui = Context::Current().FindService<UiSystem>()) ui->UnregisterCanvas(this);
}

Camera* Canvas::worldCamera() const { return camera_life_ ? camera_ : nullptr; }

void Canvas::set_worldCamera(Camera* camera) {
  // Both fields must change together: worldCamera() hands out the raw pointer only while
  // camera_life_ still holds.
  camera_ = camera;
  camera_life_.Reset(camera);
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (!root || root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  return root->worldCamera();
}

RectTransform* Canvas::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Canvas::Of(const GameObject* g) {
  // The live canvases are few: match the ancestors against them first.
  if (auto* ui = Context::Current().FindService<UiSystem>())
    for (const GameObject* a = g; a; a = a->parent())
      if (Canvas* c = ui->CanvasOn(a)) return c;
  // Fallback scan over components, reached when there is no UiSystem or it reports no canvas. It
  // tests the canvas's own enabled flag and alive(), not whether its object is active.
  for (; g; g = g->parent())
    for (auto& c : g->components())
      if (auto* cv = dynamic_cast<Canvas*>(c.get()); cv && cv->enabled() && cv->alive()) return cv;
  return nullptr;
}

bool Canvas::isRootCanvas() const {
  GameObject* g = gameObject();
  return g && Of(g->parent()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (c && c->gameObject()) {
    Canvas* up = Of(c->gameObject()->parent());
    if (!up) break;
    c = up;
  }
  return const_cast<Canvas*>(c);
}

int Canvas::renderOrder() const {
  // A nested canvas with sortingOrder 5 under a root with 2 draws at 2; with overrideSorting set
  // it draws at 5.
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  GameObject* g = gameObject();
  Canvas* up = g ? Of(g->parent()) : nullptr;
  return up ? up->renderOrder() : sortingOrder;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root ? root->scale_factor_ : 1.f;
}

Vec2 Canvas::WorldToScreenPoint(Vec2 world) const {
  if (Camera* cam = eventCamera()) return cam->WorldToScreenPoint(world);
  return world;
}

Vec2 Canvas::ScreenToWorldPoint(Vec2 screen) const {
  if (Camera* cam = eventCamera()) return cam->ScreenToWorldPoint(screen);
  return screen;
}

void Canvas::UpdateRootRect() {
  GameObject* g = gameObject();
  if (!g || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) rt = g->AddComponent<RectTransform>();
  Vec2 screen = Screen::size();
  auto* scaler = GetComponent<CanvasScaler>();
  float f = scaler && scaler->enabled() ? scaler->ComputeScale(screen) : 1.f;
  // Written as a negation so that NaN is caught along with zero and negatives, since f is a
  // divisor below.
  if (!(f > 0)) f = 1.f;
  scale_factor_ = f;

  Vec2 center = screen * 0.5f;
  float unitsPerPixel = 1.f;
  if (Camera* cam = eventCamera()) {
    Vec2 w0 = cam->ScreenToWorldPoint({0, 0});
    Vec2 w1 = cam->ScreenToWorldPoint({0, screen.y});
    // World height of one pixel: a camera view 10 units high on a screen of 2000 pixels gives
    // 0.005.
    if (screen.y > 0 && w1.y != w0.y) unitsPerPixel = (w1.y - w0.y) / screen.y;
    center = cam->ScreenToWorldPoint(center);
  }
  if (rt->anchorMin() != Vec2{0.5f, 0.5f} || rt->anchorMax() != Vec2{0.5f, 0.5f}) {
    rt->set_anchorMin({0.5f, 0.5f});
    rt->set_anchorMax({0.5f, 0.5f});
  }
  if (rt->pivot() != Vec2{0.5f, 0.5f}) rt->set_pivot({0.5f, 0.5f});
  // The rectangle is sized in scaled units and the transform scales it back: a 540 × 960 screen
  // with f = 0.5 gives a 1080 × 1920 rectangle at half scale.
  Vec2 size = screen / f;
  if (rt->sizeDelta() != size) rt->set_sizeDelta(size);
  Transform& t = g->transform();
  GameObject* parent = g->parent();
  Vec2 ps = parent ? parent->transform().lossyScale() : Vec2{1, 1};
  float s = f * unitsPerPixel;
  // The parent's scale multiplies into the canvas, so it is divided out here; an axis where it is
  // zero keeps s to avoid the division.
  Vec2 want{ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s};
  if (t.localScale() != want) t.set_localScale(want);
  if (t.localRotation() != 0) t.set_localRotation(0);
  if (t.position() != center) t.set_position(center);
  rt->Sync();
}

void Canvas::ForceUpdateCanvases() { UiSystem::Get().Prepare(true); }

// ---- CanvasScaler ----

float CanvasScaler::ComputeScale(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
  float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  float lw = std::log2(screen.x / referenceResolution.x);
  float lh = std::log2(screen.y / referenceResolution.y);
  // A 2160 × 1920 screen against 1080 × 1920 has lw = 1 and lh = 0; with m = 0.5 the result is
  // 2^0.5, about 1.41.
  return std::pow(2.f, lw + (lh - lw) * m);
}

void CanvasScaler::OnEnable() {
  if (auto* c = GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->isRootCanvas()) c->UpdateRootRect();
}

// ---- layers ----

std::vector<GameObject*> CanvasLayers::Create(Canvas& canvas, int count, int first) {
  std::vector<GameObject*> out;
  GameObject* root = canvas.gameObject();
  if (!root) return out;
  for (int n = first; n < first + count; ++n) {
    GameObject* layer = Find(canvas, n);
    if (!layer) {
      layer = GameObject::Create(std::to_string(n), root);
      auto* rt = layer->AddComponent<RectTransform>();
      rt->SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    }
    out.push_back(layer);
  }
  return out;
}

GameObject* CanvasLayers::Find(const Canvas& canvas, int number) {
  GameObject* root = canvas.gameObject();
  if (!root) return nullptr;
  std::string name = std::to_string(number);
  // Only direct children are searched, and the first live child with the number as its name
  // matches, whoever created it.
  for (auto& c : root->children())
    if (c->alive() && c->name() == name) return c.get();
  return nullptr;
}

}  // namespace eng
