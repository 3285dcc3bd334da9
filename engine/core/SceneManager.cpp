/*
 * Carries out scene changes in two steps: LoadSceneAsync only records a request, and
 * ProcessPendingLoad later replaces the active scene and completes the operation the caller was
 * given. Both scenes exist from construction, the active one empty and nameless until the first
 * load.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/TreeClock.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace eng {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders_.count(name) > 0; }

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name) {
  auto p = std::make_unique<Pending>();
  p->name = name;
  p->op = std::make_shared<AsyncOperation>();
  AsyncOperationPtr op = p->op;
  if (pending_) {
    queued_.push_back(std::move(p));
  } else {
    pending_ = std::move(p);
  }
  return op;
}

const std::string& SceneManager::activeSceneName() const { return active_->name(); }

GameObject* SceneManager::PersistentRoot() {
  // A root that is dead or about to go is passed over, and a new one is made in its place.
  for (auto& r : persistent_->roots())
    if (r->name() == kPersistentRootName && r->alive() && !r->destroy_pending()) return r.get();
  return persistent_->AddRoot(std::make_unique<GameObject>(kPersistentRootName));
}

void SceneManager::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = obj->root();
  if (root->scene() == persistent_.get()) return;
  Scene* from = root->scene();
  if (!from) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == root; });
  if (it == from->roots_.end()) return;
  // Moved out before the erase, which would otherwise destroy the object with its list entry. It
  // joins the other list directly, not through AddRoot, so its activity is not refreshed.
  auto owned = std::move(*it);
  from->roots_.erase(it);
  TreeClock::Tick();
  owned->SetSceneRecursive(persistent_.get());
  persistent_->roots_.push_back(std::move(owned));
}

std::vector<Scene*> SceneManager::loadedScenes() const { return {active_.get(), persistent_.get()}; }

void SceneManager::ProcessPendingLoad() {
  while (pending_) {
    std::unique_ptr<Pending> p = std::move(pending_);
    if (!queued_.empty()) {
      // The next request moves up before the builder runs, so a load requested by the builder
      // lines up behind those waiting. With A, B and C requested, one call builds all three in
      // turn and C stays active.
      pending_ = std::move(queued_.front());
      queued_.erase(queued_.begin());
    }
    auto it = builders_.find(p->name);
    if (it == builders_.end()) {
      Log::Error("场景不存在: " + p->name);
      p->op->Complete();
      continue;
    }
    // The old scene goes first, so its objects' OnDestroy runs before the new
    // scene's Awake (managers re-register cleanly).
    active_->DestroyAll();
    active_ = std::make_unique<Scene>(p->name);
    it->second(*active_);
    p->op->Complete();
  }
}

void SceneManager::UnloadAll() {
  if (active_) active_->DestroyAll();
  if (persistent_) persistent_->DestroyAll();
}

}  // namespace eng
