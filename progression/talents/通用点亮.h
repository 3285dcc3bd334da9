/*
 * Declares a talent window that is also the data source of its own list: the window holds the rows
 * and the list asks it for a count, a height and a view per entry. Scene references and layout
 * numbers are named in the field table at the end, while the rows, the cost and the current row
 * are working state kept out of that table.
 */
#pragma once

#include <vector>

#include "config/growth_tables/天赋配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Comp爬云.h"
#include "ui/widgets/Comp爬云2.h"
#include "ui/widgets/Text货币.h"

// The talent track as a recycling list: the same rules as the talent
// window, with the rungs made and reused by the list. It is the talent
// window's list view; it fills its list and selects the next talent when
// it opens.
class 通用点亮 : public BaseWindow, public eng::IListViewDataSource {
  ENG_COMPONENT(通用点亮)

 public:
  通用点亮() = default;
  // Written by hand, so a member added to the class must be handled there too, or a copy is left
  // with that member's default.
  通用点亮(const 通用点亮& o);

  场景引用<eng::RecyclingListView> scroller;
  场景引用<Comp爬云2> cell模板;
  场景引用<eng::RectTransform> 爬云节点1;
  场景引用<eng::GameObject> 爬云节点2;
  std::vector<场景引用<Comp爬云>> baseComp1;
  std::vector<场景引用<Comp爬云>> baseComp2Big;
  场景引用<ZanvLocalization::本地化组件txt> text天赋标题;
  场景引用<ZanvLocalization::本地化组件txt> text天赋效果;
  场景引用<Text货币> text天赋消耗;
  std::vector<场景引用<eng::Image>> 天赋Icon;
  场景引用<eng::GameObject> 大天赋;
  场景引用<eng::GameObject> 大天赋灰色;
  场景引用<eng::GameObject> 小天赋;
  场景引用<eng::GameObject> 小天赋灰色;
  场景引用<eng::GameObject> 天赋详情;
  场景引用<eng::GameObject> 销毁金币;
  场景引用<eng::GameObject> 销毁钻石;
  场景引用<eng::GameObject> 升级按钮;
  场景引用<eng::RectTransform> BgRect;
  场景引用<eng::RectTransform> BgRect显示;
  int BgRect大小偏移 = 0;
  int BgRect最小个数 = 0;
  int 显示点亮个数 = 0;
  int Content位置位置偏移 = 0;
  float PreferH = 455.6f;
  场景引用<eng::GameObject> 说明按钮;
  场景引用<eng::GameObject> 关闭按钮;

  // Runtime.
  std::vector<天赋配置::行> _data;
  int 所需金币 = 0;
  int 当前点亮 = 0;
  天赋配置::行 curdata;

  void OpenWindow() override;
  void SetUp();
  void 点击查看详情(天赋配置::行 data);
  void 升级OnClick();
  void 展示天赋说明();
  void bg大小(int l, float basesize);
  void TestBg();
  void InitContent视角() {}

  // These three must answer from the same set of rows. A count larger than the rows behind it
  // would make the list ask for an entry that does not exist.
  int NumberOfCells(eng::RecyclingListView& list) override;
  float CellSize(eng::RecyclingListView& list, int dataIndex) override;
  eng::ListCellView* CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int cellIndex) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetUpOne(int index, Comp爬云2& cell, 天赋配置::行 row);
  float 小格高度() const;
};

// A reference or layout value takes part in the field table only if it is named here.
ENG_FIELDS_DERIVED(通用点亮, BaseWindow, scroller, cell模板, 爬云节点1, 爬云节点2, baseComp1, baseComp2Big, text天赋标题,
                   text天赋效果, text天赋消耗, 天赋Icon, 大天赋, 大天赋灰色, 小天赋, 小天赋灰色, 天赋详情, 销毁金币, 销毁钻石,
                   升级按钮, BgRect, BgRect显示, BgRect大小偏移, BgRect最小个数, 显示点亮个数, Content位置位置偏移, PreferH,
                   说明按钮, 关闭按钮)
