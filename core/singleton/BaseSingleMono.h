#pragma once

#include <string>

#include "core/singleton/场景查找.h"
#include "core/singleton/类型名.h"
#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace M0 {

namespace detail {
// The one instance of a manager type, kept in the world so that a fresh
// world starts without managers.
template <class T>
struct 单例位置 {
  eng::Ref<T> instance;
  bool 初始化中 = false;
};

// The object under which missing managers are created: the first active
// CompNoDestory of the loaded scenes, else the persistent root "永不删除"
// (given a CompNoDestory when it has none).
eng::GameObject* 永不删除对象();
void 记录单例初始化(const std::string& 类型名);
}  // namespace detail

// Base of the managers that are scene components. T is the deriving class.
// Instance finds the manager in the loaded scenes, or creates it under
// "永不删除"; a second copy brought in later destroys its own object.
// Derived classes initialise in AwakeInit (calling the base body), not in
// Awake, which the base keeps for registration.
template <class T>
class BaseSingleMono : public eng::Component {
 public:
  static T* Instance() {
    if (!_instance()) 尝试提前加载();
    return _instance().Get();
  }

 protected:
  static eng::Ref<T>& _instance() { return Slot().instance; }

  virtual void F提前加载数据() {}
  // Registers this object's T as the instance.
  virtual void AwakeInit() { _instance() = gameObject()->template GetComponent<T>(); }
  virtual void Start_1() {}

  // Registration: the first copy becomes the instance, later copies go.
  void Awake() final {
    auto& slot = Slot();
    T* self = static_cast<T*>(this);
    if (!slot.instance) {
      detail::记录单例初始化(限定类型名<T>());
      RunAwakeInit(self);
    } else if (slot.instance.Get() != self) {
      // Switched off first, so the copy never starts before it goes.
      set_enabled(false);
      eng::Destroy(gameObject());
    }
  }

 private:
  static detail::单例位置<T>& Slot() { return eng::Context::Current().Service<detail::单例位置<T>>(); }

  static void RunAwakeInit(T* t) {
    auto& slot = Slot();
    bool outer = !slot.初始化中;
    slot.初始化中 = true;
    static_cast<BaseSingleMono<T>*>(t)->AwakeInit();
    if (outer) slot.初始化中 = false;
  }

  static void 尝试提前加载() {
    auto& slot = Slot();
    if (T* found = FindObjectOfType<T>()) {
      slot.instance = found;
      // Initialised on first access, even before the engine ran its Awake;
      // an access from inside its own AwakeInit only gets the reference.
      if (!slot.初始化中) RunAwakeInit(found);
      return;
    }
    eng::GameObject* keep = detail::永不删除对象();
    eng::GameObject* obj = eng::GameObject::Create(简单类型名<T>());
    T* made = obj->AddComponent<T>();
    obj->SetParent(keep, false);
    slot.instance = made;
  }

  int 执行顺序 = 0;
};

}  // namespace M0
