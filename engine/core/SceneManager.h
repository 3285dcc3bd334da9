#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace eng {

class GameObject;

// Scenes by name, each with a builder that fills a fresh scene. One scene is
// active at a time; objects moved to the persistent scene (under the root
// "永不删除") survive scene loads.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static constexpr const char* kPersistentRootName = "永不删除";

  SceneManager();
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Starts loading; at the end of the current frame the active scene is
  // unloaded (its objects destroyed), the new one is built and made active,
  // and the operation completes. An unknown name logs and completes with
  // the active scene unchanged.
  AsyncOperationPtr LoadSceneAsync(const std::string& name);
  bool loading() const { return pending_ != nullptr; }

  Scene* activeScene() const { return active_.get(); }
  const std::string& activeSceneName() const;
  Scene* persistentScene() const { return persistent_.get(); }
  // The root "永不删除" of the persistent scene, created on first use.
  GameObject* PersistentRoot();
  // Moves a root object (or the root of the given object) to the persistent scene.
  void DontDestroyOnLoad(GameObject* obj);
  // Active scene first, then the persistent one.
  std::vector<Scene*> loadedScenes() const;

  // Called by the frame loop at the end of the frame.
  void ProcessPendingLoad();
  // Destroys every loaded scene (engine teardown).
  void UnloadAll();

 private:
  struct Pending {
    std::string name;
    AsyncOperationPtr op;
  };
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Pending> pending_;
  std::vector<std::unique_ptr<Pending>> queued_;
};

}  // namespace eng
