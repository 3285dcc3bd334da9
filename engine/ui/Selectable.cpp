/*
 * Decides whether a control may act, from its own flag, its active state and the canvas groups
 * above it, and finds its graphic.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Selectable::Selectable(const Selectable& o)
    : Component(o), interactable_(o.interactable_), target_graphic_(UiRef<Graphic>::ForCopy(o.target_graphic_, o)) {}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Selectable::targetGraphic() const {
  // Without a graphic that resolves, the one on the control's own object stands in.
  if (Graphic* g = target_graphic_.Get(this)) return g;
  return GetComponent<Graphic>();
}

void Selectable::set_targetGraphic(Graphic* g) { target_graphic_.Set(g); }

RectTransform* Selectable::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace eng
