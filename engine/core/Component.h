#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;
class Transform;

// Base of every behaviour attached to a scene object. The engine calls, in
// this order: Awake once when the component first becomes live (inside
// AddComponent or Instantiate when the object is active), OnEnable on every
// activation, Start once before the first update, then Update / LateUpdate /
// FixedUpdate each frame, OnDisable on deactivation and OnDestroy when the
// object or component is destroyed at the end of the frame.
class Component : public Object {
 public:
  Component() = default;
  // Copies configured fields only; the copy has its own life cycle.
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  ~Component() override;

  GameObject* gameObject() const { return game_object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool isActiveAndEnabled() const;

  // Type name as registered for templates; empty for unregistered types.
  virtual const char* TypeName() const { return ""; }
  // Copy for cloning a live object; null when the type cannot be copied.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // Marks its object takes for good once it carries a component of this
  // kind (kHoldsCanvas...), so a sweep over many objects can tell the
  // kind is absent without reading their components.
  static constexpr uint8_t kHoldsCanvas = 1;
  virtual uint8_t HolderMarks() const { return 0; }

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Context;

  // Called when the owner becomes active in the hierarchy or the component is enabled.
  void Activate();
  void Deactivate();
  // Which of FixedUpdate / Update / LateUpdate (bits 0, 1, 2) this object's
  // class overrides; worked out once, on first registration.
  uint8_t PhaseMask();

  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;        // OnEnable has run and OnDisable not yet
  bool destroyed_ = false;   // OnDestroy has run
  bool registered_ = false;  // in the context's phase lists
  uint8_t phase_mask_ = 0xFF;  // 0xFF until worked out
  int phase_slot_[3] = {-1, -1, -1};  // index in each phase list, -1 outside
  bool in_start_queue_ = false;
  int start_slot_ = -1;
};

}  // namespace eng

// Declares the type name and the copy used by templates and Instantiate.
#define ENG_COMPONENT(Type)                                                   \
 public:                                                                      \
  const char* TypeName() const override { return #Type; }                     \
  std::unique_ptr<::eng::Component> Clone() const override {                  \
    return std::make_unique<Type>(*this);                                     \
  }
