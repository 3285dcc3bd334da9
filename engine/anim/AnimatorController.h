#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AssetRef.h"
#include "engine/json/Json.h"

namespace eng {

// A call made by a state at a time of its clip: the named method on the
// animator's object, with an optional text parameter.
struct AnimatorEvent {
  float time = 0.f;  // seconds into the clip
  std::string method;
  std::string param;
};

struct AnimatorState {
  std::string name;
  float duration = 1.f;  // clip length in seconds
  bool loop = false;
  float speed = 1.f;
  std::vector<AnimatorEvent> events;  // by time
};

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.f;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into parameters()
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.f;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1 from any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1.f;  // normalized time of the source state
  bool canTransitionToSelf = false;  // for transitions from any state
};

// A state machine of clips read from data/animators/<name>.json:
//   {"defaultState": "idle",
//    "parameters": {"冰冻": "bool", "hit": "trigger", "hp": {"type": "int", "default": 3}},
//    "states": {"idle": {"duration": 1.0, "loop": true, "speed": 1,
//                        "events": [{"time": 0.5, "method": "Step", "param": "left"}]},
//               "freeze": {"duration": 0.5}},
//    "transitions": [{"from": "idle", "to": "freeze", "conditions": [{"param": "冰冻", "mode": "if"}]},
//                    {"from": "freeze", "to": "idle", "exitTime": 1.0},
//                    {"from": "any", "to": "hit", "conditions": [{"param": "hit"}]}]}
// Condition modes: "if" / "ifNot" (bools and triggers; "if" by default),
// "greater", "less", "equals", "notEqual" with "value" (numbers). A
// transition with "exitTime" waits for that normalized time of its source
// state; one without needs at least one condition. Without "defaultState"
// the first state is the default.
class AnimatorController {
 public:
  // Loaded once per context; null (logged once) when missing or invalid.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
  static std::shared_ptr<AnimatorController> FromJson(const Json& desc, std::string name, std::string& error);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  int defaultState() const { return default_state_; }
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorTransition> transitions_;
  int default_state_ = 0;
};

// The controller an Animator uses; a name in templates.
using RuntimeAnimatorController = AssetRef<AnimatorController>;

}  // namespace eng
