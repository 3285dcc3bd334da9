#include "battle/buff/Buff容器.h"

#include <algorithm>

void Buff容器::加入(指针 b) {
  if (!b) return;
  long n = -static_cast<long>(b->可叠加次数);
  for (const auto& e : 项_)
    if (e.b && e.b->激活 && e.b->buff名 == b->buff名) ++n;
  if (n > 0) {
    // Oldest first; the walk holds its own reference, since recycling may
    // take the entry out.
    for (size_t k = 0; k < 项_.size() && n > 0; ++k) {
      指针 e = 项_[k].b;
      if (!e || !e->激活 || e->buff名 != b->buff名) continue;
      e->回收buff(false);
      --n;
    }
    清除无效buff();
  }
  ITimeBuff* t = dynamic_cast<ITimeBuff*>(b.get());
  const 影响类型 kind = b->Type;
  项_.push_back({std::move(b), t, kind});
}

std::vector<Buff容器::指针> Buff容器::检查Buff(const std::string& key) const {
  std::vector<指针> out;
  for (const auto& e : 项_)
    if (e.b && e.b->激活 && e.b->buff名 == key) out.push_back(e.b);
  return out;
}

bool Buff容器::有Buff(std::string_view key) const {
  for (const auto& e : 项_)
    if (e.b && e.b->激活 && e.b->buff名 == key) return true;
  return false;
}

std::vector<Buff容器::指针> Buff容器::Get类型Buff(影响类型 type) const {
  std::vector<指针> out;
  for (const auto& e : 项_)
    if (e.类型 == type && e.b && e.b->激活) out.push_back(e.b);
  return out;
}

bool Buff容器::有(const std::string& key) const {
  for (const auto& e : 项_)
    if (e.b && e.b->激活 && e.b->buff名 == key) return true;
  return false;
}

size_t Buff容器::激活数量() const {
  size_t n = 0;
  for (const auto& e : 项_) n += e.b && e.b->激活;
  return n;
}

void Buff容器::去掉(size_t k) {
  if (遍历_ > 0) {
    // A walk may be running this very effect: it is released when the walk ends.
    待释放_.push_back(std::move(项_[k].b));
    项_[k].计时 = nullptr;
    有洞_ = true;
  } else {
    项_.erase(项_.begin() + static_cast<std::ptrdiff_t>(k));
  }
}

void Buff容器::移到最后(size_t k) {
  项 moved = std::move(项_[k]);
  if (遍历_ > 0) {
    项_[k] = {};
    有洞_ = true;
  } else {
    项_.erase(项_.begin() + static_cast<std::ptrdiff_t>(k));
  }
  项_.push_back(std::move(moved));
}

void Buff容器::清除一个Buff(const BaseBuff* b) {
  for (size_t k = 0; k < 项_.size(); ++k)
    if (项_[k].b.get() == b) {
      去掉(k);
      return;
    }
}

void Buff容器::清除无效buff() {
  for (size_t k = 项_.size(); k-- > 0;)
    if (项_[k].b && !项_[k].b->激活) 去掉(k);
}

void Buff容器::清除所有buff() {
  // Each effect is recycled once even when recycling one reaches back into
  // this list: the entries are taken out of it first.
  std::vector<项> all;
  all.swap(项_);
  if (遍历_ > 0) {
    项_.resize(all.size());
    有洞_ = true;
  }
  for (auto& e : all)
    if (e.b) e.b->回收buff(false);
  if (遍历_ > 0)
    for (auto& e : all)
      if (e.b) 待释放_.push_back(std::move(e.b));
  // The list keeps its room for the carriage's next life in the pool,
  // unless recycling added effects meanwhile.
  all.clear();
  if (项_.empty()) 项_.swap(all);
}

void Buff容器::结束遍历() {
  if (--遍历_ > 0 || !有洞_) return;
  有洞_ = false;
  std::erase_if(项_, [](const 项& e) { return !e.b; });
  待释放_.clear();
}

namespace {
// How far ahead a tick asks for the effects it reads.
constexpr size_t k预取距离 = 8;

// The lines a tick reads first: the effect's flag and its timed part.
inline void 预取(const BaseBuff* b, const ITimeBuff* t) {
  if (b) __builtin_prefetch(b);
  if (t) __builtin_prefetch(t);
}
}  // namespace

void Buff容器::预取效果() const {
  for (size_t k = 0; k < 项_.size() && k < k预取距离; ++k) 预取(项_[k].b.get(), 项_[k].计时);
}

void Buff容器::每帧执行(bool 含新加入) {
  if (项_.empty()) return;
  开始遍历();
  const size_t n = 项_.size();
  // The effects lie scattered over the heap: each is asked for a few entries
  // before the tick reaches it.
  预取效果();
  for (size_t k = 0; k < (含新加入 ? 项_.size() : n); ++k) {
    if (k + k预取距离 < 项_.size()) 预取(项_[k + k预取距离].b.get(), 项_[k + k预取距离].计时);
    ITimeBuff* t = 项_[k].计时;
    if (t && 项_[k].b->激活) t->每帧执行();
  }
  结束遍历();
}

void Buff容器::丢弃() {
  for (auto& e : 项_)
    if (e.b) {
      e.b->激活 = false;
      e.b->车 = nullptr;
      e.b->主角 = nullptr;
      e.b->龙 = nullptr;
    }
  项_.clear();
  待释放_.clear();
  有洞_ = false;
}
