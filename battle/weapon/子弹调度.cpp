/*
 * Keeps the live bullets in a list and runs them once a frame. Each bullet stores its own index
 * there, so joining appends and leaving blanks its slot, both without a search; 整理 closes the gaps
 * after the run. While a run is on, 运行中_ points at its list and lets 世界位置 reuse parent matrices.
 */
#include "battle/weapon/子弹调度.h"

#include <iterator>

#include "battle/weapon/子弹.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"

子弹调度& 子弹调度::当前() { return eng::Context::Current().Service<子弹调度>(); }

子弹调度* 子弹调度::查找() {
  if (!eng::Context::Exists()) return nullptr;
  return eng::Context::Current().FindService<子弹调度>();
}

void 子弹调度::加入(子弹* b) {
  if (!b || b->调度位置_ >= 0) return;
  b->调度位置_ = static_cast<int>(表_.size());
  表_.push_back(b);
}

void 子弹调度::退出(子弹* b) {
  if (!b || b->调度位置_ < 0) return;
  const auto i = static_cast<size_t>(b->调度位置_);
  if (i < 表_.size() && 表_[i] == b) {
    // The slot is blanked, not erased, so a bullet leaving mid-run shifts no index that the loop
    // in 每帧 has still to visit.
    表_[i] = nullptr;
    ++空位_;
  }
  b->调度位置_ = -1;
}

子弹调度* 子弹调度::运行中_ = nullptr;

void 子弹调度::每帧(float dt) {
  // A parent cached in an earlier run may be gone and its address reused, so each run starts with
  // no entry it could match by pointer.
  for (auto& c : 父缓存_) c.parent = nullptr;
  子弹调度* outer = 运行中_;
  运行中_ = this;
  const size_t n = 表_.size();
  // Each bullet, its object and its transform lie anywhere in memory: the
  // bullets a few places ahead are asked for early, their objects once the
  // bullet itself has arrived, so the loads overlap.
  constexpr size_t kFar = 8, kNear = 4;
  for (size_t i = 0; i < n; ++i) {
    if (i + kFar < n)
      if (const 子弹* ahead = 表_[i + kFar]) __builtin_prefetch(ahead);
    if (i + kNear < n)
      if (const 子弹* near = 表_[i + kNear])
        if (const eng::GameObject* g = near->gameObject()) {
          const char* t = reinterpret_cast<const char*>(&g->transform());
          __builtin_prefetch(t);
          __builtin_prefetch(t + 64);
        }
    if (子弹* b = 表_[i]) b->每帧(dt);
  }
  运行中_ = outer;
  整理();
}

eng::Vec2 子弹调度::世界位置(const eng::Transform& t) {
  const eng::GameObject* up = t.gameObject() ? t.gameObject()->parent() : nullptr;
  const eng::Transform* p = up ? &up->transform() : nullptr;
  子弹调度* s = 运行中_;
  if (!s || !p) return t.position();
  父矩阵* slot = nullptr;
  for (auto& c : s->父缓存_)
    if (c.parent == p || !c.parent) {
      slot = &c;
      break;
    }
  if (!slot) {
    // More parents than slots: they take turns.
    slot = &s->父缓存_[s->下一个_];
    s->下一个_ = (s->下一个_ + 1) % std::size(s->父缓存_);
    slot->parent = nullptr;
  }
  if (slot->parent != p || slot->stamp != p->changeStamp()) {
    slot->parent = p;
    slot->stamp = p->changeStamp();
    slot->m = p->WorldMatrix();
  }
  return slot->m.Apply(t.localPosition());
}

void 子弹调度::整理() {
  if (空位_ == 0) return;
  size_t w = 0;
  for (size_t i = 0; i < 表_.size(); ++i) {
    子弹* b = 表_[i];
    if (!b) continue;
    // With A, null, C the write index lags by one: C moves from 2 to 1, and its stored index must
    // follow or 退出 would not find it.
    b->调度位置_ = static_cast<int>(w);
    表_[w++] = b;
  }
  表_.resize(w);
  空位_ = 0;
}

std::vector<子弹*> 子弹调度::全部() const {
  std::vector<子弹*> out;
  out.reserve(数量());
  for (子弹* b : 表_)
    if (b) out.push_back(b);
  return out;
}
