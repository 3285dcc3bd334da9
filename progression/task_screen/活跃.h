#pragma once

#include <vector>

#include "config/misc_tables/任务数据.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/task_screen/活跃度奖励.h"

// An activity bar, daily or weekly: the player's points against the tier
// slots, with one slider segment per slot.
class 活跃 : public eng::Component {
  ENG_COMPONENT(活跃)

 public:
  活跃() = default;
  活跃(const 活跃& o);

  活跃类别 类别 = 活跃类别::日活跃;
  std::vector<场景引用<活跃度奖励>> 奖励列表;
  场景引用<eng::Text> 当前活跃度文本;
  std::vector<场景引用<eng::Slider>> 分段Slider;
  int 测试值 = 0;

  void 配置活跃奖励(const std::vector<任务数据::行>& 活跃配置, int 玩家当前活跃度, 活跃类别 类别);
  // Test hook: the sliders filled with 测试值; refused unless cheats are on.
  void 测试Slider();

 private:
  void 填充(int p);
};

ENG_FIELDS(活跃, 类别, 奖励列表, 当前活跃度文本, 分段Slider, 测试值)
