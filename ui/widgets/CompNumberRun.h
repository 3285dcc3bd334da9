#pragma once

#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "ui/widgets/NumberRun.h"

// A whole number of rolling digits, one NumberRun strip per figure, left to
// right. Strips come from the shared object pool under "NumberRun" (copies
// of baseNum under this object) and stay once taken. A roll waits
// 滚动延迟 seconds of game time first and never drops strips: rolling from
// 1234 to 56 reads 0056.
class CompNumberRun : public eng::Component {
  ENG_COMPONENT(CompNumberRun)

 public:
  CompNumberRun() = default;
  CompNumberRun(const CompNumberRun& o);

  场景引用<NumberRun> baseNum;
  std::vector<eng::Ref<NumberRun>> listNumbers;
  float 滚动延迟 = 0.5f;

  // Shows the value at once; strips past its length are hidden.
  void SetUp(int value);
  // Started and not awaited.
  void Run(int value);

 protected:
  // Shows a written number: figures by digit, other characters (with
  // 其他字符) as they are.
  void 显示(const std::string& s, bool 其他字符);
  static eng::Task<> 滚动(eng::Ref<CompNumberRun> self, std::string s, bool 其他字符);
  NumberRun* 第几条(size_t i);
  NumberRun* 新条();
};

ENG_FIELDS(CompNumberRun, baseNum, 滚动延迟)
