/*
 * Converts a click's screen position, through the camera of the press, into the object's local
 * coordinates and logs it when it falls inside the rectangle.
 */
#include "devtools/diagnostics/ClickDetector.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

ENG_REGISTER_COMPONENT(ClickDetector)

bool ClickDetector::在范围内(eng::Vec2 screenPoint, const eng::Camera* camera) const {
  const auto* rt = GetComponent<eng::RectTransform>();
  if (!rt) return false;
  eng::Vec2 local;
  if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, camera, local)) return false;
  const eng::Rect r = rt->rect();
  // With x running from -50 to 50, -50 is inside and 50 is outside.
  return local.x >= r.xMin() && local.x < r.xMax() && local.y >= r.yMin() && local.y < r.yMax();
}

void ClickDetector::OnPointerClick(eng::PointerEventData& e) {
  if (在范围内(e.position, e.pressEventCamera())) eng::Log::Info("点击在图片范围内");
}
