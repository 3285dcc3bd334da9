#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SmallBlocks.h"

namespace eng {

class GameObject;

// A loaded scene: a name and its root objects in order.
class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // The same list type as an object's children (GameObject::ChildList).
  using RootList = std::vector<std::unique_ptr<GameObject>, SmallBlockAllocator<std::unique_ptr<GameObject>>>;
  const RootList& roots() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

  // Takes a detached object as a new root (last sibling) and activates it.
  GameObject* AddRoot(std::unique_ptr<GameObject> obj);
  // Destroys every root at once (scene unload and teardown).
  void DestroyAll();

 private:
  friend class GameObject;
  friend class SceneManager;
  std::string name_;
  RootList roots_;
};

}  // namespace eng
