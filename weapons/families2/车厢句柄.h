#pragma once

#include <string>

#include "battle/dragon/车厢.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A carriage held across frames and waits: the handle and the carriage's
// id when it was taken. Carriages are pooled, so a handle alone may point at
// a carriage that has since died and come back as another one; Get answers
// null for a carriage that is destroyed, parked in the pool or reused.
struct 车厢句柄 {
  车厢句柄() = default;
  explicit 车厢句柄(车厢* c) : ref(c), id(c ? c->唯一ID : std::string()) {}

  车厢* Get() const {
    车厢* c = ref.Get();
    if (!c || c->唯一ID != id || !c->gameObject() || !c->gameObject()->activeInHierarchy()) return nullptr;
    return c;
  }
  bool Is(const 车厢* c) const { return c && ref.Get() == c && c->唯一ID == id; }

  eng::Ref<车厢> ref;
  std::string id;
};
