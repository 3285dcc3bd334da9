#include "battle/dragon/列车块界.h"

#include <algorithm>

#include "battle/dragon/小怪列车.h"
#include "engine/core/GameObject.h"

void 列车块界::开始(size_t count, int64_t frame) {
  // The list keeps its capacity: a frame's pass allocates nothing once warm.
  块_.clear();
  节_.clear();
  count_ = count;
  seen_ = 0;
  frame_ = frame;
}

void 列车块界::记(size_t i, const 小怪列车& s, bool placed) {
  const eng::GameObject* g = s.gameObject();
  const eng::GameObject* p = g ? g->parent() : nullptr;
  // In order, or the runs do not describe the list.
  if (i != seen_) {
    frame_ = -1;
    return;
  }
  ++seen_;
  if (块_.empty() || 块_.back().count == k块 || 块_.back().parent != p) {
    块 k;
    k.start = i;
    k.first = &s;
    k.parent = p;
    k.可用 = true;
    k.lo = k.hi = g ? g->transform().localPosition() : eng::Vec2{};
    块_.push_back(k);
  }
  块& b = 块_.back();
  ++b.count;
  b.last = &s;
  const eng::Transform* look = s.形象变换();
  // A canvas on the segment or its picture would set another arena for it.
  const auto canvas = [](const eng::GameObject* o) { return !o || (o->holderMarks() & eng::Component::kHoldsCanvas); };
  if (!placed || !g || !p || !look || look->localPosition() != eng::Vec2{0, 0} || canvas(g) ||
      canvas(look->gameObject())) {
    b.可用 = false;
    节_.push_back({&s, {}, 0});
    return;
  }
  const eng::Vec2 at = g->transform().localPosition();
  节_.push_back({&s, at, look->changeStamp()});
  b.lo = {std::min(b.lo.x, at.x), std::min(b.lo.y, at.y)};
  b.hi = {std::max(b.hi.x, at.x), std::max(b.hi.y, at.y)};
}

bool 列车块界::当前(const std::vector<小怪列车*>& segs, int64_t frame) const {
  return frame == frame_ && segs.size() == count_ && seen_ == count_;
}

bool 列车块界::可跳(const 块& k, const std::vector<小怪列车*>& segs) {
  if (!k.可用 || k.count == 0 || k.start + k.count > segs.size()) return false;
  if (segs[k.start] != k.first || segs[k.start + k.count - 1] != k.last) return false;
  // Still under the parent the box is in.
  const eng::GameObject* g = k.first->gameObject();
  return g && g->parent() == k.parent;
}

bool 列车块界::覆盖(const std::vector<小怪列车*>& segs) const {
  return frame_ >= 0 && segs.size() == count_ && seen_ == count_;
}

bool 列车块界::未动(const 块& k, const std::vector<小怪列车*>& segs) const {
  if (!k.可用 || k.start + k.count > segs.size() || k.start + k.count > 节_.size()) return false;
  // The pointers first: only segments still in the list are read.
  for (size_t i = k.start; i < k.start + k.count; ++i)
    if (segs[i] != 节_[i].s) return false;
  // A picture's stamp takes a new value at every change to its local values
  // or its parent, so an equal one leaves it at its segment's origin.
  for (size_t i = k.start; i < k.start + k.count; ++i) {
    const eng::GameObject* g = segs[i]->gameObject();
    const eng::Transform* look = segs[i]->形象变换();
    if (!g || !look || g->parent() != k.parent || g->transform().localPosition() != 节_[i].at ||
        look->changeStamp() != 节_[i].形象戳)
      return false;
  }
  return true;
}
