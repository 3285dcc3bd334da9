#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"

namespace eng {

class Graphic;
class RectTransform;

// Base of the controls that take input (Button, Toggle, Slider): they act
// only while their own interactable flag and every canvas group above
// allow it. A control that does not act still blocks the pointer.
class Selectable : public Component {
 public:
  Selectable() = default;
  Selectable(const Selectable& o);

  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  // The own flag, the canvas groups above and being active and enabled.
  bool IsInteractable() const;

  // The graphic that shows the control (its raycast target by default).
  Graphic* targetGraphic() const;
  void set_targetGraphic(Graphic* g);
  void set_targetGraphicPath(std::string path) { target_graphic_.SetPath(std::move(path)); }

  RectTransform* rectTransform() const;

 private:
  bool interactable_ = true;
  UiRef<Graphic> target_graphic_;
};

}  // namespace eng
