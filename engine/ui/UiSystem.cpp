#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TreeClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectOverlap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCollection.h"
#include "engine/ui/UiDrawHost.h"
#include "engine/ui/UiRebuildList.h"
#include "engine/util/保留副本.h"
#include "engine/util/预取.h"

namespace eng {

namespace {

// Position of an object in the loaded scenes, for ordering, into a list
// that keeps its storage.
void TreeKey(const GameObject* g, Scene* const* scenes, size_t sceneCount, std::vector<int>& key) {
  key.clear();
  const GameObject* root = g;
  for (const GameObject* p = g; p; p = p->parent()) {
    key.push_back(p->GetSiblingIndex());
    root = p;
  }
  int sceneIndex = static_cast<int>(sceneCount);
  for (size_t i = 0; i < sceneCount; ++i)
    if (scenes[i] == root->scene()) sceneIndex = static_cast<int>(i);
  key.push_back(sceneIndex);
  std::reverse(key.begin(), key.end());
}

// What the pass does with a component, by its exact type, remembered per
// type: comparing type_infos compares their names with this compiler, and
// the pass asks for every component of every element every frame.
// A graphic is any class derived from Graphic (the pass collects it).
enum class Kind : uint8_t { Other, Canvas, CanvasGroup, Mask, RectTransform, Graphic, DrawHost };

Kind KindOf(const Component& c) {
  // A tree holds few types, met again and again: a small table of the last
  // ones answers before the map (24,000 objects of four kinds in a battle).
  struct Recent {
    const std::type_info* type = nullptr;
    Kind kind = Kind::Other;
  };
  thread_local Recent recent[8];
  thread_local std::unordered_map<const std::type_info*, Kind> seen;
  const std::type_info* type = &typeid(c);
  Recent& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 7];
  if (slot.type == type) return slot.kind;
  auto it = seen.find(type);
  if (it != seen.end()) {
    slot = {type, it->second};
    return it->second;
  }
  Kind k = Kind::Other;
  if (*type == typeid(Canvas)) {
    k = Kind::Canvas;
  } else if (*type == typeid(CanvasGroup)) {
    k = Kind::CanvasGroup;
  } else if (*type == typeid(Mask) || *type == typeid(RectMask2D)) {
    k = Kind::Mask;
  } else if (*type == typeid(RectTransform)) {
    k = Kind::RectTransform;
  } else if (dynamic_cast<const Graphic*>(&c)) {
    k = Kind::Graphic;
  } else if (dynamic_cast<const UiDrawHost*>(&c)) {
    k = Kind::DrawHost;
  }
  seen.emplace(type, k);
  slot = {type, k};
  return k;
}

// Asks the memory for what the walk reads of an object first (its life,
// activity, components and children), without waiting for it.
// Every line it spans: those fields lie from its first line to its last.
void PrefetchObject(const GameObject* g) { 预取整个(g); }

// The list of an object's components, once the object itself is near.
void PrefetchComponentList(const GameObject* g) {
  const auto& comps = g->components();
  if (!comps.empty()) __builtin_prefetch(comps.data());
}

// The components themselves, once their list is near: their life, kind and
// switch, and a rectangle's kept answers.
void PrefetchComponents(const GameObject* g) {
  const auto& comps = g->components();
  for (size_t i = 0; i < comps.size() && i < 4; ++i) 预取行(comps[i].get(), 3);
}

Rect ScreenBox(const RectTransform& rt, const Canvas* root) {
  auto c = rt.GetWorldCorners();
  Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
  for (Vec2 p : c) {
    Vec2 s = root ? root->WorldToScreenPoint(p) : p;
    mn = {std::min(mn.x, s.x), std::min(mn.y, s.y)};
    mx = {std::max(mx.x, s.x), std::max(mx.y, s.y)};
  }
  return Rect::MinMax(mn, mx);
}

// What a canvas or a canvas group on an object makes of the state its
// children are walked with.
void TakeState(Component* c, Kind kind, GraphicState& st) {
  if (kind == Kind::Canvas) {
    auto* cv = static_cast<Canvas*>(c);
    if (cv != st.root) {
      st.canvas = cv;
      if (cv->overrideSorting) st.sort.layer = st.root && st.root->eventCamera() ? cv->sortingOrder
                                                                                 : kInterfaceLayerBase + cv->sortingOrder;
    }
  } else if (kind == Kind::CanvasGroup) {
    auto* cg = static_cast<CanvasGroup*>(c);
    if (cg->ignoreParentGroups) {
      st.groupAlpha = cg->alpha();
      st.blocksRaycasts = cg->blocksRaycasts;
      st.interactable = cg->interactable;
    } else {
      st.groupAlpha *= cg->alpha();
      st.blocksRaycasts = st.blocksRaycasts && cg->blocksRaycasts;
      st.interactable = st.interactable && cg->interactable;
    }
  }
}

// A mask on the object clips its children to its rectangle on screen.
void ClipToMask(const GameObject& g, GraphicState& st) {
  if (auto* rt = g.GetComponent<RectTransform>()) {
    Rect box = ScreenBox(*rt, st.root);
    st.clipRect = st.clipped ? st.clipRect.Intersect(box) : box;
    st.clipped = true;
  }
}

}  // namespace

