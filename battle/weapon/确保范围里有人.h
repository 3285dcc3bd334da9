#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "core/common/Common.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

// A trigger area that collects the objects of class T standing in it, on
// request: 后方多少人 counts them over one frame of stay contacts,
// 如果真有人这样处理 hands each to 处理检查到的人 after 0.1 s of game time.
// 处理检查到的人 also hears every contact that begins.
template <class T>
class 确保范围里有人 : public eng::Component, public eng::TriggerHandler2D {
  ENG_COMPONENT(确保范围里有人)

 public:
  std::vector<T*> 后方的人;
  std::function<void(T*)> 处理检查到的人;
  std::function<bool(T*)> 确认有人;
  bool 开始检查 = false;
  bool 有人 = false;
  bool 检查中 = false;

  void OnTriggerEnter2D(eng::Collider2D* other) override {
    T* t = 组件(other);
    if (处理检查到的人) 处理检查到的人(t);
  }
  void OnTriggerStay2D(eng::Collider2D* other) override {
    T* t = 组件(other);
    有人 = 确认有人 ? 确认有人(t) : true;
    if (开始检查 && 有人 && std::find(后方的人.begin(), 后方的人.end(), t) == 后方的人.end()) 后方的人.push_back(t);
  }
  void OnTriggerExit2D(eng::Collider2D*) override {}

  // The objects in the area over the next frame's contacts.
  eng::Task<int> 后方多少人() { return 数人(eng::Ref<确保范围里有人>(this)); }
  // Collects for 0.1 s, hands over each found object, then calls call (also
  // when nobody was there); a second request while one runs is ignored.
  void 如果真有人这样处理(std::function<void()> call) {
    if (检查中) return;
    有人 = false;
    检查中 = true;
    后方的人.clear();
    开始检查 = true;
    处理(eng::Ref<确保范围里有人>(this), std::move(call)).Forget();
  }

 private:
  static T* 组件(eng::Collider2D* other) {
    return other && other->gameObject() ? other->gameObject()->template GetComponent<T>() : nullptr;
  }
  static eng::Task<int> 数人(eng::Ref<确保范围里有人> self) {
    if (!self) co_return 0;
    self->后方的人.clear();
    self->开始检查 = true;
    co_await eng::NextFrame();
    if (!self) co_return 0;
    const int n = static_cast<int>(self->后方的人.size());
    self->开始检查 = false;
    self->后方的人.clear();
    co_return n;
  }
  static eng::Task<> 处理(eng::Ref<确保范围里有人> self, std::function<void()> call) {
    co_await Common::异步等待(0.1f);
    if (!self) co_return;
    if (self->处理检查到的人) {
      std::vector<T*> found = self->后方的人;
      for (T* t : found) self->处理检查到的人(t);
    }
    if (!self) co_return;
    self->开始检查 = false;
    self->后方的人.clear();
    self->有人 = false;
    self->检查中 = false;
    if (call) call();
  }
};
