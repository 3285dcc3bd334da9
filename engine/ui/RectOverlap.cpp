/*
 * Tracks which elements of a group lie over this one and reports the changes as events. Enabling
 * registers the element with the interface system. UpdateContacts tests each candidate and
 * compares the result with the kept contacts, so a lasting overlap is reported once. Forget ends a
 * single contact outside that pass.
 */
#include "engine/ui/RectOverlap.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
// A rotated element is measured by the upright box around its four corners, which is larger than
// the element itself.
Rect WorldBox(const RectTransform& r) {
  auto c = r.GetWorldCorners();
  Vec2 mn = c[0], mx = c[0];
  for (Vec2 p : c) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  return Rect::MinMax(mn, mx);
}
}  // namespace

bool RectOverlap::RectsOverlap(const RectTransform& a, const RectTransform& b) {
  return WorldBox(a).Overlaps(WorldBox(b));
}

bool RectOverlap::PivotInside(const RectTransform& point, const RectTransform& area) {
  if (!area.gameObject()) return false;
  Vec2 world = point.position();
  area.SyncUpward();
  // Taking the point into the area's own space respects rotation and scale. A matrix without an
  // inverse, as with a scale of zero, contains nothing.
  Transform::Matrix m = area.transform().WorldMatrix();
  if (m.Det() == 0) return false;
  return area.rect().Contains(m.Inverse().Apply(world));
}

bool RectOverlap::Overlaps(const RectOverlap& other) const {
  auto* a = GetComponent<RectTransform>();
  auto* b = other.GetComponent<RectTransform>();
  if (!a || !b || &other == this) return false;
  return test == Test::Pivot ? PivotInside(*a, *b) : RectsOverlap(*a, *b);
}

std::vector<RectOverlap*> RectOverlap::overlapping() const {
  std::vector<RectOverlap*> out;
  for (auto& r : contacts_)
    if (r) out.push_back(r.Get());
  return out;
}

void RectOverlap::UpdateContacts(const std::vector<RectOverlap*>& candidates) {
  std::erase_if(contacts_, [](const Ref<RectOverlap>& r) { return !r; });
  // A callback may destroy either side.
  Ref<RectOverlap> self(this);
  std::vector<Ref<RectOverlap>> list(candidates.begin(), candidates.end());
  for (auto& ref : list) {
    RectOverlap* other = ref.Get();
    if (!other) continue;
    if (other == this || other->group != group || !other->isActiveAndEnabled()) continue;
    bool now = Overlaps(*other);
    auto it = std::find(contacts_.begin(), contacts_.end(), other);
    bool was = it != contacts_.end();
    if (now && !was) {
      // The list is changed before the callback runs, so a handler calling overlapping() sees the
      // new state and the iterator is not used afterwards.
      contacts_.emplace_back(other);
      onEnter.Invoke(other);
      if (!self) return;
    } else if (!now && was) {
      contacts_.erase(it);
      onExit.Invoke(other);
      if (!self) return;
    }
  }
}

// Does nothing for an element not in contact, so a repeated call sends no second onExit.
void RectOverlap::Forget(RectOverlap* other, bool notify) {
  auto it = std::find(contacts_.begin(), contacts_.end(), other);
  if (it == contacts_.end()) return;
  contacts_.erase(it);
  if (notify) onExit.Invoke(other);
}

void RectOverlap::OnEnable() { UiSystem::Get().RegisterOverlap(this); }

void RectOverlap::OnDisable() {
  // This element's own contacts end here without onExit.
  contacts_.clear();
  if (auto* ui = Context::Current().FindService<UiSystem>()) ui->UnregisterOverlap(this);
}

}  // namespace eng