UiSystem::UiSystem() {
  Context& ctx = Context::Current();
  // Layout and order every frame, also when nothing draws (headless tools).
  draw_hook_ = ctx.AddFrameHook(FramePhase::Draw, [this] { Prepare(); });
  overlap_hook_ = ctx.AddFrameHook(FramePhase::LateUpdate, [this] { UpdateOverlaps(); });
  // The frame's elements reach the render system from the pass's own list:
  // a walk over every picture of a disabled canvas is not made.
  collector_ = ctx.Service<RenderSystem>().AddCollector([this](DrawList& out) { Collect(out); });
}

UiSystem::~UiSystem() {
  if (Context::Exists()) {
    Context::Current().RemoveFrameHook(draw_hook_);
    Context::Current().RemoveFrameHook(overlap_hook_);
    if (auto* rs = Context::Current().FindService<RenderSystem>()) rs->RemoveCollector(collector_);
  }
}

UiSystem& UiSystem::Get() { return Context::Current().Service<UiSystem>(); }

bool UiSystem::PassIgnores(const Component& c) {
  const Kind k = KindOf(c);
  return k == Kind::Other || k == Kind::RectTransform;
}

Canvas* UiSystem::CanvasOn(const GameObject* g) const {
  for (auto& r : canvases_)
    if (Canvas* c = r.Get(); c && c->gameObject() == g && c->enabled()) return c;
  return nullptr;
}

void UiSystem::RegisterCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.emplace_back(c);
}

void UiSystem::UnregisterCanvas(Canvas* c) {
  std::erase_if(canvases_, [c](const Ref<Canvas>& r) { return !r || r.Get() == c; });
}

void UiSystem::RegisterOverlap(RectOverlap* o) {
  if (std::find(overlaps_.begin(), overlaps_.end(), o) == overlaps_.end()) overlaps_.emplace_back(o);
}

void UiSystem::UnregisterOverlap(RectOverlap* o) {
  std::erase_if(overlaps_, [o](const Ref<RectOverlap>& r) { return !r || r.Get() == o; });
  std::vector<Ref<RectOverlap>> others = overlaps_;
  for (auto& r : others)
    if (r) r->Forget(o, true);
}

void UiSystem::UpdateOverlaps() {
  std::erase_if(overlaps_, [](const Ref<RectOverlap>& r) { return !r; });
  if (overlaps_.empty()) return;
  std::vector<RectOverlap*> live;
  for (auto& r : overlaps_)
    if (r && r->isActiveAndEnabled()) live.push_back(r.Get());
  std::vector<Ref<RectOverlap>> order(live.begin(), live.end());
  for (auto& r : order)
    if (r && r->isActiveAndEnabled()) r->UpdateContacts(live);
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
  保留副本<Canvas*> roots;
  RootCanvasesInto(roots);
  return roots.items();
}

