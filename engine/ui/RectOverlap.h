#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class RectTransform;

// Notices elements of its group lying over it, as trigger shapes do for
// world objects: a dragged token meeting the slots of a drag-to-slot
// screen. Checked once a frame after LateUpdate; onEnter when an overlap
// starts, onExit when it ends or the other element is disabled or goes.
class RectOverlap : public Component {
 public:
  ENG_COMPONENT(RectOverlap)

  enum class Test {
    Rects,  // the world rectangles overlap (touching edges do not)
    Pivot,  // this element's pivot lies in the other's rectangle
  };
  // Elements meet only elements of the same group.
  std::string group;
  Test test = Test::Rects;
  UiEvent<RectOverlap*> onEnter;
  UiEvent<RectOverlap*> onExit;

  // The test as things stand now.
  bool Overlaps(const RectOverlap& other) const;
  // The elements it overlapped at the last check.
  std::vector<RectOverlap*> overlapping() const;

  static bool RectsOverlap(const RectTransform& a, const RectTransform& b);
  // Minimum edges inside, maximum edges outside.
  static bool PivotInside(const RectTransform& point, const RectTransform& area);

  // The frame's check (the interface system runs it).
  void UpdateContacts(const std::vector<RectOverlap*>& candidates);
  // Ends the contacts with an element that is leaving.
  void Forget(RectOverlap* other, bool notify);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<RectOverlap>> contacts_;
};

}  // namespace eng
