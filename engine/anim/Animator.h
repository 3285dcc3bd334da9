#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

// Which frame time an animator follows.
enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
  std::string name;
  // Cycles played: 0 at the start, 1 at the end of the first cycle; grows
  // on for looping and for finished non-looping states.
  float normalizedTime = 0.f;
  float length = 0.f;
  bool loop = false;
  float speed = 1.f;
  bool IsName(std::string_view n) const { return name == n; }
};

// Implemented by components that take animation events: the animator calls
// it on every component of its object for each event; return true when the
// method was handled.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const std::string& method, const std::string& param) = 0;
};

// Plays the states of a controller (see AnimatorController): one state at a
// time, advanced after the components' Update each frame (scaled time, or
// unscaled with UnscaledTime), with its events calling methods on the same
// object, then at most one transition per frame. Templates set the fields:
//   {"type": "Animator", "fields": {"controller": "转场", "speed": 1,
//    "updateMode": 2, "keepAnimatorStateOnDisable": false}}
// Re-enabling starts again from the default state with default parameters
// unless keepAnimatorStateOnDisable. Unknown states, parameters and event
// methods are logged once each.
class Animator : public Component {
  ENG_COMPONENT(Animator)

 public:
  using EventMethod = std::function<void(const std::string& param)>;

  Animator() = default;
  // Copies the settings, never the playing state or registered methods.
  Animator(const Animator& o);

  const RuntimeAnimatorController& runtimeAnimatorController() const { return controller_; }
  // Replaces the controller and starts again from its default state.
  void set_runtimeAnimatorController(RuntimeAnimatorController c);

  float speed = 1.f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  bool keepAnimatorStateOnDisable = false;

  // Enters the state at once, at the normalized time (0 = its start).
  void Play(const std::string& stateName, float normalizedTime = 0.f);
  void Play(const std::string& stateName, int layer, float normalizedTime);
  bool HasState(std::string_view stateName) const;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Set until a transition uses it (or ResetTrigger).
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  bool HasParameter(std::string_view name) const;

  // "" without a controller.
  std::string GetCurrentStateName() const;
  bool IsInState(std::string_view stateName) const;
  float normalizedTime() const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  // Back to the default state and default parameter values.
  void Rebind();
  // Advances by deltaTime × speed, as a frame does.
  void Update(float deltaTime);

  // A named method for events, besides AnimationEventReceiver components.
  int AddEventMethod(const std::string& method, EventMethod fn);
  void RemoveEventMethod(int id);

 protected:
  using Component::Update;  // the frame's own update is the animator system's
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class V>
  friend void EngVisitFields(Animator& o, V&& v);
  friend struct AnimatorSystem;

  struct Method {
    int id;
    std::string name;
    std::shared_ptr<EventMethod> fn;
  };

  void Step(float deltaTime);
  void Enter(int state, float normalizedTime);
  void FireEvent(const AnimatorEvent& ev, const std::string& stateName);
  bool EvaluateTransitions(double from, double to, bool inclusive);
  bool ConditionsHold(const AnimatorTransition& t) const;
  int Param(const std::string& name, int typeMask, const char* what) const;
  void WarnOnce(const std::string& key, const std::string& text) const;

  RuntimeAnimatorController controller_;
  std::vector<float> values_;
  int state_ = -1;
  double time_ = 0.0;  // seconds into the current state
  bool fresh_ = true;  // moments at the state's start time not yet passed
  unsigned generation_ = 0;
  bool was_disabled_ = false;
  std::vector<Method> methods_;
  int next_method_ = 1;
  mutable std::set<std::string> warned_;
};

template <class V>
void EngVisitFields(Animator& o, V&& v) {
  v("controller", o.controller_);
  v("speed", o.speed);
  v("updateMode", o.updateMode);
  v("keepAnimatorStateOnDisable", o.keepAnimatorStateOnDisable);
}

}  // namespace eng