void UiSystem::RootCanvasesInto(保留副本<Canvas*>& out) const {
  std::vector<Canvas*>& roots = root_found_;
  roots.clear();
  for (auto& r : canvases_) {
    Canvas* c = r.Get();
    if (!c || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    // One tree per object, however many canvases it carries.
    bool seen = std::any_of(roots.begin(), roots.end(), [&](Canvas* o) { return o->gameObject() == c->gameObject(); });
    if (!seen) roots.push_back(c);
  }
  if (roots.size() < 2) {
    for (Canvas* c : roots) out.Add(c);
    return;
  }
  // In loadedScenes' order (active first), without making its list.
  const SceneManager& sm = Context::Current().scenes();
  Scene* const scenes[] = {sm.activeScene(), sm.persistentScene()};
  if (root_keys_.size() < roots.size()) root_keys_.resize(roots.size());
  root_order_.clear();
  for (size_t i = 0; i < roots.size(); ++i) {
    TreeKey(roots[i]->gameObject(), scenes, std::size(scenes), root_keys_[i]);
    root_order_.push_back(i);
  }
  // Equal keys keep the order found (a stable sort without its buffer).
  std::sort(root_order_.begin(), root_order_.end(), [&](size_t a, size_t b) {
    if (root_keys_[a] != root_keys_[b]) return root_keys_[a] < root_keys_[b];
    return a < b;
  });
  for (size_t i : root_order_) out.Add(roots[i]);
}

void UiSystem::WalkNode(GameObject* g, GraphicState st, int& order, const void* fn,
                        bool (*call)(const void*, GameObject*, const GraphicState&)) const {
  if (!g->alive() || !g->activeInHierarchy()) return;
  const auto& comps = g->components();
  // Most elements hold no mask: their components are looked at once.
  bool mayMask = false;
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->enabled() || !c->alive()) continue;
    const Kind kind = KindOf(*c);
    mayMask = mayMask || kind == Kind::Mask;
    TakeState(c, kind, st);
  }
  st.sort.order = order++;
  if (!call(fn, g, st)) return;
  for (size_t i = 0; mayMask && i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->enabled() || !c->alive()) continue;
    if (KindOf(*c) == Kind::Mask) {
      ClipToMask(*g, st);
      break;
    }
  }
  // Siblings are walked one after the other, each a few objects scattered
  // over the heap (thousands of segments under their carriages): the
  // memory is asked for the objects two ahead and for the components of
  // the next while this one is walked.
  for (size_t i = 0; i < g->children().size(); ++i) {
    const auto& kids = g->children();
    if (i + 2 < kids.size()) PrefetchObject(kids[i + 2].get());
    if (i + 1 < kids.size()) PrefetchComponents(kids[i + 1].get());
    WalkNode(kids[i].get(), st, order, fn, call);
  }
}

void UiSystem::WalkAll(const void* fn, bool (*call)(const void*, GameObject*, const GraphicState&)) const {
  int order = 0;
  int* outer = walk_order_;
  walk_order_ = &order;
  struct Restore {
    int*& at;
    int* was;
    ~Restore() { at = was; }
  } restore{walk_order_, outer};
  保留副本<Canvas*> roots;
  RootCanvasesInto(roots);
  for (Canvas* root : roots.items()) {
    GraphicState st;
    st.canvas = st.root = root;
    st.sort.layer = root->eventCamera() ? root->sortingOrder : kInterfaceLayerBase + root->sortingOrder;
    WalkNode(root->gameObject(), st, order, fn, call);
  }
}

