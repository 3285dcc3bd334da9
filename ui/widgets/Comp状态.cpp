/*
 * Activates the list object at the chosen index, deactivates the others and remembers the index.
 */
#include "ui/widgets/Comp状态.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(Comp状态)

Comp状态::Comp状态(const Comp状态& o) : eng::Component(o), ListGameObj(eng::CopyRefs(o.ListGameObj, o)) {}

// Value −1 hides them all.
void Comp状态::State(int value) {
  state = value;
  for (size_t i = 0; i < ListGameObj.size(); ++i)
    if (eng::GameObject* g = ListGameObj[i].Get(this)) g->SetActive(static_cast<int>(i) == value);
}
