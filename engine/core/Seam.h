#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Context.h"

namespace eng {

// A seam lets a lower layer call a higher one that it cannot include.
//
// The lower layer declares the interface `I` in its `neighbours/` folder: a
// concrete class whose virtual functions' own bodies are the documented safe
// answers given while nothing is installed (never a pretended success). It
// calls through `Seam<I>::Get()`.
//
// The higher layer installs its implementation when it starts:
//
//   struct 关卡名字应答 : 关卡名字查询 { std::optional<std::string> 按关卡序号(int) override; };
//   eng::Seam<关卡名字查询>::Registration reg = eng::Seam<关卡名字查询>::Install(std::make_unique<关卡名字应答>());
//
// The registration uninstalls it when destroyed, so nobody has to remember to
// clear a slot. Installations stack: the newest answers, and dropping it
// brings back the one before. The slot belongs to the current world, so a
// Context::Reset() empties every seam; a registration that outlives its world
// does nothing when it goes.
template <class I>
class Seam {
  struct State {
    I fallback{};
    std::vector<std::pair<unsigned long, I*>> stack;
    unsigned long next = 1;
  };
  // The per-world service that holds the state.
  struct Slot {
    std::shared_ptr<State> state = std::make_shared<State>();
  };
  static State& Current() { return *Context::Current().Service<Slot>().state; }

 public:
  // The newest installed implementation, else the safe default.
  static I& Get() {
    State& s = Current();
    return s.stack.empty() ? s.fallback : *s.stack.back().second;
  }
  static bool Installed() { return !Current().stack.empty(); }

  class [[nodiscard]] Registration {
   public:
    Registration() = default;
    Registration(Registration&& o) noexcept
        : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)), owned_(std::move(o.owned_)) {}
    Registration& operator=(Registration&& o) noexcept {
      if (this != &o) {
        Reset();
        state_ = std::move(o.state_);
        id_ = std::exchange(o.id_, 0);
        owned_ = std::move(o.owned_);
      }
      return *this;
    }
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration() { Reset(); }

    // Uninstalls now (also done by the destructor).
    void Reset() {
      if (auto s = state_.lock(); s && id_ != 0) {
        auto& st = s->stack;
        st.erase(std::remove_if(st.begin(), st.end(), [this](const auto& e) { return e.first == id_; }), st.end());
      }
      state_.reset();
      id_ = 0;
      owned_.reset();
    }
    bool active() const { return id_ != 0 && !state_.expired(); }

   private:
    friend class Seam;
    std::weak_ptr<State> state_;
    unsigned long id_ = 0;
    std::unique_ptr<I> owned_;
  };

  // A registration kept by an object that gets copied (a component cloned
  // from its template, whose copy constructor copies every member): a copy
  // starts with none, so only the object that installed answers, and the
  // copy installs itself when it starts.
  class Held : public Registration {
   public:
    Held() = default;
    Held(Registration&& r) noexcept : Registration(std::move(r)) {}
    Held(const Held&) noexcept : Registration() {}
    Held(Held&&) noexcept = default;
    Held& operator=(const Held&) noexcept { return *this; }
    Held& operator=(Held&&) noexcept = default;
    Held& operator=(Registration&& r) noexcept {
      Registration::operator=(std::move(r));
      return *this;
    }
  };

  // Installs an implementation the caller keeps alive for as long as the
  // registration lives (typically `*this` of a manager holding the
  // registration as a member).
  static Registration Install(I& impl) {
    auto& slot = Context::Current().Service<Slot>();
    Registration r;
    r.state_ = slot.state;
    r.id_ = slot.state->next++;
    slot.state->stack.emplace_back(r.id_, &impl);
    return r;
  }
  // Installs an implementation the registration owns.
  static Registration Install(std::unique_ptr<I> impl) {
    I& ref = *impl;
    Registration r = Install(ref);
    r.owned_ = std::move(impl);
    return r;
  }
};

}  // namespace eng
