#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

namespace {
constexpr size_t kMaxSpares = 1024;
}  // namespace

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
  // Only what has storage worth keeping is kept, and only so many: the
  // meshes and texts that drawables build afresh would otherwise pile up.
  for (DrawMesh& m : meshes_)
    if (spareMeshes_.size() < kMaxSpares &&
        (m.positions.capacity() || m.uvs.capacity() || m.colors.capacity() || m.indices.capacity()))
      spareMeshes_.push_back(std::move(m));
  for (DrawText& t : texts_)
    if (spareTexts_.size() < kMaxSpares && t.text.capacity() > std::string().capacity())
      spareTexts_.push_back(std::move(t));
  meshes_.clear();
  texts_.clear();
  items_.clear();
  sequence_ = 0;
}

void DrawList::Rewind(const Mark& m) {
  if (m.items >= items_.size()) return;
  // Items are added in order: those after the mark hold the later entries.
  sequence_ = items_[m.items].sequence;
  items_.resize(m.items);
  quads_.resize(m.quads);
  meshes_.resize(m.meshes);
  texts_.resize(m.texts);
}

DrawMesh DrawList::TakeMesh() {
  if (spareMeshes_.empty()) return {};
  DrawMesh m = std::move(spareMeshes_.back());
  spareMeshes_.pop_back();
  m.positions.clear();
  m.uvs.clear();
  m.colors.clear();
  m.indices.clear();
  DrawMesh fresh;
  fresh.positions = std::move(m.positions);
  fresh.uvs = std::move(m.uvs);
  fresh.colors = std::move(m.colors);
  fresh.indices = std::move(m.indices);
  return fresh;
}

DrawText DrawList::TakeText() {
  if (spareTexts_.empty()) return {};
  DrawText fresh;
  fresh.text = std::move(spareTexts_.back().text);
  spareTexts_.pop_back();
  fresh.text.clear();
  return fresh;
}

std::vector<DrawList::Item> DrawList::Sorted() const {
  std::vector<Item> out;
  SortInto(out);
  return out;
}

void DrawList::SortInto(std::vector<Item>& out) const {
  // Submission numbers rise along the list, so ordering ties by them is the
  // stable order without the temporary buffer a stable sort asks for.
  const auto before = [](const Item& a, const Item& b) {
    if (a.sort < b.sort) return true;
    if (b.sort < a.sort) return false;
    return a.sequence < b.sequence;
  };
  // A frame's items come as a few runs each in order already (the world's,
  // then the interface's in its draw order): the runs are merged, in one
  // pass, instead of the whole list sorted.
  constexpr size_t kMaxRuns = 8;
  size_t starts[kMaxRuns + 1];
  size_t runs = 0;
  const size_t n = items_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i > 0 && !before(items_[i], items_[i - 1])) continue;
    if (runs == kMaxRuns) {
      out.assign(items_.begin(), items_.end());
      std::sort(out.begin(), out.end(), before);
      return;
    }
    starts[runs++] = i;
  }
  if (runs <= 1) {
    out.assign(items_.begin(), items_.end());
    return;
  }
  starts[runs] = n;
  size_t at[kMaxRuns];
  for (size_t r = 0; r < runs; ++r) at[r] = starts[r];
  out.clear();
  out.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    size_t best = kMaxRuns;
    for (size_t r = 0; r < runs; ++r)
      if (at[r] < starts[r + 1] && (best == kMaxRuns || before(items_[at[r]], items_[at[best]]))) best = r;
    out.push_back(items_[at[best]++]);
  }
}

}  // namespace eng
