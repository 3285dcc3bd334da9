#pragma once

#include <optional>

#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/json/FieldTable.h"
#include "ui/widgets/Comp状态.h"

struct 关卡Data;
class Comp红点;
class 单选按钮;
namespace eng {
class CanvasGroup;
}
namespace ZanvLocalization {
class 本地化组件txt;
}

// A difficulty card of the main screen: open with the best progress (state
// 0), finished (1) or locked with its unlock condition (2); its radio
// button picks the difficulty, and its dot shows while another difficulty
// is chosen and this one holds an unclaimed stage reward that was reached.
class Comp关卡选择 : public Comp状态 {
  ENG_COMPONENT(Comp关卡选择)

 public:
  Comp关卡选择() = default;
  Comp关卡选择(const Comp关卡选择& o);

  int 简单程度 = 0;
  场景引用<单选按钮> 单选按钮引用;
  场景引用<Comp红点> 有奖励红点;
  场景引用<eng::CanvasGroup> CanvasGroup;
  场景引用<ZanvLocalization::本地化组件txt> 第几关解锁;
  场景引用<ZanvLocalization::本地化组件txt> Text完成度;
  关卡Data* curdata = nullptr;

  // Draws the card for a row (null: the chapter lacks it) and its progress
  // entry (none: never played).
  void SetUp(关卡Data* data, std::optional<组合类<int, int>> 完成度);
  bool 检查奖励红点() const;
  void 单选按钮还原(int index);
  void 模拟点击();
};

ENG_FIELDS_DERIVED(Comp关卡选择, Comp状态, 简单程度, 单选按钮引用, 有奖励红点, CanvasGroup, 第几关解锁, Text完成度)