void UiSystem::PassNode(GameObject* g, GraphicState st, int& order, size_t& graphicsNow, size_t& hostsNow) {
  if (!g->alive() || !g->activeInHierarchy()) return;
  const auto& comps = g->components();
  const size_t count = comps.size();
  // Each component's role is found once: the state, the pass's work and
  // the mask below all read it.
  constexpr size_t kKept = 8;
  Kind kinds[kKept] = {};
  auto kindAt = [&](size_t i) { return i < kKept ? kinds[i] : KindOf(*comps[i]); };
  bool mayMask = false, masked = false, work = false;
  UiDrawHost* host = nullptr;
  for (size_t i = 0; i < count; ++i) {
    Component* c = comps[i].get();
    const Kind kind = KindOf(*c);
    if (i < kKept) kinds[i] = kind;
    if (kind == Kind::Other) continue;
    work = work || kind == Kind::RectTransform || kind == Kind::Graphic;
    masked = masked || kind == Kind::Mask;
    if (!c->enabled() || !c->alive()) continue;
    mayMask = mayMask || kind == Kind::Mask;
    if (kind == Kind::DrawHost) {
      host = static_cast<UiDrawHost*>(c);
    } else {
      TakeState(c, kind, st);
    }
  }
  st.sort.order = order++;
  const size_t graphicsHere = graphicsNow;
  // The lists are written over in place: a picture at the place it had in
  // the last pass (nearly all of them, frame after frame) keeps its handle,
  // instead of thousands of handles let go and taken again every frame.
  for (size_t i = 0; work && i < count; ++i) {
    const Kind kind = kindAt(i);
    Component* c = comps[i].get();
    if (kind == Kind::RectTransform) {
      static_cast<RectTransform*>(c)->Sync();
      continue;
    }
    if (kind != Kind::Graphic) continue;
    if (auto* gr = static_cast<Graphic*>(c); gr->enabled() && gr->alive()) {
      gr->SetState(st, pass_);
      if (graphicsNow == graphics_.size()) {
        graphics_.emplace_back(gr);
        listed_.emplace_back();
      } else if (!(graphics_[graphicsNow] == gr)) {
        graphics_[graphicsNow].Reset(gr);
      }
      listed_[graphicsNow] = {gr, gr->isActiveAndEnabled()};
      ++graphicsNow;
    }
  }
  // Once the object's rectangle is in place, as the collection would find it.
  if (emit_)
    for (size_t i = graphicsHere; i < graphicsNow; ++i)
      if (listed_[i].active) listed_[i].graphic->CollectDraw(*emit_, nullptr);
  // A host lays out and later draws its own subtree (a mask on it would
  // clip its children: those are walked as ever).
  if (host && !masked && host->WalkSubtree(st, order, pass_)) {
    if (hostsNow == hosts_.size()) {
      hosts_.push_back({Ref<UiDrawHost>(host), graphicsNow});
    } else {
      HostEntry& e = hosts_[hostsNow];
      if (!(e.host == host)) e.host.Reset(host);
      e.at = graphicsNow;
    }
    hosts_[hostsNow].raw = host;
    hosts_[hostsNow].active = host->isActiveAndEnabled();
    if (emit_ && hosts_[hostsNow].active) host->EmitSubtree(*emit_);
    ++hostsNow;
    return;
  }
  for (size_t i = 0; mayMask && i < count; ++i) {
    Component* c = comps[i].get();
    if (!c->enabled() || !c->alive()) continue;
    if (kindAt(i) == Kind::Mask) {
      ClipToMask(*g, st);
      break;
    }
  }
  // Siblings are walked one after the other, each a few objects scattered
  // over the heap (thousands of segments under their carriages): the
  // memory is asked for the objects three ahead, for the component list of
  // the one two ahead (its object near by now) and for the components of
  // the next while this one is walked.
  const auto& kids = g->children();
  const size_t n = kids.size();
  for (size_t i = 0; i < std::min<size_t>(n, 3); ++i) PrefetchObject(kids[i].get());
  for (size_t i = 0; i < g->children().size(); ++i) {
    const auto& now = g->children();
    if (i + 3 < now.size()) PrefetchObject(now[i + 3].get());
    if (i + 2 < now.size()) PrefetchComponentList(now[i + 2].get());
    if (i + 1 < now.size()) PrefetchComponents(now[i + 1].get());
    PassNode(now[i].get(), st, order, graphicsNow, hostsNow);
  }
}

bool UiSystem::PassDue(bool force) const {
  if (preparing_ || !pass_enabled_) return false;
  const int64_t frame = Context::Current().time().frameCount();
  return force || frame != prepared_frame_ || pass_ == 0;
}

