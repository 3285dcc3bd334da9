/*
 * Declares the list cell for one skill of the system track; SetUp fills it and RefreshCellView
 * repeats that from the stored row and index.
 */
#pragma once

#include <vector>

#include "config/misc_tables/保安技能配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "ui/widgets/进度条.h"

// One rung of the system-level track: the skill that level lights, lit or grey.
class 系统滑动框Cell : public eng::ListCellView {
  ENG_COMPONENT(系统滑动框Cell)

 public:
  系统滑动框Cell() = default;
  系统滑动框Cell(const 系统滑动框Cell& o);

  // The order matters: entry 0 takes the normal icon, entry 1 the grey one.
  std::vector<场景引用<eng::Image>> Icons;
  场景引用<ZanvLocalization::本地化组件txt> 等级;
  std::vector<场景引用<ZanvLocalization::本地化组件txt>> 名字;
  std::vector<场景引用<ZanvLocalization::本地化组件txt>> 详情;
  场景引用<eng::GameObject> 灰色;
  场景引用<eng::GameObject> 亮;
  场景引用<进度条> 进度;

  // Runtime.
  保安技能配置::行 cur保安技能Data;
  // Position in the list, counted from 0.
  int curLevel = 0;
  bool 点亮 = false;

  void SetUp(const 保安技能配置::行& row, const std::vector<保安技能配置::行>& 点亮的保安技能, int curL);
  void RefreshCellView() override;
};

ENG_FIELDS(系统滑动框Cell, Icons, 等级, 名字, 详情, 灰色, 亮, 进度)
