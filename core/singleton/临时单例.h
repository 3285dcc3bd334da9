#pragma once

#include "core/singleton/BaseSingleMono.h"

// A scene-scoped manager: its instance is forgotten when its object goes,
// and 临时Instance never searches or creates.
template <class T>
class 临时单例 : public M0::BaseSingleMono<T> {
 public:
  static T* 临时Instance() { return M0::BaseSingleMono<T>::_instance().Get(); }

 protected:
  void OnDestroy() override {
    auto& inst = M0::BaseSingleMono<T>::_instance();
    if (inst.Get() == static_cast<T*>(this)) inst.Reset();
  }
};
