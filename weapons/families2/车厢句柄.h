#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "battle/dragon/车厢.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A carriage held across frames and waits: the handle and the carriage's
// id when it was taken. Carriages are pooled, so a handle alone may point at
// a carriage that has since died and come back as another one; Get answers
// null for a carriage that is destroyed, parked in the pool or reused.
//
// Handles are taken on every hit of some families, so the id (a GUID of 36
// characters) is kept in place; a longer one goes to the heap.
struct 车厢句柄 {
  车厢句柄() = default;
  explicit 车厢句柄(车厢* c) : ref(c) {
    if (c) 记下(c->唯一ID);
  }
  车厢句柄(const 车厢句柄& o) : ref(o.ref) { 记下(o.id()); }
  车厢句柄& operator=(const 车厢句柄& o) {
    if (this != &o) {
      ref = o.ref;
      记下(o.id());
    }
    return *this;
  }

  车厢* Get() const {
    车厢* c = ref.Get();
    if (!c || c->唯一ID != id() || !c->gameObject() || !c->gameObject()->activeInHierarchy()) return nullptr;
    return c;
  }
  bool Is(const 车厢* c) const { return c && ref.Get() == c && c->唯一ID == id(); }
  // The carriage's id when it was taken.
  std::string_view id() const { return 长_ ? std::string_view(长_id_) : std::string_view(短_, 长度_); }

  eng::Ref<车厢> ref;

 private:
  static constexpr size_t k在位 = 40;
  void 记下(std::string_view s) {
    if (s.size() <= k在位) {
      if (!s.empty()) std::memcpy(短_, s.data(), s.size());
      长度_ = static_cast<unsigned char>(s.size());
      长_ = false;
      长_id_.clear();
    } else {
      长_id_.assign(s.data(), s.size());
      长_ = true;
    }
  }
  char 短_[k在位] = {};
  unsigned char 长度_ = 0;
  bool 长_ = false;
  std::string 长_id_;
};