void UiSystem::Prepare(bool force) {
  if (PassDue(force)) RunPass(nullptr);
}

bool UiSystem::RunPass(DrawList* emit) {
  preparing_ = true;
  prepared_frame_ = Context::Current().time().frameCount();
  ++pass_;
  {
    保留副本<Canvas*> roots;
    RootCanvasesInto(roots);
    for (Canvas* c : roots.items()) c->UpdateRootRect();
    for (Canvas* c : roots.items()) LayoutRebuilder::RebuildTree(c->gameObject());
  }
  walk_complete_ = false;
  walk_clock_ = TreeClock::Now();
  size_t graphicsNow = 0, hostsNow = 0;
  {
    int order = 0;
    int* outer = walk_order_;
    walk_order_ = &order;
    emit_ = emit;
    // Nothing is laid out or reparented while the walk adds items: the
    // placements reuse their shared ancestors' matrices meanwhile.
    if (emit) BeginUiCollection();
    struct Restore {
      int*& at;
      int* was;
      DrawList*& emitting;
      ~Restore() {
        at = was;
        if (emitting) EndUiCollection();
        emitting = nullptr;
      }
    } restore{walk_order_, outer, emit_};
    保留副本<Canvas*> roots;
    RootCanvasesInto(roots);
    for (Canvas* root : roots.items()) {
      GraphicState st;
      st.canvas = st.root = root;
      st.sort.layer = root->eventCamera() ? root->sortingOrder : kInterfaceLayerBase + root->sortingOrder;
      PassNode(root->gameObject(), st, order, graphicsNow, hostsNow);
    }
  }
  graphics_.resize(graphicsNow);
  listed_.resize(graphicsNow);
  hosts_.resize(hostsNow);
  walk_complete_ = true;
  preparing_ = false;
  // Tools that watch for interface churn compare this pass with the last.
  if (UiRebuildList* rebuilt = Context::Current().FindService<UiRebuildList>()) rebuilt->AfterPass();
  return TreeClock::Now() == walk_clock_;
}

void UiSystem::Collect(DrawList& out, bool forcePrepare) {
  if (!pass_enabled_) return;
  if (PassDue(forcePrepare)) {
    // The pass runs now and nothing runs between its visit of a picture
    // and the picture's turn to draw: each adds its items as the walk
    // visits it, while its objects are still near, in the order the
    // collection below gives them. Should the tree change during the walk,
    // its items go and the collection below asks every picture again.
    const DrawList::Mark mark = out.mark();
    if (RunPass(&out)) return;
    out.Rewind(mark);
  }
  // Nothing is laid out or reparented while the items are made: the
  // placements reuse their shared ancestors' matrices meanwhile.
  BeginUiCollection();
  struct CollectionEnd {
    ~CollectionEnd() { EndUiCollection(); }
  } collectionEnd;
  // Unless something turned active, inactive, enabled or disabled, came or
  // died since the walk began, every listed picture and host is as the pass
  // found it: the handles and objects are not asked again.
  if (walk_complete_ && TreeClock::Now() == walk_clock_ && listed_.size() == graphics_.size()) {
    size_t h = 0;
    for (size_t i = 0; i <= listed_.size(); ++i) {
      for (; h < hosts_.size() && hosts_[h].at == i; ++h)
        if (hosts_[h].active) hosts_[h].raw->EmitSubtree(out);
      if (i == listed_.size()) break;
      if (listed_[i].active) listed_[i].graphic->CollectDraw(out, nullptr);
    }
    return;
  }
  size_t h = 0;
  for (size_t i = 0; i <= graphics_.size(); ++i) {
    for (; h < hosts_.size() && hosts_[h].at == i; ++h)
      if (UiDrawHost* host = hosts_[h].host.Get(); host && host->isActiveAndEnabled()) host->EmitSubtree(out);
    if (i == graphics_.size()) break;
    // Every picture of the list has this pass's state.
    if (Graphic* g = graphics_[i].Get(); g && g->isActiveAndEnabled()) g->CollectDraw(out, nullptr);
  }
}

}  // namespace eng
