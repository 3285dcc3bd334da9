/*
 * Gives draw hosts the steps the interface pass takes for one picture, handing it a state and
 * emitting its items, and the component checks that tell whether an object has the expected shape.
 */
#include "engine/ui/UiDrawHost.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void UiDrawHost::GiveState(Graphic& g, const GraphicState& st, uint64_t pass) { g.SetState(st, pass); }

void UiDrawHost::Emit(Graphic& g, DrawList& out) {
  // As the pass's own collection: a picture of this pass under a live canvas.
  if (!g.state_.root || !g.isActiveAndEnabled()) return;
  g.EmitDraw(out);
}

bool UiDrawHost::PlainObject(const GameObject& g) {
  for (const auto& c : g.components())
    if (!UiSystem::PassIgnores(*c)) return false;
  return true;
}

bool UiDrawHost::OnlyPicture(const GameObject& g, const Graphic& picture) {
  const auto& comps = g.components();
  // With exactly two components, the picture in one slot leaves only the other to test, in either
  // order.
  if (comps.size() != 2) return false;
  const Component* a = comps[0].get();
  const Component* b = comps[1].get();
  if (b == &picture) return dynamic_cast<const RectTransform*>(a) != nullptr;
  return a == &picture && dynamic_cast<const RectTransform*>(b) != nullptr;
}

}  // namespace eng
