/*
 * Works out sizes and positions for a UI tree in four passes: width inputs children first, widths
 * set parents first, then the same two for height. Enabled groups and fitters enter themselves in
 * a list kept by the Context, and RebuildTree gathers from it the objects under its root. Groups
 * store their totals while inputs are calculated, and parents and fitters read them back through
 * Sizes, so a value is current only after its axis has been calculated. Height comes last because
 * it may depend on a width just set, as in a flexible grid. LayoutUtility recalculates a group
 * before reading it and needs no running rebuild.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/CastCache.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Axis 0 is x and any other value is y, which lets one body of layout code serve both directions.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

bool Live(const Component* c) { return c && c->alive() && c->isActiveAndEnabled(); }

// The layout elements of each object asked for while a rebuild runs, so a
// group asking its children's sizes on both axes searches their components
// once. Filled on asking: most objects of a big tree (every picture) are
// never asked, and an entry for each of them every frame cost more than the
// layout itself.
struct ElementCache {
  // An entry stays as first found until the outermost rebuild ends, so a component enabled midway
  // is not picked up by it.
  std::unordered_map<const GameObject*, std::vector<ILayoutElement*>> elements;
};
// Null outside a rebuild; Sizes then searches the components on each call. When set, it points at
// a local of the outermost RebuildTree.
ElementCache* g_cache = nullptr;

void FindElements(const GameObject* g, std::vector<ILayoutElement*>& out);

struct AxisSizes {
  float min = 0, preferred = 0, flexible = 0;
};

// One look over the object's elements: for each size, the highest priority
// wins and ties take the largest value; negative values have no say.
AxisSizes Sizes(RectTransform* rect, int axis) {
  // Zeros stand for a missing rectangle and also for a size on which no element has a say.
  AxisSizes out;
  if (!rect || !rect->gameObject()) return out;
  const GameObject* g = rect->gameObject();
  std::vector<ILayoutElement*> scratch;
  const std::vector<ILayoutElement*>* list = &scratch;
  if (g_cache) {
    // One lookup both finds and creates the entry. The pointer taken below holds even if later
    // entries make the map rehash, as unordered_map does not move its elements.
    auto [it, added] = g_cache->elements.try_emplace(g);
    if (added) FindElements(g, it->second);
    list = &it->second;
  } else {
    FindElements(g, scratch);
  }
  float value[3] = {0, 0, 0};
  // The three sizes compete separately. With one element of priority 0 preferring 64 and one of
  // priority 1 preferring 100, the result is 100; if the second answers -1, 64 stands, even when
  // the second wins the minimum.
  int best[3] = {INT_MIN, INT_MIN, INT_MIN};
  for (ILayoutElement* e : *list) {
    int p = e->layoutPriority();
    float v[3] = {axis == 0 ? e->minWidth() : e->minHeight(), axis == 0 ? e->preferredWidth() : e->preferredHeight(),
                  axis == 0 ? e->flexibleWidth() : e->flexibleHeight()};
    for (int k = 0; k < 3; ++k) {
      if (p < best[k] || v[k] < 0) continue;
      if (p > best[k]) {
        value[k] = v[k];
        best[k] = p;
      } else if (v[k] > value[k]) {
        value[k] = v[k];
      }
    }
  }
  out.min = value[0];
  // Preferred is lifted to the minimum: a minimum of 120 with a preferred size of 80 gives 120 for
  // both.
  out.preferred = std::max(value[0], value[1]);
  out.flexible = value[2];
  return out;
}

// One live component that says so is enough; a disabled one has no effect.
bool IgnoresLayout(const GameObject* g) {
  for (auto& c : g->components())
    if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get()); i && Live(c.get()) && i->ignoreLayout()) return true;
  return false;
}

bool HasLayoutGroup(const GameObject* g) {
  for (auto& c : g->components())
    if (dynamic_cast<LayoutGroup*>(c.get()) && Live(c.get())) return true;
  return false;
}

void FindElements(const GameObject* g, std::vector<ILayoutElement*>& out) {
  // An inactive object gets an empty list, which Sizes turns into zeros.
  if (!g->alive() || !g->activeInHierarchy()) return;
  for (auto& c : g->components())
    if (Live(c.get()) && MayCast<ILayoutElement>(*c))
      if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) out.push_back(e);
}

// A tree's layout parts in walk order, in flat lists the nodes index: one
// list each instead of three per object, reused from frame to frame.
struct LayoutNode {
  // With two elements on the first object and one on the second, the ends are 2 and 3, so the
  // second object's run is [2, 3).
  uint32_t elements = 0, self = 0, others = 0;  // where each of the object's runs ends
};
struct LayoutTree {
  std::vector<LayoutNode> nodes;
  std::vector<ILayoutElement*> elements;
  std::vector<ILayoutController*> self;
  std::vector<ILayoutController*> others;
  // Clearing a vector keeps its storage, so a reused tree need not allocate again until it
  // outgrows its earlier size.
  void clear() {
    nodes.clear();
    elements.clear();
    self.clear();
    others.clear();
  }
  // The node's runs: [begin, end) in each list.
  uint32_t ElementsBegin(size_t n) const { return n ? nodes[n - 1].elements : 0; }
  uint32_t SelfBegin(size_t n) const { return n ? nodes[n - 1].self : 0; }
  uint32_t OthersBegin(size_t n) const { return n ? nodes[n - 1].others : 0; }
};

// Adds the object's layout parts to the lists and closes its node.
void CollectParts(GameObject* g, LayoutTree& out, bool elementsOnly) {
  for (auto& c : g->components()) {
    if (!Live(c.get())) continue;
    // Most components are none of these: the type's answer is remembered.
    if (MayCast<ILayoutElement>(*c))
      if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) out.elements.push_back(e);
    // CalculateInputs runs no controllers, so it can skip looking for them.
    if (elementsOnly) continue;
    // The self controller test must come first: a self controller is also an ILayoutController and
    // would otherwise land among the others, losing its earlier turn in SetAll.
    auto* s = MayCast<ILayoutSelfController>(*c) ? dynamic_cast<ILayoutSelfController*>(c.get()) : nullptr;
    if (s) {
      out.self.push_back(s);
    } else if (auto* o = MayCast<ILayoutController>(*c) ? dynamic_cast<ILayoutController*>(c.get()) : nullptr) {
      out.others.push_back(o);
    }
  }
  // The ends are taken after the object's parts are in, because the next node begins where this
  // one ends. An object without parts gets empty runs.
  out.nodes.push_back({static_cast<uint32_t>(out.elements.size()), static_cast<uint32_t>(out.self.size()),
                       static_cast<uint32_t>(out.others.size())});
}

// Adds an object before its children, the order CalculateAll and SetAll depend on. An inactive
// object cuts off its whole subtree.
void Collect(GameObject* g, LayoutTree& out, bool elementsOnly) {
  if (!g || !g->alive() || !g->activeInHierarchy()) return;
  CollectParts(g, out, elementsOnly);
  for (size_t i = 0; i < g->children().size(); ++i) Collect(g->children()[i].get(), out, elementsOnly);
}

// The world's live layout controllers, in the order they were enabled.
struct LayoutControllers {
  std::vector<Ref<Component>> items;
};

// Child indices from the top of its tree down to the object, into path.
void TreePath(const GameObject* g, std::vector<int>& path) {
  path.clear();
  // Climbing gives the indices bottom up, hence the reversal. An object at index 2, under a parent
  // at 0, under a top at 1, pushes 2, 0, 1 and ends as {1, 0, 2}.
  for (const GameObject* p = g; p; p = p->parent()) path.push_back(p->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
}

// The same nodes Collect makes for root's tree, less those of the objects
// that hold no layout controller. Their elements have no input to work out
// (pictures and texts answer their sizes when asked) and no controller reads
// them in this pass, so the layout comes out the same without walking every
// picture of the tree.
void CollectControlled(GameObject* root, LayoutTree& out) {
  if (!root) return;
  auto* list = Context::Current().FindService<LayoutControllers>();
  if (!list || list->items.empty()) return;
  // Each object with its path from the top of the tree, kept from frame to
  // frame (the paths' storage too).
  struct Placed {
    std::vector<int> path;
    GameObject* object = nullptr;
  };
  // Entries from count on are leftovers of earlier calls and must not be read. Sharing these lists
  // between nested rebuilds works because RebuildTree finishes this function before it calls a
  // layout method.
  thread_local std::vector<Placed> placed;
  thread_local std::vector<GameObject*> objects;
  size_t count = 0;
  std::erase_if(list->items, [](const Ref<Component>& r) { return !r; });
  for (const Ref<Component>& r : list->items) {
    Component* c = r.Get();
    if (!Live(c)) continue;
    // Under root, along a path Collect would walk (every object alive and active).
    GameObject* g = c->gameObject();
    bool under = false;
    // The climb starts at the object itself, so a controller on root counts as under it. An
    // inactive object on the way ends the climb and leaves the controller out.
    for (const GameObject* p = g; p; p = p->parent()) {
      if (!p->alive() || !p->activeInHierarchy()) break;
      if (p == root) {
        under = true;
        break;
      }
    }
    if (!under) continue;
    // Grows only when the kept entries run out; otherwise an old entry, with its path's storage,
    // is overwritten.
    if (count == placed.size()) placed.emplace_back();
    TreePath(g, placed[count].path);
    placed[count++].object = g;
  }
  if (count == 0) return;
  // Tree order: a path's prefix (an ancestor) first, then siblings by index.
  objects.clear();
  thread_local std::vector<const Placed*> order;
  order.clear();
  // Pointers into placed are taken only now, since emplace_back in the loop above may move its
  // entries. Sorting pointers also spares moving the paths.
  for (size_t i = 0; i < count; ++i) order.push_back(&placed[i]);
  // Vectors compare element by element with a shorter prefix first: {1, 0} comes before {1, 0, 2},
  // which comes before {1, 1}.
  std::sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) { return a->path < b->path; });
  // An object with both a group and a fitter was placed twice, and equal paths sort next to each
  // other. CollectParts takes all its parts in one go, so a second node would run them twice.
  for (const Placed* p : order)
    if (objects.empty() || objects.back() != p->object) objects.push_back(p->object);
  for (GameObject* g : objects) CollectParts(g, out, false);
}

// Rebuilds nest (a fitter asking a group), so each depth keeps its own tree.
class TreeLease {
 public:
  TreeLease() {
    // The trees are held by pointer so that growing the pool for a deeper rebuild does not move
    // the tree an outer lease is using.
    if (depth_ == pool_.size()) pool_.push_back(std::make_unique<LayoutTree>());
    tree_ = pool_[depth_++].get();
    tree_->clear();
  }
  ~TreeLease() {
    tree_->clear();
    // Leases must end in the reverse order of their start, which holds as long as they are plain
    // locals.
    --depth_;
  }
  // A copy would lower the depth a second time and hand an outer rebuild's tree to the next lease.
  TreeLease(const TreeLease&) = delete;
  TreeLease& operator=(const TreeLease&) = delete;
  LayoutTree& operator*() const { return *tree_; }

 private:
  static thread_local std::vector<std::unique_ptr<LayoutTree>> pool_;
  static thread_local size_t depth_;
  LayoutTree* tree_;
};
thread_local std::vector<std::unique_ptr<LayoutTree>> TreeLease::pool_;
thread_local size_t TreeLease::depth_ = 0;

// Every element's inputs on one axis, children before their parents.
void CalculateAll(const LayoutTree& t, bool vertical) {
  // Walking the nodes backwards reaches children before parents, since both ways of collecting put
  // a parent first. The test comes before the decrement because n is unsigned: size 3 visits 2, 1,
  // 0.
  for (size_t n = t.nodes.size(); n-- > 0;)
    for (uint32_t k = t.ElementsBegin(n); k < t.nodes[n].elements; ++k)
      vertical ? t.elements[k]->CalculateLayoutInputVertical() : t.elements[k]->CalculateLayoutInputHorizontal();
}

// Every controller on one axis, parents before their children, an object's
// self controllers before its others.
void SetAll(const LayoutTree& t, bool vertical) {
  // A parent has to go first because a child group divides the size its parent gives it. On one
  // object the self controllers lead, so a group there works within the size its fitter has just
  // set.
  for (size_t n = 0; n < t.nodes.size(); ++n) {
    for (uint32_t k = t.SelfBegin(n); k < t.nodes[n].self; ++k)
      vertical ? t.self[k]->SetLayoutVertical() : t.self[k]->SetLayoutHorizontal();
    for (uint32_t k = t.OthersBegin(n); k < t.nodes[n].others; ++k)
      vertical ? t.others[k]->SetLayoutVertical() : t.others[k]->SetLayoutHorizontal();
  }
}

}  // namespace

// ---- cached values and fresh ones ----

namespace ui_layout {

// These read what the groups stored last and calculate nothing, so the inputs of that axis must
// have been worked out before. Inside a rebuild, the element lists come from the cache but the
// values are asked for anew.
float MinSize(RectTransform* rect, int axis) { return Sizes(rect, axis).min; }
float PreferredSize(RectTransform* rect, int axis) { return Sizes(rect, axis).preferred; }
float FlexibleSize(RectTransform* rect, int axis) { return Sizes(rect, axis).flexible; }

void CalculateInputs(GameObject* root, bool vertical) {
  TreeLease tree;
  // Walks the whole active subtree, so elements on objects without a controller are calculated
  // too, unlike in RebuildTree.
  Collect(root, *tree, true);
  CalculateAll(*tree, vertical);
}

}  // namespace ui_layout

namespace {
void Refresh(RectTransform* rect, int axis) {
  // Without a live group on the object itself nothing is recalculated, and the sizes are read as
  // they stand.
  if (!rect || !rect->gameObject() || !HasLayoutGroup(rect->gameObject())) return;
  // The horizontal step is needed for axis 1 as well: it refills the groups' child lists, which
  // the vertical step reads. No rectangles are set in between, so a flexible grid counts its rows
  // from its present width.
  ui_layout::CalculateInputs(rect->gameObject(), false);
  if (axis == 1) ui_layout::CalculateInputs(rect->gameObject(), true);
}
}  // namespace

float LayoutUtility::GetMinSize(RectTransform* rect, int axis) {
  Refresh(rect, axis);
  return ui_layout::MinSize(rect, axis);
}
float LayoutUtility::GetPreferredSize(RectTransform* rect, int axis) {
  Refresh(rect, axis);
  return ui_layout::PreferredSize(rect, axis);
}
float LayoutUtility::GetFlexibleSize(RectTransform* rect, int axis) {
  Refresh(rect, axis);
  return ui_layout::FlexibleSize(rect, axis);
}
float LayoutUtility::GetMinWidth(RectTransform* rect) { return GetMinSize(rect, 0); }
float LayoutUtility::GetPreferredWidth(RectTransform* rect) { return GetPreferredSize(rect, 0); }
float LayoutUtility::GetFlexibleWidth(RectTransform* rect) { return GetFlexibleSize(rect, 0); }
float LayoutUtility::GetMinHeight(RectTransform* rect) { return GetMinSize(rect, 1); }
float LayoutUtility::GetPreferredHeight(RectTransform* rect) { return GetPreferredSize(rect, 1); }
float LayoutUtility::GetFlexibleHeight(RectTransform* rect) { return GetFlexibleSize(rect, 1); }

// ---- rebuilding ----

void LayoutRebuilder::RebuildTree(GameObject* root) {
  TreeLease lease;
  LayoutTree& tree = *lease;
  CollectControlled(root, tree);
  // Without a live controller under root there is nothing to place.
  if (tree.nodes.empty()) return;
  // Nested rebuilds (a fitter asking a group) keep the outer cache.
  ElementCache cache;
  ElementCache* outer = g_cache;
  if (!outer) g_cache = &cache;
  // Puts the former cache pointer back on leaving. Being declared after cache, it runs before
  // cache is destroyed, so g_cache does not outlive what it points to.
  struct Restore {
    ElementCache* outer;
    ~Restore() { g_cache = outer; }
  } restore{outer};
  // The order of these four calls matters: setting widths needs the width totals, and the height
  // inputs may read the widths just set.
  CalculateAll(tree, false);
  SetAll(tree, false);
  CalculateAll(tree, true);
  SetAll(tree, true);
}

void LayoutRebuilder::AddController(Component* c) {
  if (!c) return;
  auto& items = Context::Current().Service<LayoutControllers>().items;
  // Adding a controller that is already listed changes nothing.
  if (std::find(items.begin(), items.end(), c) == items.end()) items.emplace_back(c);
}

void LayoutRebuilder::RemoveController(Component* c) {
  // Without a context there is no list to take the controller from.
  if (!Context::Exists()) return;
  if (auto* list = Context::Current().FindService<LayoutControllers>())
    std::erase_if(list->items, [c](const Ref<Component>& r) { return !r || r.Get() == c; });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (root && root->gameObject()) RebuildTree(root->gameObject());
}

// ---- LayoutGroup ----

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

// A subclass that overrides OnEnable or OnDisable has to call these, or the frame's pass will not
// find its object, or will keep it listed.
void LayoutGroup::OnEnable() { LayoutRebuilder::AddController(this); }
void LayoutGroup::OnDisable() { LayoutRebuilder::RemoveController(this); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list is rebuilt here and read by the later steps on both axes, so this must run before any
  // of them. Its order is that of the children, which fixes the order of placement.
  rect_children_.clear();
  GameObject* g = gameObject();
  if (!g) return;
  for (auto& c : g->children()) {
    if (!c->alive() || !c->activeInHierarchy() || IgnoresLayout(c.get())) continue;
    if (auto* rt = c->GetComponent<RectTransform>()) rect_children_.push_back(rt);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  total_min_[axis] = totalMin;
  total_preferred_[axis] = totalPreferred;
  total_flexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Relies on the nine values being numbered in rows of three. Value 5 gives 5 % 3 = 2, so 1.0
  // across, and 5 / 3 = 1, so 0.5 down.
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  RectTransform* rt = rectTransform();
  float available = rt ? At(rt->rect().size(), axis) : 0.f;
  // With a width of 300, padding of 10 on both sides and 200 required, the surplus is 80, and
  // centred content starts at 10 + 40 = 50. Content too large gives a negative surplus, so centred
  // content sticks out on both sides.
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) const {
  SetChildAlongAxisWithScale(rect, axis, pos, 1.f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const {
  SetChildAlongAxisWithScale(rect, axis, pos, size, 1.f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const {
  if (!rect) return;
  // Keeps the child's present size on this axis and only moves it.
  SetChildAlongAxisWithScale(rect, axis, pos, At(rect->sizeDelta(), axis), scaleFactor);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size,
                                            float scaleFactor) const {
  if (!rect) return;
  // Placed from the parent's top-left corner.
  Vec2 sd = rect->sizeDelta();
  // Size and position change on this axis alone; the other axis keeps its values, though the
  // anchors are set for both.
  At(sd, axis) = size;
  Vec2 ap = rect->anchoredPosition();
  float pv = At(rect->pivot(), axis);
  // Positions count down from the top while y grows upwards, hence the minus signs. With pos 10,
  // size 40, pivot 0.5 and scale 1, x becomes 30 and y becomes -30.
  At(ap, axis) = axis == 0 ? pos + size * pv * scaleFactor : -pos - size * (1 - pv) * scaleFactor;
  rect->SetPlacement({0, 1}, {0, 1}, sd, ap);
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  // A child whose size is not controlled offers its present size as both minimum and preferred, so
  // it neither shrinks nor grows.
  if (!controlSize) {
    min = At(child->sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = ui_layout::MinSize(child, axis);
    preferred = ui_layout::PreferredSize(child, axis);
    flexible = ui_layout::FlexibleSize(child, axis);
  }
  // Forced expansion gives a child at least one share of spare space. If its size is not
  // controlled, its cell grows and the child is aligned inside it.
  if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the group: width for a column, height for a row. Across, the
  // largest child decides; along, the children add up.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : rect_children_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = useScale ? At(child->localScale(), axis) : 1.f;
    if (alongOtherAxis) {
      totalMin = std::max(min * scale + combinedPadding, totalMin);
      totalPreferred = std::max(preferred * scale + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min * scale + spacing;
      totalPreferred += preferred * scale + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop adds a spacing after each child, one too many. Padding 20, spacing 5 and three
  // children of 50 make 20 + 3 * 55 = 185, less 5 is 180. An empty group keeps just its padding.
  if (!alongOtherAxis && !rect_children_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  // Keeps preferred from falling below the minimum, so the division for minMaxLerp in
  // SetChildrenAlongAxis has a positive divisor.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  float size = At(rt->rect().size(), axis);
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  int count = static_cast<int>(rect_children_.size());
  // Reversal changes the order of placement only; the totals are the same either way.
  auto childAt = [&](int i) { return rect_children_[reverseArrangement ? count - 1 - i : i]; };

  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (int i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      float scale = useScale ? At(child->localScale(), axis) : 1.f;
      float hi = flexible > 0 ? size : preferred;
      // A flexible child may fill the inner size, others stop at preferred. With size 300, inner
      // size 280, minimum 50 and preferred 100, the result is 280 or 100. The inner max keeps the
      // upper bound from dropping below the lower one, which std::clamp requires.
      float required = std::clamp(innerSize, min, std::max(min, hi));
      float startOffset = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxisWithScale(child, axis, startOffset, required, scale);
      } else {
        // The child keeps its size and is aligned in its cell: 40 wide in a cell of 280, centred,
        // it moves in by 120.
        float offsetInCell = (required - At(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding.left : padding.top;
  float itemFlexibleMultiplier = 0;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    if (GetTotalFlexibleSize(axis) == 0) {
      // The preferred total already holds the padding and GetStartOffset adds it again, so it is
      // taken off first. With nobody flexible, the children are aligned as one block.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0) {
      // Spare space per unit of flexibility: 90 over a total of 3 gives 30, so a child with
      // flexible 2 grows by 60.
      itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  // How far the children get from minimum to preferred. Totals of 100 and 300 in a size of 200
  // give 0.5, so a child with 20 and 80 gets 50. Below the total minimum it stays 0 and the
  // children run past the edge.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.f, 1.f);
  for (int i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float scale = useScale ? At(child->localScale(), axis) : 1.f;
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
    } else {
      float offsetInCell = (childSize - At(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
    }
    // Advances by the cell, not by the child's own size, so an uncontrolled child still takes up
    // its full share.
    pos += childSize * scale + spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call fills the child list that CalcAlongAxis adds up, so it has to come first. The
  // vertical step reuses that list.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
// Passing true makes height the axis that adds up and width the one where the largest child
// decides.
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- grid ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rect_children_.size());
  int minColumns, preferredColumns;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    // Taking off 0.001 before rounding up keeps a tiny float excess from adding a column: 6
    // children in 3 rows make 2 columns, 7 make 3.
    minColumns = preferredColumns =
        static_cast<int>(std::ceil(count / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
  } else {
    // An unconstrained grid can shrink to one column but prefers a near square: 10 children have a
    // root of about 3.16, so 4 columns.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  // The last column has no spacing after it: 3 columns of 100 with spacing 10 make 330 - 10 = 320,
  // plus padding. The flexible size of -1 means the grid asks for no spare space.
  SetLayoutInputForAxis(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                        padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rect_children_.size());
  int minRows;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = std::max(1, constraintCount);
  } else {
    RectTransform* rt = rectTransform();
    // Reads the width as it is now, which in a rebuild is the one set by the horizontal pass. At
    // width 320 without padding, cells of 100 and spacing 10, 330 / 110 gives 3 columns; the 0.001
    // keeps rounding from losing the third.
    float width = rt ? rt->rect().width : 0.f;
    int cellCountX = std::max(
        1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
  }
  float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int count = static_cast<int>(rect_children_.size());
  // Setting the full cell size already here lets groups inside the cells, which come later in the
  // same pass, work with their final width.
  if (axis == 0) {
    // Sizes first; the positions need both axes and come with the second pass.
    for (RectTransform* rect : rect_children_) rect->SetPlacement({0, 1}, {0, 1}, cellSize, rect->anchoredPosition());
    return;
  }
  RectTransform* rt = rectTransform();
  // The empty case must leave here: the clamps below use count as an upper bound and need it to be
  // at least 1.
  if (!rt || count == 0) return;
  float width = rt->rect().width, height = rt->rect().height;
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    // Division rounded up: 7 children in 3 columns make 2 full rows and one more.
    if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
  } else {
    // Cells that take no room along an axis fit without limit, and the division is avoided. The
    // clamps below bring the count back to the number of children.
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                               (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((height - padding.vertical() + spacing.y + 0.001f) /
                                                               (cellSize.y + spacing.y))));
  }
  // Splits the corner into right (1) and bottom (1) flags: LowerRight, 3, gives 1 and 1, while
  // LowerLeft, 2, gives 0 and 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == Axis::Horizontal) {
    // The actual counts cover just the cells in use, so that is the block which gets aligned. With
    // 5 children and room for 3 by 4 cells, they are 3 and 2.
    cellsPerMainAxis = cellCountX;
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(count / static_cast<float>(cellsPerMainAxis))));
  }
  Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  // With 3 cells to a row, child 3 lands at column 0 of row 1. Starting from a right corner
  // mirrors the column to 3 - 1 - 0 = 2, so an unfilled row leaves its gap on the left.
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    // The x position is set here too, since the horizontal pass gave the cells their size but left
    // their positions alone.
    SetChildAlongAxis(rect_children_[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(rect_children_[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = GetComponent<RectTransform>();
  if (!rt) return;
  // Reads the stored sizes without recalculating; in a rebuild the inputs of this axis have been
  // worked out just before the controllers run.
  float size = mode == FitMode::MinSize ? ui_layout::MinSize(rt, axis) : ui_layout::PreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// Registering is what brings a fitter's object into the pass, even when it holds no group.
void ContentSizeFitter::OnEnable() { LayoutRebuilder::AddController(this); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::RemoveController(this); }

void ContentSizeFitter::SetLayoutHorizontal() { Fit(0); }
void ContentSizeFitter::SetLayoutVertical() { Fit(1); }

}  // namespace eng
