/*
 * Lists the interface elements whose look or placement differs from the previous pass. After a
 * pass, AfterPass walks the elements, reduces each graphic, layout group and size fitter to a
 * hash, and compares it with the one kept in seen_. Differences go to dirty_, which gathers over
 * the passes of one frame, while seen_ is replaced on every watched pass.
 */
#include "engine/ui/UiRebuildList.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// FNV-1a over the values that decide the look or the placement.
struct Hash {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // Hashes the raw bits, so there is no tolerance: the smallest change of a float counts as a
  // change.
  void F(float v) { Bytes(&v, sizeof v); }
  void V(Vec2 v) {
    F(v.x);
    F(v.y);
  }
  void C(Color c) {
    F(c.r);
    F(c.g);
    F(c.b);
    F(c.a);
  }
  // Hashes the address, not the content: a sprite edited in place looks unchanged.
  void P(const void* p) { Bytes(&p, sizeof p); }
  void S(std::string_view s) {
    Bytes(s.data(), s.size());
    F(static_cast<float>(s.size()));
  }
};

// Position and size are left out, so a graphic that only moves is not listed.
uint64_t GraphicSignature(const Graphic& g) {
  Hash h;
  h.C(g.color());
  h.F(g.rendererAlpha());
  h.F(g.state().groupAlpha);
  h.F(g.isGrey() ? 1.f : 0.f);
  h.P(g.material().get());
  if (const auto* img = dynamic_cast<const Image*>(&g)) h.P(img->sprite());
  if (const auto* txt = dynamic_cast<const Text*>(&g)) {
    h.S(txt->text());
    h.F(static_cast<float>(txt->fontSize));
  }
  return h.h;
}

// The hash depends on the order of the children, so adding, removing or reordering them counts as
// well as moving them.
uint64_t GroupSignature(const LayoutGroup& l) {
  Hash h;
  for (RectTransform* c : l.rectChildren()) {
    h.P(c);
    h.V(c->anchoredPosition());
    h.V(c->sizeDelta());
  }
  return h.h;
}

uint64_t FitterSignature(const ContentSizeFitter& f) {
  Hash h;
  if (const auto* rt = f.GetComponent<RectTransform>()) h.V(rt->sizeDelta());
  return h.h;
}

}  // namespace

void UiRebuildList::Unwatch() {
  if (watchers_ > 0) --watchers_;
  // Forgetting the signatures means the next watcher starts fresh, with every element it meets
  // counted as new.
  if (watchers_ == 0) {
    seen_.clear();
    dirty_.clear();
    frame_ = -1;
  }
}

void UiRebuildList::AfterPass() {
  if (!watching()) return;
  const int64_t now = Context::Current().time().frameCount();
  // Several passes in one frame add up to that frame's list.
  if (now != frame_) {
    dirty_.clear();
    frame_ = now;
  }
  // Built anew from the elements met in this walk, so one that was hidden or disabled drops out
  // and counts as new when it returns.
  std::unordered_map<const Component*, Seen> next;
  next.reserve(seen_.size());
  auto note = [&](Component* c, Kind kind, uint64_t sig, Canvas* canvas) {
    auto it = seen_.find(c);
    // The map is keyed by address, which a new component may take over from a destroyed one; the
    // handle check keeps it from inheriting the old signature.
    const bool same = it != seen_.end() && it->second.ref.Get() == c && it->second.signature == sig;
    next[c] = Seen{Ref<Component>(c), sig};
    if (same) return;
    // Over several passes an element is listed once. If its alpha goes from 1 to 0.5 and back
    // within a frame, it stays listed.
    const bool listed = std::any_of(dirty_.begin(), dirty_.end(), [c](const Entry& e) { return e.element.Get() == c; });
    if (!listed) dirty_.push_back(Entry{Ref<Component>(c), kind, canvas});
  };
  UiSystem::Get().Walk([&](GameObject* g, const GraphicState& st) {
    for (auto& comp : g->components()) {
      Component* c = comp.get();
      if (!c->alive() || !c->enabled()) continue;
      if (auto* gr = dynamic_cast<Graphic*>(c)) {
        note(c, Kind::Graphic, GraphicSignature(*gr), st.canvas);
      } else if (auto* lg = dynamic_cast<LayoutGroup*>(c)) {
        note(c, Kind::LayoutGroup, GroupSignature(*lg), st.canvas);
      } else if (auto* f = dynamic_cast<ContentSizeFitter*>(c)) {
        note(c, Kind::ContentSizeFitter, FitterSignature(*f), st.canvas);
      }
    }
    // True lets the walk go on into the object's children.
    return true;
  });
  seen_ = std::move(next);
}

}  // namespace eng
