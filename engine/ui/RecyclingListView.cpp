/*
 * Shows a long list with few cell objects by computing which indices meet the view and reusing the
 * cells that left it. ReloadData measures all cells into offsets_ and sizes_, sizes the content
 * and scrolls; until it has run, UpdateVisible does nothing. From then on LateUpdate notices
 * scrolling, and UpdateVisible moves cells from active_ to recycled_ and asks the data source for
 * the missing ones. The source normally calls back into GetCellView, which draws on recycled_.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

// Only the settings are copied. The data source, measurements, cells and listeners start at their
// defaults, so a copy needs its own source and a ReloadData before it shows cells.
RecyclingListView::RecyclingListView(const RecyclingListView& o)
    : Component(o),
      scrollDirection(o.scrollDirection),
      spacing(o.spacing),
      padding(o.padding),
      lookAheadBefore(o.lookAheadBefore),
      lookAheadAfter(o.lookAheadAfter) {}

void RecyclingListView::Awake() {
  if (!GetComponent<ScrollRect>()) gameObject()->AddComponent<ScrollRect>();
}

ScrollRect* RecyclingListView::scrollRect() const { return GetComponent<ScrollRect>(); }

IListViewDataSource* RecyclingListView::dataSource() const {
  // Once a tracked object is gone, source_ still holds its old address, so it must not be
  // returned. A source that is not an Object has no such tracking and must be reset by its owner
  // before it dies.
  if (source_is_object_ && !source_life_) return nullptr;
  return source_;
}

void RecyclingListView::set_dataSource(IListViewDataSource* source) {
  source_ = source;
  auto* obj = dynamic_cast<Object*>(source);
  source_is_object_ = obj != nullptr;
  source_life_.Reset(obj);
}

RectTransform* RecyclingListView::contentRect() const {
  ScrollRect* sr = scrollRect();
  return sr ? sr->content() : nullptr;
}

float RecyclingListView::viewSize() const {
  ScrollRect* sr = scrollRect();
  RectTransform* view = sr ? sr->viewRect() : nullptr;
  if (!view) return 0;
  Rect r = view->rect();
  return vertical() ? r.height : r.width;
}

float RecyclingListView::scrollSize() const { return std::max(0.f, content_size_ - viewSize()); }

float RecyclingListView::scrollPosition() const {
  RectTransform* c = contentRect();
  if (!c) return 0;
  Vec2 ap = c->anchoredPosition();
  // Scrolling on moves vertical content up (y grows) and horizontal content left (x falls). The
  // sign makes the position grow from 0 either way: x = -120 reads as 120.
  return vertical() ? ap.y : -ap.x;
}

void RecyclingListView::set_scrollPosition(float p) {
  RectTransform* c = contentRect();
  if (!c) return;
  p = std::clamp(p, 0.f, scrollSize());
  Vec2 ap = c->anchoredPosition();
  if (vertical()) {
    ap.y = p;
  } else {
    ap.x = -p;
  }
  c->set_anchoredPosition(ap);
  // Leftover velocity would otherwise carry the content away from the position just set.
  if (ScrollRect* sr = scrollRect()) sr->StopMovement();
  // Forced, because after a reload the position may equal the last one while the cells are gone.
  UpdateVisible(true);
}

void RecyclingListView::SetupContent() {
  RectTransform* c = contentRect();
  if (!c) return;
  ScrollRect* sr = scrollRect();
  sr->vertical = vertical();
  sr->horizontal = !vertical();
  Vec2 ap = c->anchoredPosition();
  if (vertical()) {
    // With the pivot on the leading edge, anchored position 0 lines the content's start up with
    // its parent's, which scrollPosition relies on.
    if (c->pivot() != Vec2{0.5f, 1}) c->set_pivot({0.5f, 1});
    c->SetPlacement({0, 1}, {1, 1}, {0, content_size_}, {0, ap.y});
  } else {
    if (c->pivot() != Vec2{0, 0.5f}) c->set_pivot({0, 0.5f});
    c->SetPlacement({0, 0}, {0, 1}, {content_size_, 0}, {ap.x, 0});
  }
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
  for (auto& r : std::vector<Ref<ListCellView>>(active_))
    if (r) Recycle(r.Get());
  active_.clear();
  sizes_.clear();
  offsets_.clear();
  IListViewDataSource* ds = dataSource();
  int n = ds ? std::max(0, ds->NumberOfCells(*this)) : 0;
  float start = static_cast<float>(vertical() ? padding.top : padding.left);
  float end = static_cast<float>(vertical() ? padding.bottom : padding.right);
  float pos = start;
  // Spacing goes between cells, not after the last. With start padding 10, sizes 50 and 30,
  // spacing 5 and end padding 10, the offsets are 10 and 65 and the content size is 65 + 30 + 10 =
  // 105.
  for (int i = 0; i < n; ++i) {
    float s = std::max(0.f, ds->CellSize(*this, i));
    offsets_.push_back(pos);
    sizes_.push_back(s);
    pos += s + (i + 1 < n ? spacing : 0.f);
  }
  content_size_ = pos + end;
  SetupContent();
  // Must be set before the scroll call below, or UpdateVisible returns early and no cells appear.
  loaded_ = true;
  first_ = last_ = -1;
  set_scrollPosition(std::clamp(scrollPositionFactor, 0.f, 1.f) * scrollSize());
}

float RecyclingListView::CellPosition(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= numberOfCells()) return 0;
  return offsets_[dataIndex];
}

void RecyclingListView::JumpToIndex(int dataIndex, float scrollerOffset, float cellOffset) {
  if (numberOfCells() == 0) return;
  int i = std::clamp(dataIndex, 0, numberOfCells() - 1);
  // To centre a cell at offset 200 with size 50 in a view of 100, pass 0.5 twice: 200 + 25 - 50 =
  // 175. The setter clamps the result to the scroll range.
  set_scrollPosition(offsets_[i] + cellOffset * sizes_[i] - scrollerOffset * viewSize());
}

ListCellView* RecyclingListView::GetCellView(const ListCellView& cellTemplate) {
  const GameObject* tg = cellTemplate.gameObject();
  if (!tg) return nullptr;
  std::string id = cellTemplate.cellIdentifier.empty() ? tg->name() : cellTemplate.cellIdentifier;
  // Cells destroyed while waiting leave null references; dropping them lets the loop below
  // dereference every entry.
  std::erase_if(recycled_, [](const Ref<ListCellView>& r) { return !r; });
  for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
    if ((*it)->cellIdentifier != id) continue;
    ListCellView* cell = it->Get();
    recycled_.erase(it);
    cell->gameObject()->SetActive(true);
    return cell;
  }
  RectTransform* c = contentRect();
  GameObject* clone = GameObject::Instantiate(*tg, c ? c->gameObject() : gameObject());
  clone->SetActive(true);
  auto* cell = clone->GetComponent<ListCellView>();
  if (!cell) return nullptr;
  // Storing the resolved identifier lets this clone match later requests even when the template's
  // own is empty and its object name was used.
  cell->cellIdentifier = id;
  return cell;
}

// Hides the cell and puts it up for reuse. It does not touch active_; the callers remove the cell
// from there themselves.
void RecyclingListView::Recycle(ListCellView* cell) {
  if (!cell) return;
  cell->active = false;
  cell->dataIndex = -1;
  cell->cellIndex = -1;
  if (cell->gameObject()) cell->gameObject()->SetActive(false);
  recycled_.emplace_back(cell);
}

void RecyclingListView::Place(ListCellView* cell, int i) {
  GameObject* g = cell->gameObject();
  RectTransform* c = contentRect();
  if (!g) return;
  if (c && g->parent() != c->gameObject()) g->SetParent(c->gameObject(), false);
  auto* rt = g->GetComponent<RectTransform>();
  if (!rt) rt = g->AddComponent<RectTransform>();
  Vec2 pv = rt->pivot();
  float off = offsets_[i], size = sizes_[i];
  if (vertical()) {
    float pad = static_cast<float>(padding.left + padding.right);
    // The cell stretches across the content less the padding. With left 10, right 20 and pivot x
    // 0.5 it is 30 narrower and sits at x = 10 - 15 = -5. Offset 100, size 40 and pivot y 0.5 give
    // y = -100 - 20 = -120.
    rt->SetPlacement({0, 1}, {1, 1}, {-pad, size}, {padding.left - pad * pv.x, -off - size * (1 - pv.y)});
  } else {
    float pad = static_cast<float>(padding.top + padding.bottom);
    rt->SetPlacement({0, 0}, {0, 1}, {size, -pad}, {off + size * pv.x, padding.bottom - pad * pv.y});
  }
}

void RecyclingListView::UpdateVisible(bool force) {
  if (!loaded_) return;
  float pos = scrollPosition();
  if (!force && pos == last_position_) return;
  last_position_ = pos;
  int n = numberOfCells();
  int first = -1, last = -1;
  if (n > 0) {
    float lo = pos - lookAheadBefore, hi = pos + viewSize() + lookAheadAfter;
    // Cells whose span meets [lo, hi): the first that ends after lo, the
    // last that starts before hi (both are monotone in the index).
    int a = 0, b = n;
    // Finds the first cell ending after lo. With three cells of size 50 at 0, 50 and 100 and a
    // range of 50 to 100, cell 0 ends exactly at lo and is left out, and cell 2 starts at hi and
    // is left out below, so only index 1 remains.
    while (a < b) {
      int mid = (a + b) / 2;
      if (offsets_[mid] + sizes_[mid] > lo) {
        b = mid;
      } else {
        a = mid + 1;
      }
    }
    int f = a;
    int l = static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), hi) - offsets_.begin()) - 1;
    // When the range lies past the last cell or inside a gap between two cells, first and last
    // stay -1 and every active cell is recycled.
    if (f < n && l >= f) {
      first = f;
      last = l;
    }
  }
  bool changed = first != first_ || last != last_;
  first_ = first;
  last_ = last;
  std::erase_if(active_, [](const Ref<ListCellView>& r) { return !r; });
  // Loops over a copy because active_ shrinks inside. Leaving cells are recycled before new ones
  // are requested, so the same pass can reuse them.
  for (auto& r : std::vector<Ref<ListCellView>>(active_)) {
    ListCellView* cell = r.Get();
    if (cell->dataIndex < first || cell->dataIndex > last) {
      std::erase(active_, r);
      Recycle(cell);
      changed = true;
    }
  }
  IListViewDataSource* ds = dataSource();
  for (int i = first; ds && i >= 0 && i <= last; ++i) {
    bool shown = std::any_of(active_.begin(), active_.end(), [i](const Ref<ListCellView>& r) { return r && r->dataIndex == i; });
    if (shown) continue;
    ListCellView* cell = ds->CellViewForIndex(*this, i, i);
    // A null cell leaves its index empty; the source is asked again on the next pass that gets
    // past the position check.
    if (!cell) continue;
    cell->dataIndex = i;
    cell->cellIndex = i;
    cell->active = true;
    Place(cell, i);
    active_.emplace_back(cell);
    changed = true;
  }
  // Scrolling back appends lower indices at the end, so the order by data index has to be
  // restored.
  std::sort(active_.begin(), active_.end(), [](const Ref<ListCellView>& a, const Ref<ListCellView>& b) {
    return (a ? a->dataIndex : -1) < (b ? b->dataIndex : -1);
  });
  if (changed) onVisibleChanged.Invoke(this);
}

// Picks up movement made by the ScrollRect; while the position is unchanged this costs just a
// comparison.
void RecyclingListView::LateUpdate() { UpdateVisible(false); }

void RecyclingListView::RefreshVisible() {
  // The copy keeps the loop valid if a cell's redraw changes active_.
  for (auto& r : std::vector<Ref<ListCellView>>(active_))
    if (r) r->RefreshCellView();
}

ListCellView* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
  for (auto& r : active_)
    if (r && r->dataIndex == dataIndex) return r.Get();
  return nullptr;
}

std::vector<ListCellView*> RecyclingListView::activeCells() const {
  std::vector<ListCellView*> out;
  for (auto& r : active_)
    if (r) out.push_back(r.Get());
  return out;
}

int RecyclingListView::cellObjectCount() const {
  int n = 0;
  for (auto& r : active_) n += r ? 1 : 0;
  for (auto& r : recycled_) n += r ? 1 : 0;
  return n;
}

}  // namespace eng
