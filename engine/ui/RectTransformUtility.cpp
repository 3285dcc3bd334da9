/*
 * Converts points between the screen, the world, a rectangle's local space and the root canvas.
 * The rectangle queries build on one another: the containment test uses the local conversion,
 * which uses the world conversion, which uses the camera helper. With a null camera, world and
 * screen coordinates are the same numbers. The bool conversions zero their output first, so a
 * false return leaves (0, 0).
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec2 world) {
  return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec2 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vec2 screen) {
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& worldPoint) {
  worldPoint = {};
  if (!rect || !rect->gameObject()) return false;
  worldPoint = ScreenToWorldPoint(camera, screenPoint);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
  localPoint = {};
  Vec2 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // The transform follows the rectangle only once synced, so this must come before WorldMatrix is
  // read.
  rect->SyncUpward();
  Transform::Matrix m = rect->transform().WorldMatrix();
  // An axis scaled to 0 makes the determinant 0, and the matrix then has no inverse. A scale of
  // 0.001 on both axes gives about 1e-6 and still passes.
  if (std::fabs(m.Det()) < 1e-12f) return false;
  localPoint = m.Inverse().Apply(world);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
  Vec2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  return rect->rect().Contains(local);
}

std::array<Vec2, 4> RectTransformUtility::ScreenCorners(const RectTransform* rect, const Camera* camera) {
  std::array<Vec2, 4> c{};
  if (!rect) return c;
  c = rect->GetWorldCorners();
  for (Vec2& p : c) p = WorldToScreenPoint(camera, p);
  return c;
}

Vec2 RectTransformUtility::ScreenPosition(const RectTransform* rect, const Camera* camera) {
  return rect ? WorldToScreenPoint(camera, rect->position()) : Vec2{};
}

Vec2 RectTransformUtility::ScreenToCanvasPoint(const Canvas& canvas, Vec2 screen) {
  const Canvas* root = canvas.rootCanvas();
  RectTransform* rt = root ? root->rectTransform() : nullptr;
  Vec2 local;
  // Without a root, a rectangle or an invertible placement, the screen point comes back unchanged,
  // not as (0, 0).
  if (!rt || !ScreenPointToLocalPointInRectangle(rt, screen, root->eventCamera(), local)) return screen;
  return local;
}

Vec2 RectTransformUtility::CanvasToScreenPoint(const Canvas& canvas, Vec2 canvasPoint) {
  const Canvas* root = canvas.rootCanvas();
  RectTransform* rt = root ? root->rectTransform() : nullptr;
  if (!rt || !rt->gameObject()) return canvasPoint;
  // Sync first here too, since TransformPoint reads the transform and not the rectangle.
  rt->SyncUpward();
  return WorldToScreenPoint(root->eventCamera(), rt->transform().TransformPoint(canvasPoint));
}

}  // namespace eng
