#pragma once

#include <vector>

#include "config/misc_tables/任务数据.h"
#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/neighbours/battle_ui/属性和结算行.h"

// One weapon-collection task of the collection window's list: own enough
// weapons of one set, or reach enough levels in it. It lists the set's
// weapons, owned ones first, shows "({0}/{1})" and the reward's affix, and
// once the target is met an activation button: activating plays a light,
// records the task in the task record and has the window rebuild its list.
class Comp收集武器 : public eng::ListCellView {
  ENG_COMPONENT(Comp收集武器)

 public:
  Comp收集武器() = default;
  Comp收集武器(const Comp收集武器& o);

  场景引用<eng::LayoutElement> Size;
  场景引用<eng::GameObject> 掩码;
  场景引用<属性和结算行> comp武器;
  场景引用<属性和结算行> comp武器灰色;
  场景引用<eng::RectTransform> 节点;
  场景引用<ZanvLocalization::本地化组件txt> title;
  场景引用<ZanvLocalization::本地化组件txt> 奖励;
  场景引用<eng::Text> 进度;
  场景引用<eng::GameObject> 完成按钮;
  场景引用<eng::GameObject> 灰色按钮;
  场景引用<eng::SkeletonGraphic> 升级光效;
  场景引用<M0::GameButton> btn;
  任务数据::行 curData;
  bool 激活 = false;
  std::vector<属性和结算行*> listpool;

  void SetUp(const 任务数据::行& data, bool 激活);
  float GetSize() const;
  void OnClick激活();
  void 播放升级();
  void 跳转武器界面();
  // The set a collection condition refers to and whether it counts levels.
  static 套装类型 套装Of(int conditionType);
  // The count (or level sum) of the task's set over the owned weapons.
  static int 计数(int conditionType);

 protected:
  void OnDisable() override;

 private:
  bool 达成条件();
  void clear();
  void 播放升级光效(std::function<void()> callback);
  static eng::Task<> 光效过程(eng::Ref<Comp收集武器> self, std::function<void()> callback);
};

ENG_FIELDS(Comp收集武器, Size, 掩码, comp武器, comp武器灰色, 节点, title, 奖励, 进度, 完成按钮, 灰色按钮, 升级光效, btn)
