/*
 * Turns a JSON description into an immutable AnimatorController and keeps one result per name in
 * the current context. Load reads and parses the text, hands it to FromJson and caches what comes
 * back. FromJson works in a fixed order, parameters, states, default state, then transitions,
 * because the later parts name earlier ones and store them as indices into the finished vectors.
 * The first rule broken stops the build with a message that says where it happened.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"

namespace eng {

namespace {

// Controllers by name for one context. A null value is a remembered failure, not an empty slot.
struct AnimatorControllerCache {
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byName;
};

// The type test comes first, so the conversion to double is only tried on numbers.
bool Finite(const Json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// Matches the exact, case-sensitive spelling. On false, out keeps the value it had.
bool ParseType(const std::string& s, AnimatorParameterType& out) {
  if (s == "bool") out = AnimatorParameterType::Bool;
  else if (s == "trigger") out = AnimatorParameterType::Trigger;
  else if (s == "int") out = AnimatorParameterType::Int;
  else if (s == "float") out = AnimatorParameterType::Float;
  else return false;
  return true;
}

// Writes out only for a known word, so a default placed there beforehand survives an unknown one.
bool ParseMode(const std::string& s, AnimatorConditionMode& out) {
  if (s == "if") out = AnimatorConditionMode::If;
  else if (s == "ifNot") out = AnimatorConditionMode::IfNot;
  else if (s == "greater") out = AnimatorConditionMode::Greater;
  else if (s == "less") out = AnimatorConditionMode::Less;
  else if (s == "equals") out = AnimatorConditionMode::Equals;
  else if (s == "notEqual") out = AnimatorConditionMode::NotEqual;
  else return false;
  return true;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  auto& cache = Context::Current().Service<AnimatorControllerCache>();
  // The entry found may hold null. It is returned as it is, without reading the file or logging
  // again.
  if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
  std::shared_ptr<const AnimatorController> ctrl;
  if (name.empty()) {
    Log::Error("动画控制器名为空");
  } else if (auto text = Resources::LoadText("animators/" + name + ".json"); !text) {
    Log::Error("找不到动画控制器: " + name);
  } else {
    std::string error;
    auto json = ParseJson(*text, &error);
    // The same error string goes to the parser and to FromJson, so the single log line below
    // serves both kinds of failure.
    if (json) ctrl = FromJson(*json, name, error);
    if (!ctrl) Log::Error("动画控制器无效: " + name + ": " + error);
  }
  // Stored even when ctrl is null. Without this, a bad name would be loaded and logged again on
  // every request.
  cache.byName.emplace(name, ctrl);
  return ctrl;
}

// Each failing return uses the comma operator: it assigns error, then returns null. The half-built
// controller is released with its shared pointer, so callers get a complete one or none.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& desc, std::string name, std::string& error) {
  if (!desc.is_object()) return error = "expected an object", nullptr;
  auto c = std::make_shared<AnimatorController>();
  c->name_ = std::move(name);

  if (auto ps = desc.find("parameters"); ps != desc.end()) {
    if (!ps->is_object()) return error = "parameters: expected an object", nullptr;
    for (auto it = ps->begin(); it != ps->end(); ++it) {
      const std::string where = "parameters." + it.key();
      AnimatorParameter p;
      p.name = it.key();
      const Json& v = it.value();
      std::string type;
      // The short form, a bare type name, leaves the default at 0.
      if (v.is_string()) {
        type = v.get<std::string>();
      } else if (v.is_object() && v.contains("type") && v["type"].is_string()) {
        type = v["type"].get<std::string>();
        if (auto d = v.find("default"); d != v.end()) {
          // A boolean is accepted for any type: an int with default true starts at 1. The lines
          // after ParseType then fit the value to the type.
          if (d->is_boolean()) p.defaultValue = d->get<bool>() ? 1.f : 0.f;
          else if (Finite(*d)) p.defaultValue = d->get<float>();
          else return error = where + ".default: expected a number or a boolean", nullptr;
        }
      } else {
        return error = where + ": expected a type name or {\"type\", \"default\"}", nullptr;
      }
      if (!ParseType(type, p.type)) return error = where + ": unknown type \"" + type + "\"", nullptr;
      // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
      if (p.type == AnimatorParameterType::Int) p.defaultValue = std::round(p.defaultValue);
      // Anything but zero counts as set, so a bool with default 7 is stored as 1.
      if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger)
        p.defaultValue = p.defaultValue != 0.f ? 1.f : 0.f;
      c->parameters_.push_back(std::move(p));
    }
  }

  auto ss = desc.find("states");
  // At least one state is required, which keeps the initial default index 0 valid when no
  // defaultState is given.
  if (ss == desc.end() || !ss->is_object() || ss->empty()) return error = "states: expected a non-empty object", nullptr;
  for (auto it = ss->begin(); it != ss->end(); ++it) {
    const std::string where = "states." + it.key();
    const Json& v = it.value();
    if (!v.is_object()) return error = where + ": expected an object", nullptr;
    AnimatorState s;
    s.name = it.key();
    // Read before the events, which are checked against it. A state without a duration keeps 1
    // second, and 0 is allowed.
    if (auto d = v.find("duration"); d != v.end()) {
      if (!Finite(*d) || d->get<double>() < 0) return error = where + ".duration: expected a number >= 0", nullptr;
      s.duration = d->get<float>();
    }
    if (auto l = v.find("loop"); l != v.end()) {
      if (!l->is_boolean()) return error = where + ".loop: expected a boolean", nullptr;
      s.loop = l->get<bool>();
    }
    if (auto sp = v.find("speed"); sp != v.end()) {
      if (!Finite(*sp) || sp->get<double>() < 0) return error = where + ".speed: expected a number >= 0", nullptr;
      s.speed = sp->get<float>();
    }
    if (auto evs = v.find("events"); evs != v.end()) {
      if (!evs->is_array()) return error = where + ".events: expected an array", nullptr;
      for (size_t i = 0; i < evs->size(); ++i) {
        const Json& e = (*evs)[i];
        const std::string ew = where + ".events[" + std::to_string(i) + "]";
        if (!e.is_object()) return error = ew + ": expected an object", nullptr;
        AnimatorEvent ev;
        auto t = e.find("time");
        auto m = e.find("method");
        if (t == e.end() || !Finite(*t)) return error = ew + ".time: expected a number", nullptr;
        if (m == e.end() || !m->is_string() || m->get_ref<const std::string&>().empty())
          return error = ew + ".method: expected a method name", nullptr;
        ev.time = t->get<float>();
        // Both ends are allowed: with duration 0.5, an event at 0.5 passes and one at 0.6 is
        // refused. Both sides are floats here, so equal numbers in the JSON compare equal.
        if (ev.time < 0.f || ev.time > s.duration) return error = ew + ".time: outside the clip", nullptr;
        ev.method = m->get<std::string>();
        // A string is kept as written and any other value becomes its JSON text. Null or a missing
        // key leaves the parameter empty.
        if (auto p = e.find("param"); p != e.end() && !p->is_null())
          ev.param = p->is_string() ? p->get<std::string>() : DumpJson(*p);
        s.events.push_back(std::move(ev));
      }
      // Stable, so events at the same time keep their order from the file.
      std::stable_sort(s.events.begin(), s.events.end(),
                       [](const AnimatorEvent& a, const AnimatorEvent& b) { return a.time < b.time; });
    }
    // Must come before the push, or the state would find itself.
    if (c->FindState(s.name) >= 0) return error = where + ": duplicate state", nullptr;
    c->states_.push_back(std::move(s));
  }

  if (auto d = desc.find("defaultState"); d != desc.end()) {
    if (!d->is_string()) return error = "defaultState: expected a state name", nullptr;
    c->default_state_ = c->FindState(d->get_ref<const std::string&>());
    if (c->default_state_ < 0) return error = "defaultState: no state \"" + d->get<std::string>() + "\"", nullptr;
  }

  if (auto ts = desc.find("transitions"); ts != desc.end()) {
    if (!ts->is_array()) return error = "transitions: expected an array", nullptr;
    for (size_t i = 0; i < ts->size(); ++i) {
      const Json& v = (*ts)[i];
      const std::string where = "transitions[" + std::to_string(i) + "]";
      if (!v.is_object()) return error = where + ": expected an object", nullptr;
      AnimatorTransition tr;
      auto from = v.find("from");
      auto to = v.find("to");
      if (from == v.end() || !from->is_string()) return error = where + ".from: expected a state name or \"any\"", nullptr;
      if (to == v.end() || !to->is_string()) return error = where + ".to: expected a state name", nullptr;
      const std::string& fromName = from->get_ref<const std::string&>();
      // Tested before the lookup, so a state called "any" can be a target but not a source by
      // name.
      if (fromName == "any" || fromName == "*") {
        // FindState also answers -1 for a miss. The branch below has to fail on it, otherwise a
        // misspelt source would turn into a transition from any state.
        tr.from = -1;
      } else if ((tr.from = c->FindState(fromName)) < 0) {
        return error = where + ".from: no state \"" + fromName + "\"", nullptr;
      }
      if ((tr.to = c->FindState(to->get_ref<const std::string&>())) < 0)
        return error = where + ".to: no state \"" + to->get<std::string>() + "\"", nullptr;
      // The key's presence sets the flag, so an exitTime of 0 still counts as one. Values above 1
      // are accepted too.
      if (auto e = v.find("exitTime"); e != v.end()) {
        if (!Finite(*e) || e->get<double>() < 0) return error = where + ".exitTime: expected a number >= 0", nullptr;
        tr.hasExitTime = true;
        tr.exitTime = e->get<float>();
      }
      if (auto self = v.find("canTransitionToSelf"); self != v.end()) {
        if (!self->is_boolean()) return error = where + ".canTransitionToSelf: expected a boolean", nullptr;
        tr.canTransitionToSelf = self->get<bool>();
      }
      if (auto cs = v.find("conditions"); cs != v.end()) {
        if (!cs->is_array()) return error = where + ".conditions: expected an array", nullptr;
        for (size_t k = 0; k < cs->size(); ++k) {
          const Json& cj = (*cs)[k];
          const std::string cw = where + ".conditions[" + std::to_string(k) + "]";
          if (!cj.is_object() || !cj.contains("param") || !cj["param"].is_string())
            return error = cw + ": expected {\"param\", \"mode\", \"value\"}", nullptr;
          AnimatorCondition cond;
          cond.parameter = c->FindParameter(cj["param"].get_ref<const std::string&>());
          if (cond.parameter < 0) return error = cw + ".param: no parameter \"" + cj["param"].get<std::string>() + "\"", nullptr;
          auto type = c->parameters_[cond.parameter].type;
          bool numeric = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
          // Default for a condition without a mode: numbers test greater, bools and triggers test
          // if.
          cond.mode = numeric ? AnimatorConditionMode::Greater : AnimatorConditionMode::If;
          if (auto m = cj.find("mode"); m != cj.end()) {
            if (!m->is_string() || !ParseMode(m->get<std::string>(), cond.mode))
              return error = cw + ".mode: expected if, ifNot, greater, less, equals or notEqual", nullptr;
          }
          bool boolMode = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
          // Refuses both mismatches: "less" on a bool gives false == false and "if" on an int
          // gives true == true. An "if" on a trigger gives true == false and passes.
          if (boolMode == numeric) return error = cw + ".mode: does not fit the parameter's type", nullptr;
          if (type == AnimatorParameterType::Trigger && cond.mode == AnimatorConditionMode::IfNot)
            return error = cw + ".mode: a trigger can only be tested with if", nullptr;
          // Only numbers need a value. For bools and triggers the key is not read and the
          // threshold stays 0.
          if (numeric) {
            auto val = cj.find("value");
            if (val == cj.end() || !Finite(*val)) return error = cw + ".value: expected a number", nullptr;
            cond.threshold = val->get<float>();
          }
          tr.conditions.push_back(cond);
        }
      }
      // An empty conditions array counts as no condition.
      if (!tr.hasExitTime && tr.conditions.empty())
        return error = where + ": needs an exitTime or at least one condition", nullptr;
      c->transitions_.push_back(std::move(tr));
    }
  }
  return c;
}

// Linear search returning the position in states(), or -1. Test for -1 before storing it as a
// transition's source, where it means any state.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace eng
