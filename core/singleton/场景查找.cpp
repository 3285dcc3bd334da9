#include "core/singleton/场景查找.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace M0 {

namespace {
// Destroy() marks only the object it was called on; its subtree goes too.
bool Going(const eng::GameObject* g) {
  for (; g; g = g->parent())
    if (g->destroy_pending() || !g->alive()) return true;
  return false;
}

eng::Component* Visit(eng::GameObject* g, const std::function<bool(eng::Component*)>& match) {
  if (!g->activeInHierarchy() || g->destroy_pending() || !g->alive()) return nullptr;
  for (const auto& c : g->components())
    if (c->alive() && !c->destroy_pending() && c->enabled() && match(c.get())) return c.get();
  for (const auto& child : g->children())
    if (eng::Component* found = Visit(child.get(), match)) return found;
  return nullptr;
}
}  // namespace

eng::Component* 查找场景组件(const std::function<bool(eng::Component*)>& match) {
  for (eng::Scene* s : eng::Context::Current().scenes().loadedScenes()) {
    if (!s) continue;
    for (const auto& root : s->roots()) {
      if (Going(root.get())) continue;
      if (eng::Component* found = Visit(root.get(), match)) return found;
    }
  }
  return nullptr;
}

}  // namespace M0
