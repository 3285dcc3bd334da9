#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A loaded scene: a name and its root objects in order.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

  // Takes a detached object as a new root (last sibling) and activates it.
  GameObject* AddRoot(std::unique_ptr<GameObject> obj);
  // Destroys every root at once (scene unload and teardown).
  void DestroyAll();

 private:
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
