#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace eng {

class Component;
class GameObject;
class Random;
class DeviceClock;
class SettingsStore;

// The parts of a frame, in the order they run.
enum class FramePhase {
  Input,        // platform events, posted main-thread work
  FixedStep,    // after each fixed step's FixedUpdate (trigger contacts)
  Update,       // after the components' Update
  Coroutines,   // after the suspended tasks were resumed
  LateUpdate,   // after LateUpdate
  EndOfFrame,   // after destroyed objects went and scene loads finished
  Tweens,
  Draw,
};

// Owns the whole running world: scenes and their objects, frame times, the
// suspended tasks, the shared generator, the device clock, stored settings
// and every service and manager. Context::Reset() replaces it by a fresh one,
// so each test starts from nothing.
class Context {
 public:
  static Context& Current();
  static bool Exists();
  // Tears down the current world (objects get OnDisable/OnDestroy) and
  // creates an empty one.
  static Context& Reset();
  static void Shutdown();

  Context();
  ~Context();
  Context(const Context&) = delete;

  Time& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return scenes_; }
  Random& random() { return *random_; }
  DeviceClock& clock() { return *clock_; }
  void SetClock(std::unique_ptr<DeviceClock> c);
  // Stored settings; null until the application (or a test) opens a store.
  SettingsStore* settings() { return settings_.get(); }
  void SetSettings(std::unique_ptr<SettingsStore> s);

  // Type-keyed services and managers, destroyed in reverse order of
  // creation when the context goes.
  template <class T>
  T* FindService() {
    // The answer is kept per type until the list changes (or another world
    // replaces this one): comparing type_infos compares their names with
    // this compiler, and managers are looked up many times a frame.
    struct Kept {
      uint64_t stamp = 0;
      T* found = nullptr;
    };
    thread_local Kept kept;
    if (kept.stamp == services_stamp_) return kept.found;
    T* found = nullptr;
    for (auto& s : services_)
      if (s.type == typeid(T)) {
        found = static_cast<T*>(s.ptr.get());
        break;
      }
    kept = {services_stamp_, found};
    return found;
  }
  template <class T>
  T& Service() {
    if (T* t = FindService<T>()) return *t;
    return SetService<T>(std::make_unique<T>());
  }
  template <class T>
  T& SetService(std::unique_ptr<T> svc) {
    RemoveService<T>();
    T* raw = svc.get();
    services_.push_back({typeid(T), std::shared_ptr<void>(svc.release(), [](void* p) { delete static_cast<T*>(p); })});
    ServicesChanged();
    return *raw;
  }
  template <class T>
  void RemoveService() {
    for (auto it = services_.begin(); it != services_.end(); ++it)
      if (it->type == typeid(T)) {
        auto keep = std::move(it->ptr);
        services_.erase(it);
        ServicesChanged();
        return;
      }
  }

  // Runs one frame. The unscaled frame time is the fixed frame step when one
  // is set, else the given measured time.
  void RunFrame(float measuredUnscaledDelta = 0.f);
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) RunFrame();
  }

  int AddFrameHook(FramePhase phase, std::function<void()> fn);
  void RemoveFrameHook(int id);

  // Thread-safe: runs fn on the main thread at the start of the next frame.
  void PostToMainThread(std::function<void()> fn);

  // Engine internals used by objects and components.
  void RegisterBehaviour(Component* c);
  void UnregisterBehaviour(Component* c);
  void QueueStart(Component* c);
  void ForgetComponent(Component* c);
  // Runs OnDisable / OnDestroy for the subtree and frees it now.
  void DestroyNow(GameObject* g);
  void DestroyNow(Component* c);
  void QueueDestroy(GameObject* g);
  void QueueDestroy(Component* c);
  size_t behaviourCount() const { return registered_count_; }
  // Whether the object goes with a subtree whose destroy is running now
  // (its OnDisable / OnDestroy pass): a destroy queued for it adds nothing.
  bool IsBeingDestroyed(const GameObject* g) const;

 private:
  struct ServiceEntry {
    std::type_index type;
    std::shared_ptr<void> ptr;
  };
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };

  void RunHooks(FramePhase phase);
  void RunStarts();
  // The components whose class overrides one phase (FixedUpdate, Update,
  // LateUpdate), in the order they registered: a phase calls only these, in
  // the order one list of every live component would have called them.
  struct PhaseList {
    std::vector<Component*> items;
    size_t free_slots = 0;
  };
  template <class Fn>
  void ForEachBehaviour(int phase, Fn&& fn);
  void CompactBehaviours(PhaseList& list, int phase);
  void FlushDestroyed();
  // OnDestroy (once, if it ever woke), then the component reads as absent.
  void EndComponent(Component* c);
  void DrainMainThread();
  void Teardown();
  // Self, then the children depth-first, in the order ForEachDescendant
  // visits them, asking the memory for the objects about to be reached.
  template <class Fn>
  static void WalkForDestroy(GameObject* o, Fn& fn);

  Time time_;
  Scheduler scheduler_;
  SceneManager scenes_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<DeviceClock> clock_;
  std::unique_ptr<SettingsStore> settings_;
  std::vector<ServiceEntry> services_;
  // A stamp no other state of any world's list had: FindService's kept
  // answers hold while it stands.
  void ServicesChanged() { services_stamp_ = ++last_services_stamp_; }
  static inline uint64_t last_services_stamp_ = 0;
  uint64_t services_stamp_ = ++last_services_stamp_;

  PhaseList phases_[3];
  size_t registered_count_ = 0;
  int iterating_ = 0;
  std::vector<Component*> pending_start_;
  std::vector<Ref<GameObject>> destroy_objects_;
  std::vector<Ref<Component>> destroy_components_;

  std::vector<Hook> hooks_;
  int next_hook_id_ = 1;

  std::mutex main_thread_mutex_;
  std::vector<std::function<void()>> main_thread_queue_;
  bool tearing_down_ = false;
  // The roots of the subtree destroys running now (nested by callbacks).
  std::vector<const GameObject*> destroying_;
};

}  // namespace eng
