#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class GameObject;
class RecyclingListView;
class RectTransform;
class ScrollRect;

// A cell of a recycling list. Cells made from one template share its
// identifier and are reused for whatever index scrolls into view.
class ListCellView : public Component {
 public:
  ENG_COMPONENT(ListCellView)
  // Cells are reused only for templates of the same identifier (the
  // template object's name when empty).
  std::string cellIdentifier;
  int dataIndex = -1;
  int cellIndex = -1;
  bool active = false;

  // Asked by RecyclingListView::RefreshVisible; cells that show data
  // override it to redraw themselves.
  virtual void RefreshCellView() {}
};

// What a recycling list shows: the number of cells, each one's size along
// the scrolling axis, and the cell for an index (usually taken with
// list.GetCellView(template) and filled).
class IListViewDataSource {
 public:
  virtual ~IListViewDataSource() = default;
  virtual int NumberOfCells(RecyclingListView& list) = 0;
  virtual float CellSize(RecyclingListView& list, int dataIndex) = 0;
  virtual ListCellView* CellViewForIndex(RecyclingListView& list, int dataIndex, int cellIndex) = 0;
};

// A long scrolling list that keeps cell objects only for the indices in
// view: cells scrolled out are deactivated and handed out again for the
// indices that scroll in. Sits beside a ScrollRect whose content it sizes
// and fills; scroll position 0 shows the first cell at the top (left).
class RecyclingListView : public Component {
 public:
  ENG_COMPONENT(RecyclingListView)
  enum class Direction { Vertical, Horizontal };

  RecyclingListView() = default;
  RecyclingListView(const RecyclingListView& o);

  Direction scrollDirection = Direction::Vertical;
  float spacing = 0;
  RectOffset padding;
  // Extra distance beyond the view in which cells are kept alive.
  float lookAheadBefore = 0;
  float lookAheadAfter = 0;
  // Called with the list after its visible cells change.
  UiEvent<RecyclingListView*> onVisibleChanged;

  IListViewDataSource* dataSource() const;
  // The source; when it is an engine object (a window component) the list
  // stops asking it once that object is gone.
  void set_dataSource(IListViewDataSource* source);

  // A recycled cell made from the template, or a new copy of it under the
  // content. Active and ready to fill.
  ListCellView* GetCellView(const ListCellView& cellTemplate);

  // Asks the data source for everything again; keeps the scroll position
  // as a share of the scrollable length.
  void ReloadData(float scrollPositionFactor = 0);
  // Asks each visible cell to redraw itself.
  void RefreshVisible();
  // Scrolls so the cell's top (left) edge sits at the view's top (left),
  // plus offsets as shares of the view and of the cell.
  void JumpToIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0);

  float scrollPosition() const;
  void set_scrollPosition(float p);
  float scrollSize() const;  // the farthest scroll position
  int numberOfCells() const { return static_cast<int>(sizes_.size()); }
  int startDataIndex() const { return first_; }
  int endDataIndex() const { return last_; }
  // The cell showing an index, or null when it is not in view.
  ListCellView* GetCellViewAtDataIndex(int dataIndex) const;
  std::vector<ListCellView*> activeCells() const;
  // Every cell object made so far (shown or waiting to be reused).
  int cellObjectCount() const;
  // Offset of the cell's top (left) edge from the content's.
  float CellPosition(int dataIndex) const;

  ScrollRect* scrollRect() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool vertical() const { return scrollDirection == Direction::Vertical; }
  RectTransform* contentRect() const;
  float viewSize() const;
  void SetupContent();
  void UpdateVisible(bool force);
  void Recycle(ListCellView* cell);
  void Place(ListCellView* cell, int dataIndex);

  IListViewDataSource* source_ = nullptr;
  Ref<Object> source_life_;
  bool source_is_object_ = false;
  std::vector<float> sizes_;
  std::vector<float> offsets_;
  float content_size_ = 0;
  std::vector<Ref<ListCellView>> active_;
  std::vector<Ref<ListCellView>> recycled_;
  int first_ = -1, last_ = -1;
  float last_position_ = -1;
  bool loaded_ = false;
};

}  // namespace eng
