#pragma once

#include <memory>
#include <set>
#include <vector>

#include "config/misc_tables/任务数据.h"
#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/RecyclingListView.h"

class Comp收集武器;
class 收集武器界面接口;

// The weapon-collection task window: a scrolling list of the collection
// tasks (the open ones first, the completed ones after them), each a card
// listing the weapons that count toward it. It opens at the top of its list
// with the game at normal speed.
class 收集武器界面 : public BaseWindow, public eng::IListViewDataSource {
  ENG_COMPONENT(收集武器界面)

 public:
  收集武器界面() = default;
  收集武器界面(const 收集武器界面& o);

  场景引用<Comp收集武器> base收集;
  场景引用<eng::RecyclingListView> 动态滑动框;
  场景引用<eng::GameObject> 关闭按钮;
  std::vector<任务数据::行> datas;
  std::vector<int> 已激活;

  void OpenWindow() override;
  void 更新数据和界面();
  void 更新界面();
  eng::Task<> Jump1();

  // The answer of the seam through which cards and lower screens reach it.
  static std::unique_ptr<收集武器界面接口> 应答();

  int NumberOfCells(eng::RecyclingListView& list) override;
  float CellSize(eng::RecyclingListView& list, int dataIndex) override;
  eng::ListCellView* CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int cellIndex) override;

 protected:
  void Awake() override;

 private:
  // Cards whose activation button already calls them.
  std::set<const Comp收集武器*> 已接线_;
};

ENG_FIELDS_DERIVED(收集武器界面, BaseWindow, base收集, 动态滑动框, 关闭按钮)
