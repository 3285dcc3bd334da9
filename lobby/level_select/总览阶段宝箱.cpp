#include "lobby/level_select/总览阶段宝箱.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(总览阶段宝箱)

bool 总览阶段宝箱::SetUp(const std::shared_ptr<关卡Data>& data, bool, Comp关卡总览选择*, int) {
  curdata = data;
  auto* group = GetComponent<eng::CanvasGroup>();
  if (!data) {
    if (group) group->set_alpha(0);
    return false;
  }
  if (group) group->set_alpha(1);
  if (第几阶段 < 0 || static_cast<size_t>(第几阶段) >= data->奖励s.size()) {
    eng::Log::Error("配置不对：Count" + std::to_string(data->奖励s.size()) + "阶段=" + std::to_string(第几阶段));
    return false;
  }
  对应奖励 = data->奖励s[static_cast<size_t>(第几阶段)];
  User& u = User::Instance();
  const int key = data->关卡序号 * 10 + 第几阶段;
  if (std::find(u.Reward序号.begin(), u.Reward序号.end(), key) != u.Reward序号.end()) {
    State(2);
  } else {
    const size_t i = static_cast<size_t>(第几阶段);
    const int need = i < data->奖励阶段.size() ? data->奖励阶段[i] : 100;
    State(u.Get关卡进度(data->关卡序号) >= need ? 1 : 0);
  }
  return State() == 2;
}
