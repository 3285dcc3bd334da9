#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

void DrawList::Add(const DrawQuad& q) {
  items_.push_back({Item::Kind::Quad, static_cast<int>(quads_.size()), q.sort, sequence_++});
  quads_.push_back(q);
}

void DrawList::Add(DrawMesh m) {
  items_.push_back({Item::Kind::Mesh, static_cast<int>(meshes_.size()), m.sort, sequence_++});
  meshes_.push_back(std::move(m));
}

void DrawList::Add(DrawText t) {
  items_.push_back({Item::Kind::Text, static_cast<int>(texts_.size()), t.sort, sequence_++});
  texts_.push_back(std::move(t));
}

void DrawList::Clear() {
  quads_.clear();
  meshes_.clear();
  texts_.clear();
  items_.clear();
  sequence_ = 0;
}

std::vector<DrawList::Item> DrawList::Sorted() const {
  std::vector<Item> out = items_;
  // Most frames' items come in order already (the interface in its draw
  // order after the world): then the stable sort would leave them as they are.
  const auto before = [](const Item& a, const Item& b) { return a.sort < b.sort; };
  if (std::is_sorted(out.begin(), out.end(), before)) return out;
  std::stable_sort(out.begin(), out.end(), before);
  return out;
}

}  // namespace eng
