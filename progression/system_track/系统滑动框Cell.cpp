/*
 * Draws one skill of the system track, lit when its Id is in the list of lit skills, and keeps its
 * row and index so that RefreshCellView can redraw it.
 */
#include "progression/system_track/系统滑动框Cell.h"

#include "config/misc_tables/系统等级配置.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(系统滑动框Cell)

namespace {
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;
}

系统滑动框Cell::系统滑动框Cell(const 系统滑动框Cell& o)
    : eng::ListCellView(o),
      Icons(eng::CopyRefs(o.Icons, o)),
      等级(文本引用::ForCopy(o.等级, o)),
      名字(eng::CopyRefs(o.名字, o)),
      详情(eng::CopyRefs(o.详情, o)),
      灰色(场景引用<eng::GameObject>::ForCopy(o.灰色, o)),
      亮(场景引用<eng::GameObject>::ForCopy(o.亮, o)),
      进度(场景引用<进度条>::ForCopy(o.进度, o)) {}

void 系统滑动框Cell::SetUp(const 保安技能配置::行& row, const std::vector<保安技能配置::行>& lit, int curL) {
  cur保安技能Data = row;
  curLevel = curL;
  if (!row) return;
  // Cells are reused for other rows, so the flag is worked out afresh.
  点亮 = false;
  for (const auto& r : lit)
    if (r && r->Id == row->Id) 点亮 = true;
  if (eng::GameObject* g = 灰色.Get(this)) g->SetActive(!点亮);
  if (eng::GameObject* g = 亮.Get(this)) g->SetActive(点亮);
  if (ZanvLocalization::本地化组件txt* t = 等级.Get(this)) {
    t->Clear参数();
    // The index counts from 0 and the label from 1: index 4 reads 5.
    t->Add参数(curL + 1, false);
    t->刷新();
  }
  for (auto& r : 名字)
    if (ZanvLocalization::本地化组件txt* t = r.Get(this)) {
      t->Set词条ID(row->标题);
      t->刷新();
    }
  if (!Icons.empty())
    if (eng::Image* i = Icons[0].Get(this)) i->set_sprite(row->Icon.get());
  if (Icons.size() > 1)
    if (eng::Image* i = Icons[1].Get(this)) i->set_sprite(row->Icon灰色.get());
  for (auto& r : 详情)
    if (ZanvLocalization::本地化组件txt* t = r.Get(this)) {
      t->Set词条ID(row->详情);
      t->Add参数(row->参数, false);
      t->刷新();
    }
  // The bar is either full (1 of 1) or empty (0 of 1).
  if (进度条* p = 进度.Get(this)) p->Set进度(点亮 ? 1 : 0, 1);
}

void 系统滑动框Cell::RefreshCellView() {
  const 系统等级配置* table = 系统等级配置::Instance();
  // The lit list is read again here, while the stored index goes back unshifted because SetUp adds
  // the 1. Without the table the cell turns grey.
  SetUp(cur保安技能Data, table ? table->所有点亮(100) : std::vector<保安技能配置::行>{}, curLevel);
}
