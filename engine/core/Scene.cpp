/*
 * Owns a scene's root objects: AddRoot links one in before activating it, and DestroyAll empties
 * the list from the back.
 */
#include "engine/core/Scene.h"
#include "engine/core/TreeClock.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

namespace eng {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() { DestroyAll(); }

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
  GameObject* raw = obj.get();
  raw->parent_ = nullptr;
  raw->transform().MarkChanged();
  raw->SetSceneRecursive(this);
  roots_.push_back(std::move(obj));
  TreeClock::Tick();
  raw->RefreshHierarchyActivity(true);
  return raw;
}

void Scene::DestroyAll() {
  while (!roots_.empty()) {
    // Looked up afresh each round; the loop ends only once DestroyNow has taken the roots out of
    // the list.
    GameObject* last = roots_.back().get();
    if (Context::Exists()) {
      Context::Current().DestroyNow(last);
    } else {
      roots_.pop_back();
    }
  }
}

}  // namespace eng
