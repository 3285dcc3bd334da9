#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/CastCache.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

// A node of the scene tree: name, tag, layer, activity, an ordered list of
// children (the first child is drawn behind the later ones) and components.
// Objects are owned by their parent, or by their scene when at the root; code
// keeps Ref handles, which go null when the object is destroyed.
class GameObject : public Object {
 public:
  // Most objects hold a child or two and one or two components: their lists
  // come from the small-block pools too.
  using ChildList = std::vector<std::unique_ptr<GameObject>, SmallBlockAllocator<std::unique_ptr<GameObject>>>;
  using ComponentList = std::vector<std::unique_ptr<Component>, SmallBlockAllocator<std::unique_ptr<Component>>>;

  // Creates an object in the active scene, or under the parent when given.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  // Clones a live object with its children and components, named with
  // "(Clone)". Placed under the parent (local placement kept) or at the root
  // of the active scene.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Global search over the loaded scenes, active objects only. A path with
  // "/" separators names a root and its descendants.
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The non-empty parts of a "/"-separated object path.
  static std::vector<std::string_view> SplitPath(std::string_view path);

  explicit GameObject(std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool on);

  Scene* scene() const { return scene_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  GameObject* root();
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;
  // Child by relative path ("Image/Icon"), inactive children included.
  GameObject* FindChild(std::string_view path) const;
  // Depth-first search of the descendants by name, inactive ones included.
  GameObject* FindDeep(std::string_view name) const;
  void ForEachDescendant(const std::function<void(GameObject*)>& fn, bool includeSelf = false);

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  Component* AddComponentOwned(std::unique_ptr<Component> c) { return AttachComponent(std::move(c)); }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_ && MayCast<T>(*c))
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_ && MayCast<T>(*c))
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then descendants depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->VisitTree(includeInactive, [&](GameObject* g) {
      found = g->GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->VisitTree(includeInactive, [&](GameObject* g) {
      for (T* t : g->GetComponents<T>()) out.push_back(t);
      return false;
    });
    return out;
  }
  // Self first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent() const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = g->parent_)
      for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
  }
  const ComponentList& components() const { return components_; }
  // The HolderMarks of every component the object has carried, live,
  // going or gone: a mark's absence says none of that kind was ever here.
  uint8_t holderMarks() const { return holder_marks_; }
  // Changes whenever a component is added to or removed from the object.
  uint32_t componentsVersion() const { return components_version_; }
  const ChildList& children() const { return children_; }

 private:
  friend class Component;
  friend class Context;
  friend class Scene;
  friend class SceneManager;

  Component* AttachComponent(std::unique_ptr<Component> c);
  // Visits self and descendants; stops when fn returns true.
  bool VisitTree(bool includeInactive, const std::function<bool(GameObject*)>& fn);
  void RefreshHierarchyActivity(bool parentActive);
  void SetSceneRecursive(Scene* s);
  std::unique_ptr<GameObject> Detach();
  static std::unique_ptr<GameObject> CloneTree(const GameObject& src);

  Transform transform_{this};
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // true once placed in a loaded scene under active parents
  uint8_t holder_marks_ = 0;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  ChildList children_;
  ComponentList components_;
  uint32_t components_version_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return game_object_ ? game_object_->GetComponent<T>() : nullptr;
}

// Schedules destruction at the end of the frame; handles go null then.
void Destroy(GameObject* obj);
void Destroy(Component* comp);
// Destroys at once; only for code that is not iterating the scene.
void DestroyImmediate(GameObject* obj);

}  // namespace eng
