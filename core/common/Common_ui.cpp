/*
 * Answers geometry and pointer questions about UI elements: where they are on screen, whether they
 * overlap, which anchor preset they use and what the mouse touches or drags. Screen conversions
 * pass a null camera, as overlay canvases need. SetAnchors writes the presets that 检查锚点
 * recognises, and 动态修改锚点 applies one a frame after setting the pivot. Drag tracking keeps its last
 * mouse position in a variable owned by the caller, which must persist between calls.
 */
#include <cstdio>

#include "core/common/Common.h"
#include "core/singleton/场景查找.h"
#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

eng::Rect BoxOf(const eng::RectTransform& r) {
  auto c = r.GetWorldCorners();
  // Corners 0 and 2 are diagonal opposites, lower left and upper right, so the box fits an element
  // that is neither rotated nor mirrored.
  return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

std::string VecText(eng::Vec2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return buf;
}

}  // namespace

eng::Vec2 Common::ConvertImagePosToScreenPos(const eng::RectTransform& rect) {
  return eng::RectTransformUtility::WorldToScreenPoint(nullptr, rect.position());
}

bool Common::是否在Image范围内(const eng::RectTransform& Point, const eng::RectTransform& imageRect) {
  const eng::Vec2 p = ConvertImagePosToScreenPos(Point);
  eng::Vec2 local;
  // A failed conversion leaves (0, 0), which is tested like any point.
  eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(&imageRect, p, nullptr, local);
  return imageRect.rect().Contains(local);
}

bool Common::判断图片有重叠(const eng::RectTransform& rect1, const eng::RectTransform& rect2) {
  const eng::Rect a = BoxOf(rect1);
  const eng::Rect b = BoxOf(rect2);
  RectDebug(a);
  RectDebug(b);
  return a.Overlaps(b);
}

void Common::RectDebug(const eng::Rect& myRect) { (void)myRect; }

std::vector<eng::Vec2> Common::Get四角坐标(const eng::RectTransform& rect) {
  auto c = rect.GetWorldCorners();
  return {c.begin(), c.end()};
}

void Common::SetAnchors(eng::RectTransform& rect, AnchorType type) {
  eng::Vec2 mn, mx;
  switch (type) {
    case AnchorType::TopCenter:
      mn = mx = {0.5f, 1.f};
      break;
    case AnchorType::TopLeft:
      mn = mx = {0.f, 1.f};
      break;
    case AnchorType::MidCenter:
      mn = mx = {0.5f, 0.5f};
      break;
    // Opposite corners make the element stretch with its parent, while the presets above pin it to
    // a single point.
    case AnchorType::FixFix:
      mn = {0.f, 0.f};
      mx = {1.f, 1.f};
      break;
    default:
      // An unlisted type leaves before the setters, so the anchors stay as they were.
      return;
  }
  rect.set_anchorMin(mn);
  rect.set_anchorMax(mx);
}

Common::AnchorType Common::检查锚点(const eng::RectTransform& rect) {
  const eng::Vec2 mn = rect.anchorMin(), mx = rect.anchorMax();
  // Exact comparison works because 0, 0.5 and 1 have exact float forms; anchors set to nearly
  // these values do not match.
  if (mn == eng::Vec2{0.5f, 1.f} && mx == eng::Vec2{0.5f, 1.f}) return AnchorType::TopCenter;
  if (mn == eng::Vec2{0.5f, 0.5f} && mx == eng::Vec2{0.5f, 0.5f}) return AnchorType::MidCenter;
  if (mn == eng::Vec2{0.f, 0.f} && mx == eng::Vec2{1.f, 1.f}) return AnchorType::FixFix;
  if (mn == eng::Vec2{0.f, 1.f} && mx == eng::Vec2{0.f, 1.f}) return AnchorType::TopLeft;
  // Anchors that fit no preset are reported as MidCenter too, so that answer alone does not prove
  // they are centred.
  return AnchorType::MidCenter;
}

eng::Task<> Common::动态修改锚点(eng::RectTransform& rect, AnchorType type, eng::Vec2 pivot) {
  // The reference parameter cannot show that the element was destroyed during the wait; this
  // handle can, and it is tested after the frame.
  eng::Ref<eng::RectTransform> r(&rect);
  rect.set_pivot(pivot);
  co_await eng::NextFrame();
  // The element may have gone with its window in the meantime.
  if (!r) co_return;
  eng::GameObject* g = r->gameObject();
  eng::Log::Info((g ? g->name() : std::string()) + VecText(r->anchoredPosition()));
  SetAnchors(*r, type);
}

eng::Vec2 Common::世界坐标转屏幕坐标_overlay(eng::Vec2 point, const eng::Canvas& canvas) {
  const eng::RectTransform* rt = canvas.rectTransform();
  const float s = rt ? rt->localScale().x : 1.f;
  // A canvas scaled to nothing has no units to convert into.
  if (s == 0) return {};
  // Only the x scale is used, so the canvas must be scaled evenly: at scale 2, (200, 100) becomes
  // (100, 50).
  return point / s;
}

eng::Vec2 Common::鼠标点击屏幕世界坐标(const eng::Camera& c) { return c.ScreenToWorldPoint(eng::Input::mousePosition()); }

eng::Vec2 Common::鼠标点击屏幕世界坐标(const eng::Camera& c, float 指定z) {
  (void)指定z;
  return 鼠标点击屏幕世界坐标(c);
}

bool Common::点到Ui(int 参考) {
  auto* caster = M0::FindObjectOfType<eng::GraphicRaycaster>();
  if (!caster) return false;
  std::vector<eng::RaycastResult> results;
  caster->Raycast(eng::Input::mousePosition(), results);
  // 参考 is the number of hits to tolerate: with 0 a single hit is enough, with 1 it takes two.
  return static_cast<int>(results.size()) > 参考;
}

bool Common::点到Ui(int 参考, const std::vector<eng::GraphicRaycaster*>& checks) {
  const eng::Vec2 pos = eng::Input::mousePosition();
  std::vector<eng::RaycastResult> results;
  for (eng::GraphicRaycaster* caster : checks) {
    if (caster) caster->Raycast(pos, results);
    参考 -= static_cast<int>(results.size());
    // Stops once the allowance is overspent, so later raycasters are not asked. 参考 is a copy, and
    // the caller's number is unchanged.
    if (参考 < 0) return true;
  }
  return false;
}

void Common::根据鼠标移动事件(eng::Vec2& lastMousePosition, const std::function<void(eng::Vec2)>& 某个方向处理事件,
                              const eng::Canvas* c) {
  // The press only records the starting point; without it the first drag would jump from wherever
  // the last one ended.
  if (eng::Input::GetMouseButtonDown(0)) {
    lastMousePosition = eng::Input::mousePosition();
    return;
  }
  if (!eng::Input::GetMouseButton(0)) return;
  const eng::Vec2 now = eng::Input::mousePosition();
  eng::Vec2 delta = now - lastMousePosition;
  if (c) {
    const eng::RectTransform* rt = c->rectTransform();
    const eng::Vec2 screen = eng::Screen::size();
    if (rt && screen.x > 0 && screen.y > 0) {
      // Turns pixels into canvas units: on a canvas 1080 wide and a screen 540 wide, a move of 10
      // pixels becomes 20.
      delta.x *= rt->sizeDelta().x / screen.x;
      delta.y *= rt->sizeDelta().y / screen.y;
    }
  }
  if (某个方向处理事件) 某个方向处理事件(delta);
  // Moved up on every held call, even without a handler, so each delta covers the movement since
  // the previous call and not since the press.
  lastMousePosition = now;
}
