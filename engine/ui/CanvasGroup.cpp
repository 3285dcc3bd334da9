/*
 * Combines the enabled groups from an object up through its parents into one value: alphas
 * multiply, so 0.5 inside 0.5 gives 0.25, while a single false flag makes the result false.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {
template <class Fn>
void ForGroups(const GameObject* g, Fn&& fn) {
  for (; g; g = g->parent())
    for (auto& c : g->components())
      if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()); cg && cg->enabled() && cg->alive()) {
        fn(*cg);
        // Returning after fn keeps this group's own setting in the result.
        if (cg->ignoreParentGroups) return;
      }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* g) {
  float a = 1.f;
  ForGroups(g, [&](const CanvasGroup& cg) { a *= cg.alpha(); });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* g) {
  bool on = true;
  ForGroups(g, [&](const CanvasGroup& cg) { on = on && cg.interactable; });
  return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* g) {
  bool on = true;
  ForGroups(g, [&](const CanvasGroup& cg) { on = on && cg.blocksRaycasts; });
  return on;
}

}  // namespace eng
