/*
 * Runs state machines over controller data: an animator keeps just the current state index, its
 * time in seconds and one float per parameter. AnimatorSystem steps the registered animators in
 * the Update phase; a step advances the time, walks the events passed on the way and then tests
 * the transitions, which may enter another state. Setters only write parameter values, which count
 * when transitions are next tested. Event handlers can destroy the animator, change its state or
 * swap its controller, so a step goes on only while its Ref to itself holds and the generation
 * counter raised by Enter and Rebind is unchanged.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Timeline.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/保留副本.h"

namespace eng {

ENG_REGISTER_COMPONENT(Animator)

// Live animators of the running context, advanced in the Update phase, after
// every component's Update, as animations run between Update and
// LateUpdate.
struct AnimatorSystem {
  AnimatorSystem() : context(&Context::Current()) {
    // The callback captures this, which is why copying is deleted and the destructor unhooks,
    // using the context kept here rather than whichever is current by then.
    hook = context->AddFrameHook(FramePhase::Update, [this] { Tick(); });
  }
  ~AnimatorSystem() {
    if (hook) context->RemoveFrameHook(hook);
  }
  AnimatorSystem(const AnimatorSystem&) = delete;

  void Add(Animator* a) {
    for (auto& r : list)
      if (r == a) return;
    list.emplace_back(a);
  }
  void Remove(Animator* a) {
    // Emptied rather than erased: a handler running inside Tick may disable an animator, and
    // erasing would shift the indexes that loop relies on. Tick compacts once it is done.
    for (auto& r : list)
      if (r == a) r.Reset();
    if (!ticking) Compact();
  }
  void Tick() {
    ticking = true;
    const Time& t = context->time();
    // The count is fixed up front, so an animator added by a handler waits for the next frame.
    // Indexing, unlike iterators, survives the reallocation such an Add can cause.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
      Animator* a = list[i].Get();
      if (!a || !a->isActiveAndEnabled()) continue;
      // AnimatePhysics gets the scaled delta, the same as Normal.
      a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? t.unscaledDeltaTime() : t.deltaTime());
    }
    ticking = false;
    Compact();
  }
  void Compact() {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Animator>& r) { return !r; }), list.end());
  }

  Context* context;
  int hook = 0;
  bool ticking = false;
  std::vector<Ref<Animator>> list;
};

namespace {

constexpr int kBoolMask = 1 << static_cast<int>(AnimatorParameterType::Bool);
constexpr int kTriggerMask = 1 << static_cast<int>(AnimatorParameterType::Trigger);
constexpr int kIntMask = 1 << static_cast<int>(AnimatorParameterType::Int);
constexpr int kFloatMask = 1 << static_cast<int>(AnimatorParameterType::Float);

}  // namespace

Animator::Animator(const Animator& o)
    : Component(o),
      speed(o.speed),
      updateMode(o.updateMode),
      keepAnimatorStateOnDisable(o.keepAnimatorStateOnDisable),
      controller_(o.controller_) {}

void Animator::set_runtimeAnimatorController(RuntimeAnimatorController c) {
  controller_ = std::move(c);
  Rebind();
}

void Animator::Awake() {
  Component::Awake();
  Rebind();
}

void Animator::OnEnable() {
  Component::OnEnable();
  // On the first enable was_disabled_ is still false, so a state or parameters set since Awake are
  // kept; only a disable followed by an enable rebinds.
  if (was_disabled_ && !keepAnimatorStateOnDisable) Rebind();
  was_disabled_ = false;
  Context::Current().Service<AnimatorSystem>().Add(this);
}

void Animator::OnDisable() {
  Component::OnDisable();
  was_disabled_ = true;
  if (auto* sys = Context::Current().FindService<AnimatorSystem>()) sys->Remove(this);
}

void Animator::OnDestroy() {
  Component::OnDestroy();
  methods_.clear();
}

void Animator::Rebind() {
  values_.clear();
  state_ = -1;
  // Raised even when there is no controller to enter, so that a Step calling this through a
  // handler stops its walk.
  ++generation_;
  if (!controller_) return;
  // values_ runs parallel to the controller's parameters; Param returns an index that is used in
  // both.
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  Enter(controller_->defaultState(), 0.f);
}

void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  // Negative, NaN and infinite times become 0. Values above 1 are kept: 1.5 in a 2 s state gives
  // time_ = 3 s, halfway through the second cycle if it loops.
  float nt = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.f) : 0.f;
  time_ = static_cast<double>(nt) * controller_->states()[state].duration;
  // Moments lying exactly at the entry time still count as ahead, so the next step includes them.
  fresh_ = true;
  ++generation_;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
  // Keys carry a prefix such as "state:" or "param:", so a state and a parameter of the same name
  // are each logged. The keys outlive Rebind, and Play and Param share "no-controller", so only
  // the first of them logs it.
  if (warned_.insert(key).second) Log::Warning(text);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  if (!controller_) {
    WarnOnce("no-controller", "动画机没有控制器, 不能播放: " + stateName);
    return;
  }
  int s = controller_->FindState(stateName);
  if (s < 0) {
    WarnOnce("state:" + stateName, "动画机没有这个状态: " + stateName + " (" + controller_->name() + ")");
    return;
  }
  Enter(s, normalizedTime);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  (void)layer;  // one layer
  Play(stateName, normalizedTime);
}

bool Animator::HasState(std::string_view stateName) const {
  return controller_ && controller_->FindState(stateName) >= 0;
}

// Turns a name into an index into values_, or -1 after a warning if the controller or parameter is
// missing or its type is not in typeMask. Callers then skip the write or return a zero value.
int Animator::Param(const std::string& name, int typeMask, const char* what) const {
  if (!controller_) {
    WarnOnce("no-controller", "动画机没有控制器, 参数无效: " + name);
    return -1;
  }
  int i = controller_->FindParameter(name);
  if (i < 0) {
    WarnOnce("param:" + name, "动画机参数不存在: " + name + " (" + controller_->name() + ")");
    return -1;
  }
  if (!(typeMask & (1 << static_cast<int>(controller_->parameters()[i].type)))) {
    WarnOnce("type:" + name, std::string("动画机参数类型不符: ") + name + " 不是 " + what);
    return -1;
  }
  return i;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (int i = Param(name, kBoolMask, "bool"); i >= 0) values_[i] = value ? 1.f : 0.f;
}

bool Animator::GetBool(const std::string& name) const {
  // A trigger can be read as a bool, showing whether it is still waiting to be used, but SetBool
  // does not accept one.
  int i = Param(name, kBoolMask | kTriggerMask, "bool");
  return i >= 0 && values_[i] != 0.f;
}

void Animator::SetTrigger(const std::string& name) {
  if (int i = Param(name, kTriggerMask, "trigger"); i >= 0) values_[i] = 1.f;
}

void Animator::ResetTrigger(const std::string& name) {
  if (int i = Param(name, kTriggerMask, "trigger"); i >= 0) values_[i] = 0.f;
}

void Animator::SetInteger(const std::string& name, int value) {
  if (int i = Param(name, kIntMask, "int"); i >= 0) values_[i] = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const {
  int i = Param(name, kIntMask, "int");
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (int i = Param(name, kFloatMask, "float"); i >= 0) values_[i] = std::isfinite(value) ? value : 0.f;
}

float Animator::GetFloat(const std::string& name) const {
  int i = Param(name, kFloatMask, "float");
  return i >= 0 ? values_[i] : 0.f;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

std::string Animator::GetCurrentStateName() const {
  return controller_ && state_ >= 0 ? controller_->states()[state_].name : std::string();
}

bool Animator::IsInState(std::string_view stateName) const {
  return controller_ && state_ >= 0 && controller_->states()[state_].name == stateName;
}

float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0.f;
  float d = controller_->states()[state_].duration;
  // A state without length reads 0 until its first step and 1 afterwards, which avoids dividing by
  // zero.
  return d > 0.f ? static_cast<float>(time_ / d) : (fresh_ ? 0.f : 1.f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  (void)layer;
  AnimatorStateInfo info;
  if (!controller_ || state_ < 0) return info;
  const AnimatorState& s = controller_->states()[state_];
  info.name = s.name;
  info.normalizedTime = normalizedTime();
  info.length = s.duration;
  info.loop = s.loop;
  info.speed = s.speed;
  return info;
}

int Animator::AddEventMethod(const std::string& method, EventMethod fn) {
  // 0 means nothing was registered; real ids start at 1.
  if (!fn) return 0;
  int id = next_method_++;
  methods_.push_back({id, method, std::make_shared<EventMethod>(std::move(fn))});
  return id;
}

void Animator::RemoveEventMethod(int id) {
  methods_.erase(std::remove_if(methods_.begin(), methods_.end(), [id](const Method& m) { return m.id == id; }),
                 methods_.end());
}

// Steps at once whatever updateMode or the enabled flag says, with events and transitions. A
// registered animator still gets its own step in the frame.
void Animator::Update(float deltaTime) { Step(deltaTime); }

void Animator::Step(float deltaTime) {
  // st and its events are references into this data, so it must survive a handler that swaps the
  // controller.
  auto ctrl = controller_.shared();  // kept while events run
  if (!ctrl || state_ < 0) return;
  const AnimatorState& st = ctrl->states()[state_];
  double d = static_cast<double>(deltaTime) * speed * st.speed;
  // Written as a negated test so that NaN also becomes 0; negative speeds hold the state still
  // instead of playing backwards. A zero step still tests transitions, so parameters work while
  // time is frozen.
  if (!(d > 0.0)) d = 0.0;
  const double from = time_;
  const double to = time_ + d;
  const bool inclusive = fresh_;
  fresh_ = false;
  // Stored before the events run: handlers read the advanced time, and a Play made by one is not
  // overwritten afterwards.
  time_ = to;
  const unsigned gen = generation_;
  Ref<Animator> self(this);
  bool finished = detail::WalkTimeline(
      from, to, inclusive, st.duration, st.loop, st.events.size(),
      [&](size_t i) { return static_cast<double>(st.events[i].time); },
      [&](size_t i) {
        FireEvent(st.events[i], st.name);
        // A handler may have destroyed the object or changed the state.
        return self && generation_ == gen;
      },
      [] { return true; });
  // The walk was cut short, so this may be destroyed or the state replaced; no member may be
  // touched from here on.
  if (!finished) return;
  EvaluateTransitions(from, to, inclusive);
}

void Animator::FireEvent(const AnimatorEvent& ev, const std::string& stateName) {
  Ref<Animator> self(this);
  bool handled = false;
  // Handlers may add or remove methods while this runs, so the loop uses a copy. The shared
  // pointers keep a callable alive even if it removes itself; methods added now wait for the next
  // event.
  auto methods = methods_;
  for (const Method& m : methods) {
    if (m.name != ev.method) continue;
    // A method removed by an earlier handler of this same event is no longer called.
    bool still = std::any_of(methods_.begin(), methods_.end(), [&](const Method& x) { return x.id == m.id; });
    if (!still) continue;
    handled = true;
    (*m.fn)(ev.param);
    if (!self) return;
  }
  if (GameObject* go = gameObject()) {
    // Walked through handles, as a receiver may destroy any of them.
    保留副本<Ref<Component>> copy;
    for (const auto& c : go->components()) copy.Add(c.get());
    const std::vector<Ref<Component>>& comps = copy.items();
    for (const auto& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      // The call stands left of the || so that a receiver is asked even when the event was already
      // handled.
      if (auto* rec = dynamic_cast<AnimationEventReceiver*>(c)) handled = rec->OnAnimationEvent(ev.method, ev.param) || handled;
      if (!self) return;
    }
  }
  if (!handled)
    WarnOnce("method:" + ev.method, "动画事件没有接收方法: " + ev.method + " (" + controller_.name() + "/" + stateName + ")");
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // All conditions must hold; a transition without conditions passes.
  for (const AnimatorCondition& c : t.conditions) {
    float v = c.parameter < static_cast<int>(values_.size()) ? values_[c.parameter] : 0.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v != 0.f; break;
      case AnimatorConditionMode::IfNot: ok = v == 0.f; break;
      case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
      case AnimatorConditionMode::Less: ok = v < c.threshold; break;
      case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
      case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

namespace {

// Whether the exit time was reached in this step: once for non-looping
// states and exit times of 1 or more (and from then on), once per cycle
// otherwise.
bool ExitReached(float exitTime, double nFrom, double nTo, bool inclusive, bool loop) {
  const double eps = detail::kTimelineEps;
  // A test against a threshold, so it stays true in later steps and a transition whose conditions
  // fail now can still be taken then.
  if (!loop || exitTime >= 1.f) return nTo + eps >= exitTime;
  // p is the latest moment at or before nTo with this phase. With exitTime 0.25, a step from 1.1
  // to 1.3 gives p = 1.25, which is past 1.1, so it was reached; the step from 1.3 to 1.6 gives
  // 1.25 again and is refused. Before the first occurrence p is negative: nTo = 0.1 gives -0.75.
  double p = std::floor(nTo + eps - exitTime) + exitTime;
  return p >= 0.0 && (p > nFrom + eps || (inclusive && p >= nFrom - eps));
}

}  // namespace

bool Animator::EvaluateTransitions(double from, double to, bool inclusive) {
  auto ctrl = controller_.shared();
  const AnimatorState& st = ctrl->states()[state_];
  // A state without length counts as going from 0 to 1 in its first step and as standing at 1
  // afterwards.
  double nFrom = st.duration > 0.f ? from / st.duration : (inclusive ? 0.0 : 1.0);
  double nTo = st.duration > 0.f ? to / st.duration : 1.0;
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : ctrl->transitions()) {
      // The first pass takes transitions from any state (from == -1), the second those of the
      // current state, so the former win whatever their place in the list. Within a pass the list
      // order decides.
      if (pass == 0 ? t.from != -1 : t.from != state_) continue;
      if (t.from == -1 && t.to == state_ && !t.canTransitionToSelf) continue;
      if (t.hasExitTime && !ExitReached(t.exitTime, nFrom, nTo, inclusive, st.loop)) continue;
      if (!ConditionsHold(t)) continue;
      // Only the transition taken uses up its triggers; one refused by its exit time or another
      // condition leaves them set for later steps.
      for (const AnimatorCondition& c : t.conditions)
        if (ctrl->parameters()[c.parameter].type == AnimatorParameterType::Trigger) values_[c.parameter] = 0.f;
      // The new state starts at 0; the part of the step beyond the exit time is not carried over.
      Enter(t.to, 0.f);
      return true;
    }
  }
  return false;
}

}  // namespace eng
