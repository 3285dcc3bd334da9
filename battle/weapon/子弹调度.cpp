#include "battle/weapon/子弹调度.h"

#include "battle/weapon/子弹.h"
#include "engine/core/Context.h"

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
    表_[i] = nullptr;
    ++空位_;
  }
  b->调度位置_ = -1;
}

void 子弹调度::每帧(float dt) {
  const size_t n = 表_.size();
  for (size_t i = 0; i < n; ++i)
    if (子弹* b = 表_[i]) b->每帧(dt);
  整理();
}

void 子弹调度::整理() {
  if (空位_ == 0) return;
  size_t w = 0;
  for (size_t i = 0; i < 表_.size(); ++i) {
    子弹* b = 表_[i];
    if (!b) continue;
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
